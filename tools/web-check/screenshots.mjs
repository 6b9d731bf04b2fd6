// The README's pictures of the browser build, taken as a phone in landscape shows the page:
// level 1 while the built-in player walks it, and the home hub its result card's home button
// opens.  node tools/web-check/screenshots.mjs [folder, default docs/screenshots]
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, phoneLandscape, probe, serveBuild, watchConsole } from "./page.mjs";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const folder = process.argv[2] || path.join(top, "docs/screenshots");
const phone = { ...phoneLandscape, deviceScaleFactor: 2 };

const server = await serveBuild();
const browser = await launchBrowser();
try {
  await levelOne();
  await homeHub();
} finally {
  await browser.close();
  await server.stop();
}

// Some seconds into the walk, past the opening dialogue and the help panel, in real time.
async function levelOne() {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  await page.goto(server.url + "?autoplay=1");
  await page.waitForFunction(() => window.Module && Module.calledRun, null, { timeout: 30000 });
  for (let i = 0; i < 600; ++i) {
    const story = (await probe(page, "Level/StoryPanel/StoryCanvas/PlotPanel")).object;
    const hud = (await probe(page, "Level/Objects/Canvas")).object;
    if (hud?.shown && !(story?.shown && story.shownChildren.length)) break;
    await page.waitForTimeout(200);
  }
  await page.waitForTimeout(12000);
  await page.screenshot({ path: path.join(folder, "web-level1.png") });
  await context.close();
}

// The level fast-forwarded to its result, whose home button opens the hub.
async function homeHub() {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const log = watchConsole(page);
  const arrived = log.next(/^scene /, 600000);
  await page.goto(server.url + "?autoplay=1&then=home&fast=16");
  console.log((await arrived).input);
  await page.waitForTimeout(5000);
  await page.screenshot({ path: path.join(folder, "web-home.png") });
  await context.close();
}
