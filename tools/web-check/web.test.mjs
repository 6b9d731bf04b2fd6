// The browser build as a player meets it on a phone: headless Chromium with a phone's screen and
// touch, the page served from build/web.
import { after, before, test } from "node:test";
import assert from "node:assert/strict";
import { launchBrowser, phoneLandscape, probe, saveStored, serveBuild, watchConsole } from "./page.mjs";

const kPlotPanel = "Level/StoryPanel/StoryCanvas/PlotPanel";
const kHelpPanel = "Level/StoryPanel/HelpCanvas/HelpPanel";
// The built-in player's level takes minutes of game time; the page runs 16 game frames to each
// frame it draws.
const kLevelMs = 300000;

let server;
let browser;

before(async () => {
  server = await serveBuild();
  browser = await launchBrowser();
});

after(async () => {
  await browser?.close();
  await server?.stop();
});

async function playLevelOne(page, log) {
  const result = log.next(/^level 1: (won|lost) in \d+ s, (\d) stars?$/, kLevelMs);
  const saved = log.next(/^saved: level1 = (\w+), Level1 = (\d+), Fertilizer = (\d+) \(\+(\d+)\), Heart = (\d+) \(\+(\d+)\)$/, kLevelMs);
  const ended = log.next(/^built-in player: done with status (\d+); the game runs on$/, kLevelMs);
  await page.goto(server.url + "?autoplay=1&fast=16");
  const [, outcome, stars] = await result;
  const [, level, best, purse, payout, hearts, heartPayout] = await saved;
  assert.equal((await ended)[1], "0");
  await saveStored(page);
  return { outcome, stars: +stars, level, best: +best, purse: +purse, payout: +payout, hearts: +hearts,
           heartPayout: +heartPayout };
}

test("the built-in player wins level 1, and a reloaded page still has the save", { timeout: 2 * kLevelMs + 60000 }, async () => {
  const context = await browser.newContext(phoneLandscape);
  const page = await context.newPage();
  const log = watchConsole(page);

  const first = await playLevelOne(page, log);
  assert.equal(first.outcome, "won");
  assert.equal(first.level, "win");
  assert.equal(first.best, first.stars);
  assert.ok(first.payout > 0, "a win pays fertilizer");
  assert.equal(first.purse, first.payout, "a fresh save held nothing before");

  // The second run starts from what IndexedDB kept: the purse grows by the second payout.
  await page.reload();
  const second = await playLevelOne(page, log);
  assert.equal(second.level, "win");
  assert.equal(second.purse, first.purse + second.payout);
  assert.equal(second.hearts, first.hearts + second.heartPayout);
  assert.ok(!log.lines.some((line) => line.startsWith("page error")), log.lines.filter((l) => l.startsWith("page error")).join("\n"));
  await context.close();
});

test("a first launch opens on the story, and touches tap through the first dialogue, with sound, to the help panel", { timeout: 120000 }, async () => {
  const context = await browser.newContext(phoneLandscape);
  const page = await context.newPage();
  watchConsole(page);
  await page.goto(server.url);

  const dialogue = async () => (await probe(page, kPlotPanel)).object;
  await waitUntil(async () => (await dialogue())?.shown && (await dialogue()).shownChildren.includes("Plot01"), 30000,
                  "the first dialogue never opened");

  let taps = 0;
  while (taps < 300) {
    const panel = await dialogue();
    if (!panel?.shown || panel.shownChildren.length === 0) break;
    await page.touchscreen.tap(phoneLandscape.viewport.width / 2, phoneLandscape.viewport.height / 2);
    await page.waitForTimeout(120);
    ++taps;
  }
  const panel = await dialogue();
  assert.ok(!panel?.shown || panel.shownChildren.length === 0, `the dialogue is still open after ${taps} taps`);
  assert.ok(taps > 1, "a dialogue of several lines takes several taps");
  assert.equal(await page.evaluate(() => Module.SDL2?.audioContext?.state), "running", "no sound after the taps");
  await waitUntil(async () => (await probe(page, kHelpPanel)).object?.shown, 10000, "no help panel after the dialogue");
  await context.close();
});

test("a browser that prefers Chinese plays in Chinese, up to the Chinese home hub", { timeout: kLevelMs + 60000 }, async () => {
  const context = await browser.newContext({ ...phoneLandscape, locale: "zh-CN" });
  const page = await context.newPage();
  const log = watchConsole(page);
  const arrived = log.next(/^scene (.*)$/, kLevelMs);
  await page.goto(server.url + "?autoplay=1&then=home&fast=16");
  assert.equal((await arrived)[1], "HomeOne 1");
  await context.close();
});

