// The end-to-end harness: a temporary HOME, the development bridge with the real backend serving
// the embedded interface files, and the system's chromium driven by playwright-core. The bridge
// embeds ui/dist as it was when the bridge was built (./setup rebuilds both when the sources change).
import { spawn } from "node:child_process";
import { mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";

export const here = dirname(fileURLToPath(import.meta.url));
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

export async function launch() {
  mkdirSync(artifacts, { recursive: true });
  const bridge = await startBridge();
  const profile = mkdtempSync(join(tmpdir(), "bt-e2e-chromium-"));
  const context = await chromium.launchPersistentContext(profile, {
    executablePath: process.env.BT_CHROMIUM ?? "/usr/bin/chromium",
    headless: true,
    args: CHROMIUM_FLAGS,
    viewport: { width: 1400, height: 900 },
  });
  // A slow or busy machine must not fail a test: waits are generous, and a test that really
  // hangs still ends.
  context.setDefaultTimeout(60000);
  await context.addInitScript(recordToasts);
  return {
    bridge,
    context,
    pageUrl: `${bridge.url}/?key=${bridge.key}`,
    async close() {
      await context.close();
      bridge.stop();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Kept in each page: the text of every toast as it is shown. A toast closes itself after a few seconds,
// and on a busy machine more than that can pass between the click that raises it and the check.
function recordToasts() {
  window.__toastsShown = [];
  new MutationObserver((records) => {
    for (const record of records) {
      for (const node of record.addedNodes) {
        if (!(node instanceof Element)) continue;
        for (const toast of [node, ...node.querySelectorAll(".toast")]) {
          if (toast.matches(".toast")) window.__toastsShown.push(toast.textContent ?? "");
        }
      }
    }
  }).observe(document, { childList: true, subtree: true });
}

// Waits until a toast holding `text` has shown on the page, whether or not it is still there. Each
// toast shown answers one wait: a second wait for the same text needs a second toast.
export async function toastShown(page, text, options = {}) {
  await page.waitForFunction(
    (t) => {
      const at = window.__toastsShown?.findIndex((shown) => shown.includes(t)) ?? -1;
      if (at >= 0) window.__toastsShown.splice(at, 1);
      return at >= 0;
    },
    text,
    options,
  );
}

export function shot(page, name) {
  return page.screenshot({ path: join(artifacts, `${name}.png`) });
}

// A new page on the interface with empty local storage.
export async function freshPage(env) {
  const page = await env.context.newPage();
  await page.goto(env.pageUrl);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  return page;
}

// A command sent to a bridge the way the page's command client sends it over HTTP.
export async function invoke(bridge, name, args = {}) {
  const res = await fetch(`${bridge.url}/invoke/${name}`, {
    method: "POST",
    headers: { "Content-Type": "application/json", "X-Bridge-Key": bridge.key },
    body: JSON.stringify(args),
  });
  return { ok: res.ok, value: await res.json() };
}

// A command that must succeed: its answer, or the test fails with the backend's refusal.
export async function step(bridge, name, args = {}) {
  const answer = await invoke(bridge, name, args);
  assert.equal(answer.ok, true, `${name}: ${JSON.stringify(answer.value)}`);
  return answer.value;
}

// A new save's first year played by commands through the preseason, the regular season, the
// postseason, the season review and the budget, up to roster turnover; the game state there.
export async function playToRosterTurnover(bridge) {
  await step(bridge, "advance");
  await step(bridge, "sim", { scope: "phase" });
  await step(bridge, "advance");
  await step(bridge, "sim", { scope: "phase" });
  await step(bridge, "advance");
  await step(bridge, "advance");
  const state = await step(bridge, "advance");
  assert.equal(state.phase, "roster_attrition");
  return state;
}

// What the real backend answers for a command, to compare with what the page shows.
export function backendAnswer(env, name, args = {}) {
  return invoke(env.bridge, name, args);
}

// A bridge of its own with a new save whose coach has taken over the most prestigious program, and
// a page on that save's in-game shell with the hints off. The caller stops the bridge and closes
// the page.
export async function openNewSave(env, name) {
  const bridge = await startBridge();
  const page = await env.context.newPage();
  try {
    const created = await invoke(bridge, "create_save", { name, universe: null, rules: null });
    assert.equal(created.ok, true, String(created.value));
    const programs = (await invoke(bridge, "list_programs")).value;
    const program = [...programs].sort((a, b) => b.prestige - a.prestige || a.id - b.id)[0];
    const chosen = await invoke(bridge, "choose_program", {
      programId: program.id,
      firstName: "Dana",
      lastName: "Reyes",
      recruiting: 34,
      scouting: 33,
      development: 33,
    });
    assert.equal(chosen.ok, true, String(chosen.value));

    await page.goto(`${bridge.url}/?key=${bridge.key}`);
    await page.evaluate(() => localStorage.setItem("hints.off", "1"));
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByTestId("header-line").waitFor();
    return { bridge, page, program };
  } catch (error) {
    await page.close();
    bridge.stop();
    throw error;
  }
}

// "Start Season" from the preseason's phase actions, confirming the unused training picks when it
// asks; returns once the shell shows the regular season.
export async function startSeason(page) {
  await page.getByRole("button", { name: "Start Season" }).click();
  const confirm = page.getByRole("button", { name: /^Start With/ });
  const header = page.getByTestId("header-line").filter({ hasText: /^\d+ · Regular Season/ });
  await header.or(confirm).first().waitFor();
  if (await confirm.isVisible()) await confirm.click();
  await header.waitFor();
}

// The page's shell opened again on the save, after the test changed it by commands.
export async function reopen(page) {
  await page.reload();
  await page.getByRole("button", { name: "Continue" }).click();
  await page.getByTestId("header-line").waitFor();
}

// The path of a save's file in a bridge's data folder.
export function saveFile(home, saveId) {
  return join(
    home,
    readdirSync(home, { recursive: true }).find((f) => f.endsWith(`${saveId}.sqlite`)),
  );
}

// The navigation's entry whose label holds the name, clicked.
export function navTo(page, name) {
  return page.locator(".sidebar .nav-item", { hasText: name }).first().click();
}
