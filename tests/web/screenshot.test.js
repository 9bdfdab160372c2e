// The browser's main screen against the desktop's --screenshot of the same save: the save is
// made by a headless script, put into the browser's storage before the page starts, and both
// pictures are compared pixel by pixel (ImageMagick's compare). Only fonts, which the browser
// build's freetype rasterises on its own, and what moved in the moments between the two may
// differ.
"use strict";
const { test } = require("node:test");
const assert = require("node:assert/strict");
const { execFileSync } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const web = require("./browser");

const native = path.resolve(web.root, process.env.YARROWEN_NATIVE_BUILD || "build", "yarrowen");
// At most this share of the pixels may differ by more than the fuzz.
const kMostDiffering = 0.02;

test("the main screen matches the desktop's screenshot of the same save", async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "yarrowen-web-shot-"));
  const data = path.join(work, "data"), config = path.join(work, "config");
  execFileSync(native, ["--script", path.join(__dirname, "board.txt"), "--seed", "1",
    "--data-dir", data, "--config-dir", config]);
  const desktop = path.join(web.shots, "main-desktop.png");
  fs.mkdirSync(web.shots, { recursive: true });
  execFileSync(native, ["--screenshot", desktop, "--frames", "30", "--data-dir", data,
    "--config-dir", config], { env: { ...process.env, SDL_VIDEODRIVER: "dummy",
    SDL_AUDIODRIVER: "dummy" } });

  const site = await web.serve();
  const { browser } = await web.launch();
  try {
    const page = await web.openPage(browser);
    await web.seedStorage(page, site.url, data, config);
    await web.startGame(page, site.url);
    await web.sleep(500);  // the desktop's 30 frames
    const shot = await web.screenshot(page, "main-browser.png");
    assert.deepEqual(page.errors, []);
    const differing = compare(shot, desktop, path.join(web.shots, "main-difference.png"));
    const share = differing / (540 * 960);
    console.log(`# pixels differing from the desktop's: ${differing} (${(share * 100).toFixed(2)} %)`);
    assert.ok(share <= kMostDiffering, `${(share * 100).toFixed(2)} % of the pixels differ`);
  } finally {
    await browser.close();
    site.server.kill();
  }
});

// How many pixels differ by more than 10 % (ImageMagick's absolute error count).
function compare(a, b, difference) {
  try {
    execFileSync("compare", ["-metric", "AE", "-fuzz", "10%", a, b, difference],
      { stdio: ["ignore", "ignore", "pipe"] });
    return 0;
  } catch (e) {
    const count = Number(String(e.stderr).trim().split(/\s/)[0]);
    if (!Number.isFinite(count)) throw e;
    return count;
  }
}
