// End-to-end tests of the interface in chromium against the development bridge.
// Prints "N passed, N failed" and exits non-zero when a test fails.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { availableParallelism } from "node:os";
import { join } from "node:path";
import { backendAnswer, freshPage, here, invoke, launch, shot, startBridge } from "./harness.mjs";
import { coveredBy } from "./layout.mjs";

const tests = [];
const test = (name, fn) => tests.push({ name, fn });

// The labels of the navigation items, in their order, without their badges.
function navLabels(page) {
  return page.locator(".sidebar .nav-item").evaluateAll((items) => items.map((item) => item.querySelector("span:not(.badge)")?.textContent ?? ""));
}

test("the main menu shows with an empty data folder", async (env) => {
  const page = await freshPage(env);
  await page.getByRole("heading", { name: /Brenlow/ }).waitFor();
  await page.getByRole("button", { name: "New Game" }).waitFor();
  assert.equal(await page.getByRole("button", { name: "Continue" }).count(), 0);
  await shot(page, "main-menu");
  await page.close();
});

test("a new game goes from League Setup through Choose a Program to the in-game shell", async (env) => {
  const page = await freshPage(env);
  const name = "E2E <b>Season</b>";
  await page.getByRole("button", { name: "New Game" }).click();
  await page.getByLabel("Save name").fill(name);
  await page.getByRole("button", { name: "Start Game" }).click();
  const error = page.locator("p.error", { hasNotText: "list_saves" }).last();
  // Each step reaches the screen it leads to; a refusal shown in its place fails with its text.
  const reach = async (target, step) => {
    await error.or(target).first().waitFor();
    if (await error.isVisible()) assert.fail(`${step} was refused: ${await error.textContent()}`);
  };
  await reach(page.getByRole("heading", { name: "Choose a Program" }), "Start Game");
  await reach(page.getByLabel("First name"), "the program list");
  await shot(page, "choose-program");
  await page.getByLabel("First name").fill("Dana");
  await page.getByLabel("Last name").fill("Reyes");
  await page.getByRole("button", { name: /^Take Over/ }).click();
  const header = page.getByTestId("header-line");
  await reach(header, "Take Over");
  assert.match(await header.textContent(), /^2027 · Preseason/);
  await page.getByRole("button", { name: "Preview" }).waitFor();
  await shot(page, "new-game-shell");
  await page.close();
});

