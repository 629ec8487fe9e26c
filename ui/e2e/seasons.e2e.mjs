// Three seasons through the interface as a new player plays them: New Game, a program taken over,
// then each year's phase actions from the preseason to the next one (the season simmed, the
// postseason by a round and then to its end, the review screens, a budget set in the first year,
// recruiting left to the staff's week by week, Signing Day finished by the staff). Every screen
// visited is checked for the crash screen, an error shown in place and an internal fault's answer,
// and each year's main screens are kept as screenshots named with the year. The commands are sent
// only by the page; the test reads the backend's state alone. Saves are seeded from the clock, so
// nothing here counts on a particular program, player or result. Its own bridge and data folder.
import assert from "node:assert/strict";
import { navTo, shot, startBridge, startSeason, step, toastShown } from "./harness.mjs";

export const tests = [];
const test = (name, fn, startsFirst = false) => tests.push({ name, fn, startsFirst });

// Long enough for a simmed season or a signing day on a loaded machine.
const LONG = 240000;
const SEASONS = 3;

// What went wrong on the page outside any screen's text: uncaught errors and the answers of internal
// faults in a command.
function watch(page) {
  const faults = [];
  page.on("pageerror", (error) => faults.push(`page error: ${error.message}`));
  page.on("response", async (response) => {
    if (!response.url().includes("/invoke/") || response.ok()) return;
    const text = await response.text().catch(() => "");
    if (/^"internal error/.test(text)) faults.push(`${new URL(response.url()).pathname}: ${text}`);
  });
  return faults;
}

// The screen shown is whole: loaded, not the crash screen, no error in place.
async function assertSound(page, faults, where) {
  await page.waitForFunction(() => !document.querySelector("[role=status][aria-label=Loading]"), null, { timeout: LONG });
  const alerts = await page.getByRole("alert").allTextContents();
  assert.deepEqual(alerts, [], `${where}: an error or the crash screen shows`);
  assert.deepEqual(faults, [], where);
}

// A screen reached: its heading, its soundness and its screenshot named with the year.
async function visit(page, faults, year, heading, name) {
  await page.getByRole("heading", { name: heading, level: 1 }).waitFor({ timeout: LONG });
  await assertSound(page, faults, `${year} ${heading}`);
  await shot(page, `seasons-${year}-${name}`);
}

function header(page, pattern) {
  return page.getByTestId("header-line").filter({ hasText: pattern });
}

// A phase action that asks first: the button, then its confirmation.
async function confirmAction(page, label, confirm) {
  await page.locator(".phase-actions").getByRole("button", { name: label, exact: true }).click();
  await page.getByRole("button", { name: confirm, exact: true }).click();
}

function action(page, name) {
  return page.locator(".phase-actions").getByRole("button", { name, exact: true });
}

// From the main menu of an empty data folder to the in-game shell: New Game on the built-in
// league, the default program taken over by a named coach.
async function newGame(page) {
  await page.getByRole("button", { name: "New Game" }).click();
  await page.getByLabel("Save name").fill("Three Seasons");
  await page.getByRole("button", { name: "Start Game" }).click();
  await page.getByRole("heading", { name: "Choose a Program" }).waitFor({ timeout: LONG });
  await page.getByLabel("First name").fill("Dana");
  await page.getByLabel("Last name").fill("Reyes");
  await page.getByRole("button", { name: /^Take Over / }).click();
  await page.getByTestId("header-line").waitFor({ timeout: LONG });
}

// The regular season: a week simmed from Home, then the rest; the Standings at its end.
async function regularSeason(page, faults, year) {
  await navTo(page, "Home");
  const sim = page.locator(".phase-actions").getByRole("button", { name: /^Sim Week \d+$/ });
  const first = await sim.textContent();
  await sim.click();
  await page.waitForFunction((label) => ![...document.querySelectorAll(".phase-actions button")].some((b) => b.textContent === label), first, {
    timeout: LONG,
  });
  await visit(page, faults, year, "Home", "home");
  await confirmAction(page, "Sim to End", "Sim Rest of Season");
  await action(page, "Start Postseason").waitFor({ timeout: LONG });
  await navTo(page, "Standings");
  await visit(page, faults, year, "Standings", "standings");
  await action(page, "Start Postseason").click();
  await header(page, /^\d+ · Postseason/).waitFor({ timeout: LONG });
}

// The postseason: its first round simmed, then the rest; the bracket decided.
async function postseason(page, faults, year) {
  await page.getByRole("heading", { name: "Postseason", level: 1 }).waitFor({ timeout: LONG });
  await confirmAction(page, "Sim this Round", "Sim Rest of Round");
  const done = action(page, "Season Review");
  await action(page, "Sim to End").or(done).first().waitFor({ timeout: LONG });
  if (!(await done.isVisible())) await confirmAction(page, "Sim to End", "Sim Rest of Postseason");
  await done.waitFor({ timeout: LONG });
  await visit(page, faults, year, "Postseason", "postseason");
  await done.click();
}

// The Season Review: the team's, the nation's and the conference's reviews, the ceremony skipped to
// its winners, the evaluation, and on to the budget; a fired coach takes the first offer.
async function seasonReview(page, faults, bridge, year) {
  await visit(page, faults, year, "Team Review", "team-review");
  await action(page, "National Review").click();
  await page.getByRole("heading", { name: "National Review", level: 1 }).waitFor({ timeout: LONG });
  await assertSound(page, faults, `${year} National Review`);
  await action(page, "Conference Summary").click();
  await page.getByRole("heading", { name: "Conference Summary", level: 1 }).waitFor({ timeout: LONG });
  await assertSound(page, faults, `${year} Conference Summary`);
  await action(page, "Awards").click();
  await page.getByRole("heading", { name: `${year} Awards`, level: 1 }).waitFor({ timeout: LONG });
  await page.getByRole("button", { name: "Skip to Winners" }).click();
  await page.getByRole("heading", { name: /^Your program/ }).waitFor({ timeout: LONG });
  await assertSound(page, faults, `${year} Awards`);
  await shot(page, `seasons-${year}-awards`);
  await action(page, "Evaluation").click();
  await visit(page, faults, year, "Evaluation", "evaluation");

  const evaluation = await step(bridge, "evaluation");
  if (!(await step(bridge, "game_state")).can_advance) {
    // Fired: the first offer taken, as the player must to go on.
    assert.ok(evaluation.offers.length > 0, `${year}: the coach was let go with no offer to take`);
    const offers = page.locator(".offers");
    await offers.getByRole("button", { name: "Take Job" }).first().click();
    await offers.getByRole("button", { name: /^Leave .* for / }).click();
    await toastShown(page, "Hired by", { timeout: LONG });
    await assertSound(page, faults, `${year} Evaluation, hired`);
    await shot(page, `seasons-${year}-evaluation-hired`);
  }
  const next = action(page, "Continue to Budget");
  await next.click();
  const confirm = page.getByRole("button", { name: /^Continue With \d+ Points? Unplaced$/ });
  const budget = page.getByRole("heading", { name: "Budget", level: 1 });
  await budget.or(confirm).first().waitFor({ timeout: LONG });
  if (await confirm.isVisible()) await confirm.click();
}

// The budget: in the first year one step more for player development, set; then on.
async function budget(page, faults, bridge, year, setOne) {
  await page.getByRole("heading", { name: "Budget", level: 1 }).waitFor({ timeout: LONG });
  const development = page.getByRole("slider", { name: "Player development" });
  await development.waitFor();
  // The allocations lapse with the year: last year's stand beside both sliders, from the second year on.
  const books = await step(bridge, "budget");
  await page
    .getByText(/^Last year \$/)
    .first()
    .waitFor({ state: books.previous ? "visible" : "detached" });
  assert.equal(await page.getByText(/^Last year \$/).count(), books.previous ? 2 : 0, `${year}: last year's allocations`);
  if (setOne) {
    const before = books.current.development;
    await development.focus();
    const at = await development.inputValue();
    await page.keyboard.press("ArrowRight");
    if ((await development.inputValue()) === at) await page.keyboard.press("ArrowLeft");
    await page.getByRole("button", { name: "Set Budget" }).click();
    await toastShown(page, "Budget set");
    assert.notEqual((await step(bridge, "budget")).current.development, before, `${year}: the set budget is stored`);
  }
  await visit(page, faults, year, "Budget", "budget");
  await action(page, "Continue to Roster Turnover").click();
}

// Roster turnover: the departing players, the cuts page, recruiting started.
async function rosterTurnover(page, faults, year) {
  await visit(page, faults, year, "Departing Players", "departing");
  await action(page, "Continue to Cut Players").click();
  await page.getByRole("heading", { name: "Cut Players", level: 1 }).waitFor();
  await assertSound(page, faults, `${year} Cut Players`);
  await action(page, "Start Recruiting").click();
}

// Recruiting: the primer read through once, each pitching week left to the staff and ended,
// Signing Day finished by the staff, on to the class rankings.
async function recruiting(page, faults, bridge, year) {
  await page.getByRole("heading", { name: "Recruiting", level: 1 }).waitFor({ timeout: LONG });
  // The primer opens with the board, in the first week of the first year only.
  await page.getByRole("table", { name: "Recruits" }).locator("tbody tr").first().waitFor({ timeout: LONG });
  const primer = page.getByRole("dialog", { name: /^How Signing Day works/ });
  if (await primer.isVisible()) {
    const next = primer.getByRole("button", { name: "Next" });
    while (await next.isVisible()) await next.click();
    await primer.getByRole("button", { name: "Start Recruiting" }).click();
    await primer.waitFor({ state: "detached" });
  }
  await visit(page, faults, year, "Recruiting", "recruiting");
  const week = async () => (await step(bridge, "game_state")).recruiting_week;
  for (let w = await week(); w >= 1 && w <= 4; w = await week()) {
    await page.getByRole("button", { name: "CPU Finish Week" }).click();
    const results = page.getByRole("dialog", { name: "Week results" });
    await results.waitFor({ timeout: LONG });
    await results.getByRole("button", { name: "Done" }).click();
    await assertSound(page, faults, `${year} recruiting week ${w}`);
    await action(page, `End Week ${w}`).click();
    await header(page, w < 4 ? new RegExp(`· Week ${w + 1}`) : /./).waitFor({ timeout: LONG });
    if (w === 4) await page.getByRole("heading", { name: "Signing Day", level: 1 }).waitFor({ timeout: LONG });
  }
  await page.getByRole("region", { name: "Signing wave" }).waitFor({ timeout: LONG });
  await visit(page, faults, year, "Signing Day", "signing-day");
  const leading = (await step(bridge, "recruits")).filter((r) => r.leading).length;
  assert.equal(await page.getByRole("button", { name: /^Leading/ }).textContent(), `Leading${leading}`, `${year}: the leads of the first wave`);
  await confirmAction(page, "Auto-Sign Rest", "Staff Signs the Rest");
  // What the staff signed shows in the results dialog, closed with Done.
  const signed = page.getByRole("dialog", { name: "Signing results" });
  await signed.getByRole("heading", { name: "Signing Complete" }).waitFor({ timeout: LONG });
  await signed.getByRole("button", { name: "Done" }).click();
  await signed.waitFor({ state: "detached" });
  const onward = action(page, "Continue to Class Rankings");
  await onward.waitFor({ timeout: LONG });
  await assertSound(page, faults, `${year} signing finished`);
  const state = await step(bridge, "recruiting_state");
  assert.equal(state.open_slots, 0, `${year}: the staff filled the roster on Signing Day`);
  await onward.click();
}

// One year from its preseason to the next one's.
async function playYear(page, faults, bridge, year, first) {
  await header(page, new RegExp(`^${year} · Preseason`)).waitFor({ timeout: LONG });
  await visit(page, faults, year, "Season Preview", "preview");
  await startSeason(page);
  await regularSeason(page, faults, year);
  await postseason(page, faults, year);
  await header(page, /Season Review/).waitFor({ timeout: LONG });
  await seasonReview(page, faults, bridge, year);
  await budget(page, faults, bridge, year, first);
  await header(page, /Roster Turnover/).waitFor({ timeout: LONG });
  await rosterTurnover(page, faults, year);
  await recruiting(page, faults, bridge, year);
  await visit(page, faults, year, "Class Rankings", "class-rankings");
  const program = (await step(bridge, "game_state")).user_program_id;
  const mine = (await step(bridge, "class_rankings")).find((c) => c.program_id === program);
  const signees = page.getByRole("heading", { name: /^Your signees/ });
  if (mine.signees > 0) assert.equal(await signees.textContent(), `Your signees ${mine.signees}`, `${year}: the class's signees listed`);
  await action(page, "Continue to Development").click();
  await visit(page, faults, year, "Development", "development");
  await action(page, `Start ${year + 1} Preseason`).click();
  await header(page, new RegExp(`^${year + 1} · Preseason`)).waitFor({ timeout: LONG });
}

test(
  "three seasons through the interface's own phase actions, every screen whole",
  async (env) => {
    const bridge = await startBridge();
    const page = await env.context.newPage();
    const faults = watch(page);
    try {
      await page.goto(`${bridge.url}/?key=${bridge.key}`);
      await newGame(page);
      const start = (await step(bridge, "game_state")).year;
      for (let year = start; year < start + SEASONS; year++) {
        const began = Date.now();
        await playYear(page, faults, bridge, year, year === start);
        const state = await step(bridge, "game_state");
        assert.equal(state.phase, "preseason", `${year}: the year ends in the next preseason`);
        assert.equal(state.year, year + 1);
        console.log(`# ${year} played in ${Math.round((Date.now() - began) / 1000)} s`);
      }
      await visit(page, faults, start + SEASONS, "Season Preview", "preview");
    } finally {
      await page.close();
      bridge.stop();
    }
  },
  true,
);
