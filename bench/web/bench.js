// The browser version against the bare SDL2 web program, in one chromium session: what the
// page transfers (compressed), navigation to the first presented frame with everything
// cached, and the renderer process' CPU per wall second while a full board plays at 60 fps.
"use strict";
const fs = require("node:fs");
const path = require("node:path");
const web = require("../../tests/web/browser");
const { rendererTimes, spent } = require("./processTime");

const [bareSite, data, config] = process.argv.slice(2);
const kLoads = 5, kSeconds = 10;
const size = { width: 540, height: 960, ratio: Number(process.env.RATIO || 1) };

// Bytes the network carried for the page (compressed as served) and its files.
async function transferred(browser, url) {
  const page = await web.openPage(browser, size);
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.setCacheDisabled", { cacheDisabled: true });
  let bytes = 0;
  cdp.on("Network.loadingFinished", (e) => { bytes += e.encodedDataLength; });
  await web.startGame(page, url);
  await web.sleep(500);
  await page.close();
  return bytes;
}

// Milliseconds from the navigation's start to the first presented frame, with the page's
// files cached (the browser's cache, and the service worker's where the page has one).
async function firstFrame(browser, url) {
  const page = await web.openPage(browser, size);
  await web.startGame(page, url);
  await web.sleep(1500);  // the service worker has filled its cache
  const loads = [];
  for (let i = 0; i < kLoads; i++) {
    await web.startGame(page);
    loads.push(await page.evaluate(() => ({ at: window.yarrowenFirstFrame,
      steps: window.yarrowenTimes || {} })));
    await web.sleep(300);
  }
  await page.close();
  loads.sort((a, b) => a.at - b.at);
  return loads[Math.floor(loads.length / 2)];
}

// CPU seconds of the page's renderer process per wall second, the page alone on screen.
async function rendererCpu(browser, url) {
  const page = await web.openPage(browser, size);
  await web.startGame(page, url);
  await web.sleep(2000);
  const cdp = await browser.target().createCDPSession();
  const cpu = async () => rendererTimes((await cdp.send("SystemInfo.getProcessInfo")).processInfo);
  const frames = () => page.evaluate(() => new Promise((resolve) => {
    let n = 0;
    const start = performance.now();
    const count = () => (performance.now() - start < 1000 ? (n++, requestAnimationFrame(count))
      : resolve(n));
    requestAnimationFrame(count);
  }));
  const before = await cpu(), t0 = Date.now();
  await web.sleep(kSeconds * 1000);
  const used = spent(before, await cpu()), wall = (Date.now() - t0) / 1000;
  const fps = await frames();
  await page.close();
  return { share: used / wall, fps };
}

(async () => {
  const game = await web.serve();
  const bare = await web.serve(bareSite);
  const { browser } = await web.launch();
  try {
    const seed = await web.openPage(browser, size);
    await web.seedStorage(seed, game.url, data, config);
    await seed.close();
    const result = {
      transferGame: await transferred(browser, game.url),
      transferBare: await transferred(browser, bare.url),
      firstFrameGame: await firstFrame(browser, game.url),
      firstFrameBare: await firstFrame(browser, bare.url),
      cpuGame: await rendererCpu(browser, game.url),
      cpuBare: await rendererCpu(browser, bare.url),
    };
    const mb = (b) => (b / 1048576).toFixed(2) + " MB";
    console.log(`device pixel ratio ${size.ratio}, ${size.width} x ${size.height} CSS pixels`);
    console.log(`transferred (gzip): game ${mb(result.transferGame)}, bare ${mb(result.transferBare)}` +
      ` (target: game <= 4 MB)`);
    console.log(`first presented frame, cached (median of ${kLoads}): game ` +
      `${result.firstFrameGame.at.toFixed(0)} ms, bare ${result.firstFrameBare.at.toFixed(0)} ms, ` +
      `ratio ${(result.firstFrameGame.at / result.firstFrameBare.at).toFixed(2)} (target <= 1.5)`);
    const steps = Object.entries(result.firstFrameGame.steps).map(([k, v]) => `${k} ${v.toFixed(0)}`);
    console.log(`  the game's steps (ms from the navigation's start): ${steps.join(", ")}`);
    console.log(`renderer CPU per wall second, full board: game ${result.cpuGame.share.toFixed(3)}` +
      ` at ${result.cpuGame.fps} fps, bare ${result.cpuBare.share.toFixed(3)} at ` +
      `${result.cpuBare.fps} fps, ratio ${(result.cpuGame.share / result.cpuBare.share).toFixed(2)}` +
      ` (target <= 1.5)`);
  } finally {
    await browser.close();
    game.server.kill();
    bare.server.kill();
  }
})().catch((e) => { console.error(e); process.exit(1); });
