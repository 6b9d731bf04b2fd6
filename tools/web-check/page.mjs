// Shared by the browser tests and the measurements: the served build, headless Chromium from
// the PATH (or $CHROMIUM), and a page whose console lines can be awaited.
import { spawn, execFileSync } from "node:child_process";
import { once } from "node:events";
import path from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";

const top = path.resolve(path.dirname(fileURLToPath(import.meta.url)), "../..");

// A phone held in landscape: its screen in CSS pixels, touch and a mobile viewport.
export const phoneLandscape = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 1, isMobile: true,
                                hasTouch: true, locale: "en-US" };

function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("no chromium on the PATH (scripts/setup.sh web installs it), nor $CHROMIUM");
  }
}

// Serves build/web on a free loopback port; resolves to { url, stop }. The server's output is
// read to its end, so its pipe never closes under it.
export function serveBuild(folder = path.join(top, "build", "web")) {
  const server = spawn("python3", [path.join(top, "scripts/web/serve.py"), "--port", "0", "--quiet", "--folder", folder],
                       { stdio: ["ignore", "pipe", "inherit"] });
  return new Promise((resolve, reject) => {
    let text = "";
    server.stdout.setEncoding("utf8");
    server.stdout.on("data", (chunk) => {
      if (text === null) return;
      text += chunk;
      const found = text.match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (!found) return;
      text = null;
      resolve({ url: found[0], stop: async () => { server.kill(); await once(server, "exit"); } });
    });
    server.on("exit", (code) => reject(new Error(`the web server ended (${code}) before it served: ${text}`)));
  });
}

export async function launchBrowser() {
  // Playwright passes --no-sandbox itself; these keep Chromium off the network it cannot reach
  // and give it WebGL 2 on the CPU.
  return chromium.launch({ executablePath: chromiumPath(), args: [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--disable-background-networking",
    "--disable-component-update", "--disable-sync", "--no-first-run", "--disable-quic"] });
}

// Every console line of the page, and a way to wait for the next one that matches.
export function watchConsole(page) {
  const lines = [];
  const waiters = [];
  page.on("console", (message) => {
    const text = message.text();
    lines.push(text);
    for (const waiter of [...waiters]) {
      const found = text.match(waiter.pattern);
      if (!found) continue;
      waiters.splice(waiters.indexOf(waiter), 1);
      clearTimeout(waiter.timer);
      waiter.resolve(found);
    }
  });
  page.on("pageerror", (error) => lines.push("page error: " + error.message));
  return {
    lines,
    // Resolves to the match of the first line from now on that matches pattern.
    next(pattern, timeoutMs) {
      return new Promise((resolve, reject) => {
        const waiter = { pattern, resolve };
        waiter.timer = setTimeout(() => {
          waiters.splice(waiters.indexOf(waiter), 1);
          reject(new Error(`no console line like ${pattern} within ${timeoutMs} ms; the last lines:\n` +
                           lines.slice(-15).join("\n")));
        }, timeoutMs);
        waiters.push(waiter);
      });
    },
  };
}

// What the running game says of an object path (engine/platform/web/PageProbe.cpp); before the
// game runs, { scene: null }.
export async function probe(page, objectPath = "") {
  return page.evaluate((p) => {
    if (!window.Module || !Module.calledRun) return { scene: null };
    return JSON.parse(Module.ccall("prickly_probe", "string", ["string"], [p]));
  }, objectPath);
}

// Resolves once no copy of the save to IndexedDB is under way.
export async function saveStored(page) {
  await page.waitForFunction(() => window.Module && !Module.pricklySyncing, null, { timeout: 10000 });
}
