// The browser version for a German browser: the page's words and the game in German, from
// the browser's languages alone.
"use strict";
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const web = require("./browser");

let site, browser, page;

async function germanPage() {
  const tab = await web.openPage(browser);
  await tab.evaluateOnNewDocument(() => {
    Object.defineProperty(navigator, "languages", { get: () => ["de-DE", "de"] });
    Object.defineProperty(navigator, "language", { get: () => "de-DE" });
  });
  return tab;
}

before(async () => {
  site = await web.serve();
  ({ browser } = await web.launch());
  page = await germanPage();
});

after(async () => {
  if (browser) await browser.close();
  if (site) site.server.kill();
});

test("a German browser plays the game in German", async () => {
  await web.startGame(page, site.url);
  assert.deepEqual(page.errors, []);
  assert.equal(await page.evaluate(() => document.documentElement.lang), "de");
  assert.equal(await web.inspect(page, "print ShareStatsQuestion"), "Spielstatistiken teilen?");
  await web.click(page, "ShareStatsNoButton");
  assert.equal(await web.inspect(page, "print ShopsButtonText"), "Schmieden");
  await web.screenshot(page, "german.png");
});

test("the page speaks German before the game has loaded", async () => {
  const tab = await germanPage();
  await tab.evaluateOnNewDocument(() => { delete window.WebAssembly; });
  await tab.goto(site.url);
  await tab.waitForFunction(() => document.getElementById("cover").className === "message");
  assert.match(await tab.$eval("#status", (e) => e.textContent), /Ihm fehlt WebAssembly/);
  await tab.close();
});
