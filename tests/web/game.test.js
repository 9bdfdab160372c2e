// The browser version in Debian's headless chromium, played as a player would: real mouse
// events on the canvas, a reload, a second tab, a start without the server (the installed
// game), and a browser without WebAssembly.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser");

let site, browser, page;

before(async () => {
  site = await web.serve();
  ({ browser } = await web.launch());
  page = await web.openPage(browser);
});

after(async () => {
  if (browser) await browser.close();
  if (site) site.server.kill();  // unless a test stopped it already
});

// Two slots holding the same item, once the spawns have brought them.
async function twins(timeout = 40000) {
  const start = Date.now();
  while (Date.now() - start < timeout) {
    const items = [];
    for (let i = 0; i < 20; i++) items.push(Number(await web.inspect(page, `item ${i}`)));
    for (let a = 0; a < items.length; a++)
      for (let b = a + 1; b < items.length; b++)
        if (items[a] >= 0 && items[a] === items[b]) return [a, b, items[a]];
    await web.sleep(500);
  }
  throw new Error("no two equal items came");
}

test("the page loads and shows its first frame with no console error", async () => {
  await web.startGame(page, site.url);
  assert.deepEqual(page.errors, []);
  const size = await page.evaluate(() => {
    const c = document.getElementById("canvas");
    return [c.width, c.height, innerWidth * devicePixelRatio, innerHeight * devicePixelRatio];
  });
  assert.deepEqual(size.slice(0, 2), size.slice(2), "the canvas is drawn at the page's pixels");
  await web.screenshot(page, "first-start.png");
  // A first start asks whether to share play statistics: no.
  if (await web.inspect(page, "center ShareStatsNoButton")) await web.click(page, "ShareStatsNoButton");
  const foreign = page.addresses.filter((a) => !a.startsWith(site.url));
  assert.deepEqual(foreign, [], "nothing is asked of any other address");
});

let merged;
test("a drag with real pointer events merges two items", async () => {
  const [from, to, item] = await twins();
  const before = Number(await web.inspect(page, "print-key statmerges") || 0);
  await web.drag(page, await web.pagePoint(page, await web.inspect(page, `slot ${from}`)),
    await web.pagePoint(page, await web.inspect(page, `slot ${to}`)));
  await web.sleep(300);
  assert.equal(Number(await web.inspect(page, `item ${to}`)), item + 1, "the next item of the line");
  assert.equal(Number(await web.inspect(page, `item ${from}`)), -1, "the dragged one is gone");
  assert.equal(Number(await web.inspect(page, "print-key statmerges")), before + 1);
  merged = { slot: to, item: item + 1 };
  await web.screenshot(page, "merge.png");
  if (await web.inspect(page, "center NewItemCloseButton")) await web.click(page, "NewItemCloseButton");
});

test("the upgrade screen opens with a click", async () => {
  await web.click(page, "UpgradesButton");
  assert.notEqual(await web.inspect(page, "center UpgradeScreen"), "", "the screen is open");
  await web.screenshot(page, "upgrades.png");
  await page.keyboard.press("Escape");
  await page.waitForFunction(() =>
    Module.ccall("yarrowen_inspect", "string", ["string"], ["center UpgradeScreen"]) === "",
  { timeout: 3000 });
  assert.deepEqual(page.errors, []);
});

test("a reload keeps the merge, the gold and the preferences", async () => {
  assert.ok(merged, "needs the merge");
  await web.click(page, "OptionsButton");
  await web.click(page, "MusicToggle");
  await page.keyboard.press("Escape");
  assert.equal(await web.inspect(page, "pref musicMuted"), "1", "music off");
  // Past an autosave, and until storage has it.
  await web.sleep(5500);
  await web.storageSettled(page);
  const gold = Number((await web.inspect(page, "print-key CurrencyData")).split(";")[0]);
  const merges = await web.inspect(page, "print-key statmerges");

  await web.startGame(page);
  assert.deepEqual(page.errors, []);
  assert.equal(await web.inspect(page, "pref musicMuted"), "1");
  assert.equal(await web.inspect(page, "print-key statmerges"), merges);
  assert.equal(Number(await web.inspect(page, `item ${merged.slot}`)), merged.item);
  const goldNow = Number((await web.inspect(page, "print-key CurrencyData")).split(";")[0]);
  assert.ok(goldNow >= gold, `gold ${goldNow} kept from ${gold}`);
  await web.screenshot(page, "after-reload.png");
});

test("a second tab on the same origin refuses with a clear message", async () => {
  const second = await web.openPage(browser);
  await second.goto(site.url);
  await web.waitForLine(second, "second tab refused", 20000);
  const text = await second.$eval("#status", (e) => e.textContent);
  assert.match(text, /already open in another tab/);
  await web.sleep(1000);
  assert.equal(await second.evaluate(() => typeof Module.yarrowenStorage), "undefined",
    "the game never started: the storage is the first tab's");
  await web.screenshot(second, "second-tab.png");
  await second.close();
});

test("an installed game starts without its server", async () => {
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(async () => (await caches.keys()).some((k) => k.startsWith("yarrowen-")));
  site.server.kill();
  await new Promise((resolve) => site.server.once("exit", resolve));
  await web.startGame(page);
  assert.deepEqual(page.errors, []);
  assert.notEqual(await web.inspect(page, "slot 0"), "", "the board is there");
});

test("a browser without WebAssembly is told so", async () => {
  const other = await web.serve();
  try {
    const tab = await web.openPage(browser);
    await tab.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await tab.goto(other.url);
    await tab.waitForFunction(() => document.getElementById("cover").className === "message");
    assert.match(await tab.$eval("#status", (e) => e.textContent), /lacks WebAssembly/);
    await tab.close();
  } finally {
    other.server.kill();
  }
});