test("the real backend: from an empty data folder to a created save's in-game shell", async (env) => {
  // A bridge of its own, so the data folder is empty whatever the other tests did.
  const bridge = await startBridge();
  const page = await env.context.newPage();
  const requests = [];
  page.on("request", (request) => requests.push(request.url()));
  try {
    await page.goto(`${bridge.url}/?key=${bridge.key}`);
    await page.getByRole("button", { name: "New Game" }).waitFor();
    assert.deepEqual((await invoke(bridge, "list_saves")).value, []);
    assert.equal(await page.getByRole("button", { name: "Continue" }).count(), 0);

    const name = "E2E <b>Real</b> 2027";
    const created = await invoke(bridge, "create_save", { name: `  ${name}  `, universe: null, rules: null });
    assert.equal(created.ok, true, String(created.value));
    assert.equal(created.value.save_id, "e2e-b-real-b-2027");
    assert.equal(created.value.phase, "preseason");
    assert.equal(created.value.user_program_id, null);
    const programs = (await invoke(bridge, "list_programs")).value;
    assert.equal(programs.length, 310);
    const program = [...programs].sort((a, b) => b.prestige - a.prestige || a.id - b.id)[0];
    const coach = { firstName: "Dana", lastName: "Reyes", recruiting: 34, scouting: 33, development: 33 };
    const chosen = await invoke(bridge, "choose_program", { programId: program.id, ...coach });
    assert.equal(chosen.ok, true, String(chosen.value));
    assert.equal(chosen.value.user_program_id, program.id);

    // The menu lists the new save (its name as text, never markup) and continues it.
    await page.reload();
    await page.getByText(name, { exact: true }).first().waitFor();
    await page.getByRole("button", { name: "Continue" }).click();
    const header = page.getByTestId("header-line");
    await header.waitFor();
    assert.equal(await header.textContent(), "2027 · Preseason");
    assert.deepEqual(await navLabels(page), [
      "Preview",
      "Positions",
      "Training",
      "Lineup & Staff",
      "Schedule",
      "Home",
      "Roster",
      "Stats",
      "Finances",
      "Scoreboard",
      "Standings",
      "Rankings",
      "Leaderboards",
      "Career",
      "History",
    ]);
    const school = page.locator(".school-block .school");
    await school.filter({ hasText: program.school }).waitFor();
    assert.equal(await school.textContent(), program.school);
    const hint = page.locator(".sidebar").getByRole("note", { name: "Preseason" });
    await hint.waitFor();
    assert.match(await hint.textContent(), /Set the lineup and spend your training picks\. The staff sets the lineup if you don't\./);
    await shot(page, "real-shell");
    // The held hint covers no row or control and takes no room from the screen, also on the smallest
    // window over a long table.
    await page.setViewportSize({ width: 1024, height: 680 });
    await page.locator(".sidebar").getByRole("button", { name: "Roster" }).click();
    await page.getByRole("table", { name: "Hitters" }).locator("tbody tr").first().waitFor();
    assert.deepEqual(await coveredBy(hint), []);
    assert.equal(await page.locator("main.screen").evaluate((el) => Math.round(el.getBoundingClientRect().height)), 680);
    await shot(page, "real-shell-hint-1024");
    await hint.getByRole("button", { name: "Dismiss" }).click();
    await page.setViewportSize({ width: 1400, height: 900 });

    // With the save closed behind the page's back, the phase action's refusal shows in the backend's words.
    assert.equal((await invoke(bridge, "close_save")).ok, true);
    const refusal = await invoke(bridge, "advance");
    assert.equal(refusal.ok, false);
    const start = page.getByRole("button", { name: "Start Season" });
    // Starting the season asks first while training picks are unused.
    const startSeason = async (outcome) => {
      await start.click();
      const confirm = page.getByRole("button", { name: /^Start With/ });
      await outcome.or(confirm).first().waitFor();
      if (await confirm.isVisible()) await confirm.click();
      await outcome.waitFor();
    };
    await startSeason(page.locator(".phase-actions").getByText(refusal.value, { exact: true }));
    assert.equal(await start.isEnabled(), true);
    await shot(page, "real-shell-refusal");

    // A won game written into the closed save: starting the season runs the backend's achievement
    // check, and the unlock it queues shows as a toast.
    const file = readdirSync(bridge.home, { recursive: true }).find((f) => f.endsWith("e2e-b-real-b-2027.sqlite"));
    const p = program.id;
    execFileSync("sqlite3", [
      join(bridge.home, file),
      `UPDATE games SET home_runs = CASE home_id WHEN ${p} THEN 5 ELSE 3 END, away_runs = CASE home_id WHEN ${p} THEN 3 ELSE 5 END ` +
        `WHERE id = (SELECT MIN(id) FROM games WHERE year = 2027 AND ${p} IN (home_id, away_id))`,
    ]);
    assert.equal((await invoke(bridge, "open_save", { id: created.value.save_id })).ok, true);
    const unlocked = page.locator(".toast", { hasText: "Achievement · Opening Day" });
    await startSeason(unlocked);
    assert.match(await unlocked.textContent(), /Win a game/);
    await header.filter({ hasText: /^2027 · Regular Season/ }).waitFor();
    await shot(page, "real-shell-achievement");

    await page.getByRole("button", { name: "Main Menu" }).click();
    await page.getByRole("button", { name: "Continue" }).waitFor();

    // The page's font comes from the embedded files, and nothing is fetched from anywhere else.
    const fontLoaded = await page.evaluate(async () => {
      await document.fonts.ready;
      return [...document.fonts].some((face) => face.family.includes("Archivo Variable") && face.status === "loaded");
    });
    assert.equal(fontLoaded, true);
    assert.deepEqual(
      requests.filter((url) => !url.startsWith(`${bridge.url}/`) && !url.startsWith("data:")),
      [],
    );
  } finally {
    await page.close();
    bridge.stop();
  }
});

const NAMING = {
  playoff: "National Tournament",
  series: "Championship Series",
  series_short: "Championship Series",
  series_trip: "Championship Series",
  finals: "National Finals",
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
  coach_of_year: "Coach of the Year",
  all_american: "All-National",
  all_conference: "All-Conference",
  gold_glove: "Fielding Award",
  silver_slugger: "Hitting Award",
};

function scriptedSave() {
  const state = {
    naming: NAMING,
    save_id: "spring",
    name: "Spring <i>Save</i>",
    year: 2027,
    phase: "regular_season",
    user_program_id: 7,
    transfers_enabled: false,
    next_day: 14,
    week: 3,
    can_advance: false,
    recruiting_week: 0,
    signing_wave: 0,
    game_day: null,
    standing: null,
  };
  const game = (id, runs) => ({
    id,
    day: 14 + id,
    week: 3,
    weekday: "Mon",
    stage: "regular",
    home: true,
    conference: false,
    opponent_id: 9,
    opponent: "Rival",
    runs_for: runs ? runs[0] : null,
    runs_against: runs ? runs[1] : null,
    managed: false,
  });
  let schedule = [game(1, null)];
  let unlocks = [];
  let settings = { fullscreen: false, reduce_motion: false };
  const answers = {
    list_saves: () => [
      {
        id: "spring",
        name: state.name,
        year: 2027,
        phase: "regular_season",
        school: "Bold",
        nickname: "Owls",
        conference: "Midwest",
        universe: null,
        last_played: 1,
      },
    ],
    open_save: () => state,
    list_programs: () => [
      {
        id: 7,
        school: "<b>Bold</b> State",
        nickname: "Owls",
        conference: "MWC",
        city: "Ames",
        state: "IA",
        prestige: 70,
        team_ovr: 55,
        colors: { primary: "#7a1020", secondary: "#f2c14e" },
      },
      {
        id: 9,
        school: "Rival",
        nickname: "Foxes",
        conference: "MWC",
        city: "Lane",
        state: "KS",
        prestige: 60,
        team_ovr: 50,
        colors: { primary: "#123456", secondary: "#ffffff" },
      },
    ],
    standings: () => [
      {
        conference_id: 1,
        name: "Midwest",
        abbrev: "MWC",
        berths: 4,
        rows: [{ program_id: 7, school: "Bold State", conf_w: 6, conf_l: 2, w: 12, l: 5, rpi_rank: 10 }],
      },
    ],
    roster: () => ({
      program: {
        id: 7,
        school: "<b>Bold</b> State",
        nickname: "Owls",
        conference: "MWC",
        city: "Ames",
        state: "IA",
        prestige: 70,
        team_ovr: 55,
        colors: { primary: "#7a1020", secondary: "#f2c14e" },
      },
      players: [],
    }),
    take_unlocks: () => unlocks.splice(0),
    schedule: () => schedule,
    sim: () => {
      schedule = [game(1, [5, 3])];
      unlocks = [1, 2, 3, 4].map((i) => ({ id: `a${i}`, name: `Feat ${i}`, description: `Did thing ${i}`, unlocked: 1 }));
      Object.assign(state, { week: 4, next_day: 21 });
      return state;
    },
    get_settings: () => settings,
    set_settings: (args) => {
      settings = args.settings;
      return null;
    },
  };
  return answers;
}

async function openScripted(env, answers) {
  const page = await env.context.newPage();
  await page.route("**/invoke/**", async (route) => {
    const name = new URL(route.request().url()).pathname.split("/").pop();
    const answer = answers[name];
    if (!answer) return route.continue();
    const args = JSON.parse(route.request().postData() || "{}");
    await route.fulfill({ status: 200, contentType: "application/json", body: JSON.stringify(answer(args)) });
  });
  await page.goto(env.pageUrl);
  await page.evaluate(() => localStorage.clear());
  await page.reload();
  await page.getByRole("button", { name: "Continue" }).click();
  await page.getByTestId("header-line").waitFor();
  return page;
}

test("the in-game shell shows the header line, the phase's navigation, notices and errors", async (env) => {
  const page = await openScripted(env, scriptedSave());
  await page.getByTestId("header-line").filter({ hasText: "2027 · Regular Season · 12-5 (6-2)" }).waitFor();
  const nav = await page.locator(".sidebar .nav-item").allTextContents();
  assert.deepEqual(nav, [
    "Home",
    "Schedule",
    "Roster",
    "Lineup",
    "Stats",
    "Finances",
    "Scoreboard",
    "Standings",
    "Rankings",
    "Leaderboards",
    "Career",
    "History",
  ]);
  await page.locator(".sidebar").getByRole("note", { name: "Regular season" }).waitFor();
  // Names are text, never markup.
  assert.equal(await page.locator(".school-block .school").textContent(), "<b>Bold</b> State");
  assert.equal(await page.locator(".sidebar b").count(), 0);
  assert.equal(await page.evaluate(() => document.documentElement.style.getPropertyValue("--team")), "#7a1020");
  await shot(page, "shell");

  await page.getByRole("button", { name: "Sim Week 3" }).click();
  await page
    .locator(".toast", { hasText: "W 5-3 vs Rival" })
    .or(page.locator(".toast", { hasText: "Achievement · Feat 4" }))
    .first()
    .waitFor();
  await page.getByRole("button", { name: "Sim Week 4" }).waitFor();
  await page.locator(".toast", { hasText: "Achievement · Feat 4" }).waitFor();
  assert.ok((await page.locator(".toast").count()) <= 3);
  await shot(page, "shell-after-sim");
  await page.setViewportSize({ width: 1024, height: 680 });
  await shot(page, "shell-smallest-window");
  await page.setViewportSize({ width: 1400, height: 900 });

  const expected = await backendAnswer(env, "play_next_game");
  assert.equal(expected.ok, false);
  await page.getByRole("button", { name: "Play Next Game" }).click();
  await page.locator(".phase-actions .error").waitFor();
  assert.equal(await page.locator(".phase-actions .error").textContent(), expected.value);
  assert.equal(await page.getByRole("button", { name: "Sim Week 4" }).isEnabled(), true);

  await page.getByRole("button", { name: "Main Menu" }).click();
  await page.getByRole("button", { name: "New Game" }).waitFor();
  assert.equal(await page.evaluate(() => document.documentElement.style.getPropertyValue("--team")), "");
  await page.close();
});

test("settings change the frame and persist", async (env) => {
  const page = await openScripted(env, scriptedSave());
  await page.getByRole("button", { name: "Settings" }).click();
  const dialog = page.getByRole("dialog", { name: "Settings" });
  await dialog.waitFor();
  await dialog.getByRole("switch", { name: "Reduce motion" }).click();
  await page.waitForFunction(() => document.documentElement.getAttribute("data-motion") === "reduce");
  await dialog.getByRole("button", { name: "Larger" }).click();
  assert.equal(await page.evaluate(() => localStorage.getItem("brenlow.uiScale")), "1.15");
  await dialog.getByRole("button", { name: "Top" }).click();
  await page.locator(".frame.nav-top").waitFor();
  await shot(page, "settings");
  await page.keyboard.press("Escape");
  await dialog.waitFor({ state: "detached" });
  await shot(page, "shell-top-navigation");

  await page.reload();
  await page.getByRole("button", { name: "Continue" }).click();
  await page.locator(".frame.nav-top").waitFor();
  assert.equal(await page.evaluate(() => getComputedStyle(document.documentElement).getPropertyValue("--ui-zoom").trim()), "1.15");
  assert.equal(await page.evaluate(() => document.documentElement.getAttribute("data-motion")), "reduce");
  await page.close();
});

// Other test files: every e2e/*.e2e.mjs exports `tests`, a list of { name, fn }.
// `node e2e/run.mjs home schedule` runs only the files whose names contain one of the words given
// (and skips this file's own tests); with no words every test runs.
const only = process.argv.slice(2);
if (only.length > 0) tests.length = 0;
for (const file of readdirSync(here)
  .filter((f) => f.endsWith(".e2e.mjs"))
  .sort()) {
  if (only.length > 0 && !only.some((word) => file.includes(word))) continue;
  const module = await import(`./${file}`);
  tests.push(...module.tests);
}

// The tests run in lanes, each with a bridge, a data folder and a browser of its own, so that one
// test's wait for the backend overlaps another's: a lane that is free takes the next test in the list.
// The three seasons' test, by far the longest, starts first so that no lane is left with it at the end.
// BT_E2E_LANES sets the number of lanes (1 runs the list in order in one lane).
const lanes = Math.max(1, Math.min(tests.length, Number(process.env.BT_E2E_LANES) || Math.min(4, Math.max(2, Math.floor(availableParallelism() / 2)))));
const queue = [...tests.filter((t) => t.startsFirst), ...tests.filter((t) => !t.startsFirst)];
let passed = 0;
let failed = 0;

async function runLane(lane) {
  const env = await launch();
  try {
    for (let t = queue.shift(); t !== undefined; t = queue.shift()) {
      const started = performance.now();
      const took = () => `${((performance.now() - started) / 1000).toFixed(1)} s, lane ${lane + 1}`;
      try {
        await t.fn(env);
        passed++;
        console.log(`ok - ${t.name} (${took()})`);
      } catch (error) {
        failed++;
        console.log(`not ok - ${t.name} (${took()})\n${error?.stack ?? error}`);
        for (const page of env.context.pages()) await page.close().catch(() => {});
      }
    }
  } finally {
    await env.close();
  }
}

const ended = await Promise.allSettled(Array.from({ length: lanes }, (_, lane) => runLane(lane)));
for (const lane of ended.filter((e) => e.status === "rejected")) {
  failed++;
  console.log(`not ok - a lane could not run\n${lane.reason?.stack ?? lane.reason}`);
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
