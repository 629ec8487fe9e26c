// The end-to-end harness: a temporary HOME, the development bridge with the real backend serving
// the interface, and the system's chromium driven by playwright-core.
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, rmSync } from "node:fs";
import { createServer, request } from "node:http";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { readFile } from "node:fs/promises";
import { chromium } from "playwright-core";

const here = dirname(fileURLToPath(import.meta.url));
export const uiDir = join(here, "..");
export const artifacts = join(uiDir, "e2e-artifacts");
const repo = join(uiDir, "..");

export const CHROMIUM_FLAGS = [
  "--headless",
  "--no-sandbox",
  "--disable-gpu",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];

function bridgePath() {
  return process.env.BT_BRIDGE ?? join(repo, "build/tools/bridge/brenlow-tambrel-bridge");
}

// Starts the bridge with its own empty HOME and waits for its "listening on" line.
export async function startBridge() {
  const home = mkdtempSync(join(tmpdir(), "bt-e2e-home-"));
  const child = spawn(bridgePath(), [], { env: { ...process.env, HOME: home }, stdio: ["ignore", "pipe", "inherit"] });
  const line = await new Promise((resolve, reject) => {
    let text = "";
    const timer = setTimeout(() => reject(new Error("the bridge did not start in 20 s")), 20000);
    child.stdout.on("data", (chunk) => {
      text += chunk;
      const m = /listening on (http:\/\/127\.0\.0\.1:\d+) key=(\w+)/.exec(text);
      if (m) {
        clearTimeout(timer);
        resolve(m);
      }
    });
    child.on("exit", (code) => reject(new Error(`the bridge exited with ${code}`)));
  });
  return {
    url: line[1],
    key: line[2],
    home,
    stop() {
      child.kill("SIGTERM");
      rmSync(home, { recursive: true, force: true });
    },
  };
}

const TYPES = { ".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".woff2": "font/woff2", ".svg": "image/svg+xml", ".png": "image/png", ".ico": "image/x-icon" };

// Until the bridge serves the embedded files itself, the built files are served here on loopback
// and /invoke/ is passed through to the bridge.
async function frontFor(bridge) {
  const probe = await fetch(`${bridge.url}/`).catch(() => null);
  if (probe && probe.ok && (probe.headers.get("content-type") ?? "").includes("text/html")) return { url: bridge.url, close() {} };
  const target = new URL(bridge.url);
  const server = createServer(async (req, res) => {
    if (req.url.startsWith("/invoke/")) {
      const upstream = request({ host: target.hostname, port: target.port, path: req.url, method: req.method, headers: req.headers }, (up) => {
        res.writeHead(up.statusCode ?? 502, up.headers);
        up.pipe(res);
      });
      req.pipe(upstream);
      return;
    }
    const path = new URL(req.url, "http://x").pathname;
    const file = join(uiDir, "dist", path === "/" ? "index.html" : path);
    try {
      const body = await readFile(file);
      res.writeHead(200, { "content-type": TYPES[file.slice(file.lastIndexOf("."))] ?? "application/octet-stream" });
      res.end(body);
    } catch {
      res.writeHead(404).end();
    }
  });
  await new Promise((resolve) => server.listen(0, "127.0.0.1", resolve));
  return { url: `http://127.0.0.1:${server.address().port}`, close: () => server.close() };
}

export async function launch() {
  mkdirSync(artifacts, { recursive: true });
  const bridge = await startBridge();
  const front = await frontFor(bridge);
  const profile = mkdtempSync(join(tmpdir(), "bt-e2e-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BT_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: CHROMIUM_FLAGS,
    viewport: { width: 1400, height: 900 },
  });
  return {
    bridge,
    context,
    pageUrl: `${front.url}/?key=${bridge.key}`,
    async close() {
      await context.close();
      front.close();
      bridge.stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

export function shot(page, name) {
  return page.screenshot({ path: join(artifacts, `${name}.png`) });
}