// The configuration server's answers as the browser's own request meets them, each with the
// network the game then uses; a request the server never answers falls back after 5 s.
const kConfigServer = "http://127.0.0.1:5000";
const configAnswers = [
  { name: "a record for the second network", status: 200,
    body: JSON.stringify({ game: "PricklyRoam", type_android_en: "穿山甲", type_android_cn: "admob" }),
    line: /^ad network: Pangle \(server answer: type_android_en is "穿山甲"/ },
  { name: "a server error", status: 503, body: "busy", line: /^ad network: Admob \(fallback: .*the server answered HTTP 503\)/ },
  { name: "an answer over the size cap", status: 200, body: " ".repeat(20000),
    line: /^ad network: Admob \(fallback: .*the answer is larger than 16384 bytes\)/ },
  { name: "no answer", status: null, line: /^ad network: Admob \(fallback: no answer from .* within 5 s\)/ },
];

for (const answer of configAnswers) {
  test(`the ad configuration through the browser's request: ${answer.name}`, { timeout: 60000 }, async () => {
    const context = await browser.newContext(phoneLandscape);
    const page = await context.newPage();
    const log = watchConsole(page);
    await page.route(kConfigServer + "/**", async (route) => {
      if (answer.status === null) return;  // left hanging
      await route.fulfill({ status: answer.status, body: answer.body,
                            headers: { "Access-Control-Allow-Origin": "*", "Content-Type": "application/json" } });
    });
    const chosen = log.next(/^ad network: /, 30000);
    await page.goto(server.url + "?verbose=1&ad-config=" + encodeURIComponent(kConfigServer));
    const line = (await chosen).input;
    assert.match(line, answer.line);
    await context.close();
  });
}

test("a phone held upright shows the turn card, and turned sideways the game fills the screen", { timeout: 60000 }, async () => {
  const context = await browser.newContext({ ...phoneLandscape, viewport: { width: 390, height: 844 } });
  const page = await context.newPage();
  const log = watchConsole(page);
  const firstFrame = log.next(/^web: first frame after/, 30000);
  await page.goto(server.url);
  await firstFrame;
  assert.ok(await page.isVisible("#turn"), "no turn card in portrait");

  await page.setViewportSize(phoneLandscape.viewport);
  await waitUntil(async () => {
    const size = await page.evaluate(() => [Module.canvas.width, Module.canvas.height]);
    return size[0] === 844 && size[1] === 390;
  }, 10000, "the canvas did not follow the turn");
  assert.ok(!(await page.isVisible("#turn")), "the turn card stays in landscape");
  await context.close();
});

test("a hidden tab pauses the game and its frames, and showing it again resumes them", { timeout: 60000 }, async () => {
  const context = await browser.newContext(phoneLandscape);
  const page = await context.newPage();
  const log = watchConsole(page);
  const firstFrame = log.next(/^web: first frame after/, 30000);
  await page.goto(server.url + "?verbose=1");
  await firstFrame;
  await saveStored(page);

  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  const frameCount = () => page.evaluate(() => Module.pricklyFrames);

  const paused = log.next(/application: paused/, 5000);
  await setHidden(true);
  await paused;
  const framesWhenHidden = await frameCount();
  await page.waitForTimeout(500);
  assert.equal(await frameCount(), framesWhenHidden, "frames ran in a hidden tab");

  const resumed = log.next(/application: resumed/, 5000);
  await setHidden(false);
  await resumed;
  await page.waitForTimeout(300);
  assert.ok((await frameCount()) > framesWhenHidden, "no frames after the tab came back");
  await context.close();
});

test("the back key ends the game on a card whose tap starts it again", { timeout: 60000 }, async () => {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const log = watchConsole(page);
  const firstFrame = log.next(/^web: first frame after/, 30000);
  await page.goto(server.url);
  await firstFrame;
  assert.ok(!(await page.isVisible("#ended")));

  const ended = log.next(/^web: the game ended with status 0$/, 10000);
  await page.keyboard.press("Escape");
  await ended;
  await waitUntil(() => page.isVisible("#ended"), 5000, "no card after the game ended");

  const again = log.next(/^web: first frame after/, 30000);
  await page.click("#ended");
  await again;
  assert.ok(!(await page.isVisible("#ended")));
  await context.close();
});

async function waitUntil(condition, timeoutMs, what) {
  const deadline = Date.now() + timeoutMs;
  while (Date.now() < deadline) {
    if (await condition()) return;
    await new Promise((resolve) => setTimeout(resolve, 100));
  }
  assert.fail(what);
}
