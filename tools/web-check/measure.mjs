// Measures the browser build as a phone meets it: the compressed size of what the page downloads
// and the time from the page load to the game's first frame, over a few fresh loads. Prints
// them beside their targets (10 MB, 3 s); it decides nothing.
import { statSync } from "node:fs";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { launchBrowser, phoneLandscape, serveBuild, watchConsole } from "./page.mjs";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");
const files = ["index.html", "prickly-roam.js", "prickly-roam.wasm", "prickly-roam.data", "prickly-roam.worker.js"];
const loads = Number(process.argv[2] || 3);

let bytes = 0;
for (const file of files) bytes += statSync(path.join(top, "build/web", file + ".gz")).size;

const server = await serveBuild();
const browser = await launchBrowser();
const times = [];
try {
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext(phoneLandscape);
    const page = await context.newPage();
    const first = watchConsole(page).next(/^web: first frame after (\d+) ms/, 30000);
    await page.goto(server.url);
    times.push(Number((await first)[1]));
    await context.close();
  }
} finally {
  await browser.close();
  await server.stop();
}
times.sort((a, b) => a - b);
console.log(`web: the page downloads ${(bytes / 1e6).toFixed(1)} MB compressed (target at most 10 MB)`);
console.log(`web: first frame ${times[Math.floor(times.length / 2)]} ms after the page load, median of ${loads} ` +
            `(fastest ${times[0]}, slowest ${times[times.length - 1]}; target at most 3000 ms)`);
