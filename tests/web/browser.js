// What the browser tests share: the site served on a free port of 127.0.0.1, Debian's
// chromium started headless through puppeteer-core, and the game read through the page's
// test hook (yarrowen_inspect) and driven with real mouse events.
"use strict";
const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const puppeteer = require("puppeteer-core");

const root = path.resolve(__dirname, "../..");
const site = process.env.YARROWEN_SITE || path.join(root, "build-web/site");
const shots = process.env.YARROWEN_WEB_SHOTS || path.join(root, "build-web/test-shots");

// Serves the site; resolves to its address once the server has printed it.
function serve(folder = site) {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [path.join(root, "tools/web/serve.py"), folder, "--port", "0"],
      { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", (line) => resolve({ url: String(line).trim(), server }));
  });
}

// Chromium as the machine has it: no downloads, no traffic but to 127.0.0.1.
async function launch(profile = fs.mkdtempSync(path.join(os.tmpdir(), "yarrowen-chromium-"))) {
  const args = [
    "--disable-background-networking", "--disable-component-update", "--disable-sync",
    "--disable-default-apps", "--disable-extensions", "--disable-domain-reliability",
    "--disable-client-side-phishing-detection", "--disable-breakpad", "--no-first-run",
    "--no-default-browser-check", "--metrics-recording-only", "--password-store=basic",
    "--disable-features=Translate,MediaRouter,OptimizationHints,AutofillServerCommunication",
    "--no-proxy-server", "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1",
    "--autoplay-policy=user-gesture-required", "--window-size=540,960",
  ];
  if (process.getuid && process.getuid() === 0) args.push("--no-sandbox");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true, args, userDataDir: profile, defaultViewport: null,
  });
  return { browser, profile };
}

// A page that keeps what its console said and every address it asked for.
async function openPage(browser, { width = 540, height = 960, ratio = 1 } = {}) {
  const page = await browser.newPage();
  await page.setViewport({ width, height, deviceScaleFactor: ratio });
  page.lines = [];
  page.errors = [];
  page.addresses = [];
  page.on("console", (m) => {
    page.lines.push(m.text());
    if (m.type() === "error") page.errors.push(m.text());
  });
  page.on("pageerror", (e) => page.errors.push(String(e)));
  page.on("request", (r) => page.addresses.push(r.url()));
  return page;
}

async function waitForLine(page, text, timeout = 60000) {
  const start = Date.now();
  while (!page.lines.some((l) => l === text)) {
    if (Date.now() - start > timeout) throw new Error(`no "${text}" after ${timeout} ms`);
    await sleep(50);
  }
}

// Loads the page (or reloads it) and waits for the game's first frame.
async function startGame(page, url) {
  page.lines.length = 0;
  if (url) await page.goto(url); else await page.reload();
  await waitForLine(page, "first frame presented");
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

function inspect(page, line) {
  return page.evaluate((l) => Module.ccall("yarrowen_inspect", "string", ["string"], [l]), line);
}

// A canvas point ("x y" of the 540 × 960 canvas) in the page's CSS pixels, as the game fits
// the canvas into the window's device pixels.
async function pagePoint(page, canvasText) {
  if (!canvasText) throw new Error("nothing there to point at");
  const [x, y] = canvasText.split(" ").map(Number);
  return page.evaluate((cx, cy) => {
    const c = document.getElementById("canvas");
    const ratio = window.devicePixelRatio;
    const scale = Math.min(c.width / 540, c.height / 960);
    const ox = (c.width - 540 * scale) / 2, oy = (c.height - 960 * scale) / 2;
    return { x: (ox + cx * scale) / ratio, y: (oy + cy * scale) / ratio };
  }, x, y);
}

async function click(page, node) {
  const p = await pagePoint(page, await inspect(page, `center ${node}`));
  await page.mouse.click(p.x, p.y, { delay: 60 });
  await sleep(400);  // the screen's opening tween
}

// Presses, moves in steps and releases, as a hand would drag.
async function drag(page, from, to) {
  await page.mouse.move(from.x, from.y);
  await page.mouse.down();
  for (let i = 1; i <= 12; i++) {
    await page.mouse.move(from.x + (to.x - from.x) * i / 12, from.y + (to.y - from.y) * i / 12);
    await sleep(16);
  }
  await page.mouse.up();
}

// Until the page's storage has written everything it was asked to.
async function storageSettled(page) {
  await page.waitForFunction(() => {
    const s = Module.yarrowenStorage;
    return s && !s.busy && !s.queued && Object.keys(s.dirty).length === 0;
  }, { timeout: 20000 });
}

function files(folder, under) {
  return fs.readdirSync(folder, { withFileTypes: true }).flatMap((e) => {
    const full = path.join(folder, e.name), name = `${under}/${e.name}`;
    if (/\.(lock|log)$|^(pictures|music)-/.test(e.name)) return [];  // the desktop's own
    if (e.isDirectory()) return [{ dir: name }, ...files(full, name)];
    return [{ file: name, bytes: [...fs.readFileSync(full)] }];
  });
}

// Puts a desktop data folder and preferences folder into the site's browser storage before
// the game starts, as the page's file system keeps files there (IDBFS).
async function seedStorage(page, url, data, config) {
  await page.goto(url + "manifest.webmanifest");  // the origin, without the game
  const entries = [{ dir: "/yarrowen/data" }, { dir: "/yarrowen/config" },
    ...files(data, "/yarrowen/data"), ...files(config, "/yarrowen/config")];
  await page.evaluate(async (list) => {
    const db = await new Promise((resolve, reject) => {
      const open = indexedDB.open("/yarrowen", 21);
      open.onupgradeneeded = () => {
        const store = open.result.createObjectStore("FILE_DATA");
        store.createIndex("timestamp", "timestamp", { unique: false });
      };
      open.onsuccess = () => resolve(open.result);
      open.onerror = () => reject(open.error);
    });
    const tx = db.transaction(["FILE_DATA"], "readwrite");
    const store = tx.objectStore("FILE_DATA");
    const now = new Date();
    for (const e of list) {
      if (e.dir !== undefined) store.put({ timestamp: now, mode: 0o40777 }, e.dir);
      else store.put({ timestamp: now, mode: 0o100666, contents: new Uint8Array(e.bytes) }, e.file);
    }
    await new Promise((resolve, reject) => { tx.oncomplete = resolve; tx.onerror = reject; });
    db.close();
  }, entries);
}

async function screenshot(page, name) {
  fs.mkdirSync(shots, { recursive: true });
  const file = path.join(shots, name);
  await page.screenshot({ path: file });
  return file;
}

module.exports = { root, site, shots, serve, launch, openPage, startGame, waitForLine, sleep,
  inspect, pagePoint, click, drag, storageSettled, seedStorage, screenshot };
