// History, records and player pages against the real backend: a new save's first season closed
// through the commands, then the season review screens, a player page opened from the roster (its
// career tab remembered for the next player, its game log in groups), the History screen's
// Timeline, League, Program History and Record Book (a whole ranking of thousands of lines, against
// the backend's answer), and the Leaderboards with the ratings board. Saves are seeded from the clock, so nothing here counts on a particular
// player or result. Screenshots are kept in e2e-artifacts.
import assert from "node:assert/strict";
import { invoke, navTo as nav, openNewSave, shot, step } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });
const LONG = 120000;

// The Record Book's full ranking of the best single seasons' home runs, which after one season holds
// thousands of lines: its count, its last page, the user's program's rows and a search, each against
// the rows of the backend's own answer; then the program scope's count.
async function wholeRanking(page, bridge) {
  const ask = async (scope) => (await step(bridge, "leaderboard", { span: { kind: "best_seasons" }, scope, stat: "HR", pitching: false })).batting[0].rows;
  const all = await ask({ kind: "national" });
  assert.ok(all.length > 1000, `${all.length} ranked lines`);
  const open = page.getByRole("button", { name: "Home runs: full ranking" });
  await open.waitFor({ timeout: LONG });
  await open.click();
  const ranking = page.getByRole("region", { name: "Home runs" });
  const count = ranking.locator("h3 .count");
  await count.waitFor({ timeout: LONG });
  assert.equal(await count.textContent(), String(all.length));
  const table = ranking.getByRole("table", { name: "Full ranking" });
  const ranks = () => table.locator("tbody tr td:first-child").allTextContents();
  const pageText = (n, m) => ranking.getByText(`Page ${n} of ${m}`, { exact: true });

  // The last page at 25 rows and then at 100: the rest of the rows, ending with the backend's last.
  for (const size of [25, 100]) {
    const pages = Math.ceil(all.length / size);
    if (size !== 25) {
      await ranking.getByRole("button", { name: "Rows per page" }).click();
      await page.getByRole("option", { name: String(size), exact: true }).click();
    }
    await pageText(1, pages).waitFor();
    assert.equal((await ranks()).length, size);
    await ranking.getByRole("button", { name: "Last page" }).click();
    await pageText(pages, pages).waitFor();
    const last = await ranks();
    assert.equal(last.length, all.length - (pages - 1) * size, `the last page at ${size} rows`);
    assert.equal(last.at(-1), String(all.at(-1).rank));
    assert.equal(await ranking.getByRole("button", { name: "Next page" }).isDisabled(), true);
  }
  await shot(page, "history-record-book");

  // Your program: exactly its lines, counted among all.
  const program = (await step(bridge, "game_state")).user_program_id;
  const mine = all.filter((r) => r.program_id === program);
  await ranking.getByRole("switch", { name: "Your program" }).click();
  await ranking.getByText(`${mine.length} of ${all.length}`, { exact: true }).waitFor();
  if (mine.length === 0) await ranking.getByText("No matching entries").waitFor();
  else {
    assert.equal(await ranking.getByText("No matching entries").count(), 0);
    assert.deepEqual(
      await ranks(),
      mine.slice(0, 100).map((r) => String(r.rank)),
    );
    const schools = await table.locator("tbody tr td:nth-child(3)").allTextContents();
    assert.deepEqual([...new Set(schools)], [mine[0].school]);
    await shot(page, "history-record-book-your-program");
  }
  await ranking.getByRole("button", { name: "Reset" }).click();
  await pageText(1, Math.ceil(all.length / 100)).waitFor();

  // The search, in other letters' case, narrows to the lines whose name, school or years hold it.
  const word = all[0].name.split(" ").at(-1);
  const text = word.toLowerCase();
  const found = all.filter((r) => [r.name, r.school, r.years].some((t) => t.toLowerCase().includes(text)));
  await ranking.getByRole("textbox", { name: "Player, school, or year" }).fill(word.toUpperCase());
  await ranking.getByText(`${found.length} of ${all.length}`, { exact: true }).waitFor();
  assert.ok(found.length < all.length);
  assert.deepEqual(
    await ranks(),
    found.slice(0, 100).map((r) => String(r.rank)),
  );
  await pageText(1, Math.ceil(found.length / 100)).waitFor();
  await ranking.getByRole("button", { name: "Reset" }).click();

  // The program scope ranks that program's lines alone.
  await page.getByRole("group", { name: "Scope" }).getByRole("button", { name: "Program" }).click();
  const own = await ask({ kind: "program", id: program });
  await ranking
    .locator("h3 .count")
    .filter({ hasText: new RegExp(`^${own.length}$`) })
    .waitFor({ timeout: LONG });
  assert.equal(own.length, mine.length);
}

test("the season reviews, a player page, the History screen and the Leaderboards after a closed season", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "History");
  try {
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    const state = await step(bridge, "advance");
    assert.equal(state.phase, "postseason_wrap");
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();

    // The season review screens.
    await nav(page, "Team Review");
    await page.getByRole("heading", { name: "Team Review", level: 1 }).waitFor({ timeout: LONG });
    await page.getByRole("region", { name: "Season" }).waitFor({ timeout: LONG });
    // The mandate's verdict stands once the season is graded; until then the hero leaves it out.
    if ((await invoke(bridge, "evaluation")).ok) {
      await page
        .getByText(/^(Met|Missed)$/)
        .first()
        .waitFor();
    }
    await shot(page, "history-team-review");
    await nav(page, "National Review");
    await page.getByRole("table", { name: "Season review" }).waitFor({ timeout: LONG });
    await page.getByText(`${state.year} National Champion`).waitFor();
    const all = await page.getByText(/^\d+ of \d+ schools$/).textContent();
    await page.getByRole("button", { name: /Postseason finish/ }).click();
    await page.getByRole("option", { name: "Omaha teams" }).click();
    const omaha = page.getByText(/^\d+ of \d+ schools$/);
    await page.waitForFunction((text) => !document.body.innerText.includes(text), all);
    const [shown, total] = (await omaha.textContent()).match(/\d+/g).map(Number);
    assert.ok(shown > 0 && shown < total, "the Omaha field is a part of the nation");
    await page.getByRole("button", { name: "Clear filters" }).click();
    await page.getByText(all).waitFor();
    await shot(page, "history-national-review");
    await nav(page, "Conference Summary");
    await page.getByRole("heading", { name: "Conference Summary", level: 1 }).waitFor();
    await page.getByRole("table", { name: "Conference rankings" }).or(page.getByRole("alert")).first().waitFor({ timeout: LONG });
    await shot(page, "history-conference-summary");

    // A player page from a roster link: the chosen career tab is remembered for the next player.
    await nav(page, "Roster");
    const links = page.locator("table.data tbody tr").locator("button.link");
    await links.first().waitFor({ timeout: LONG });
    await links.first().click();
    const dialog = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Career" }) });
    await dialog.waitFor({ timeout: LONG });
    await dialog.getByRole("group", { name: "Career stats" }).getByRole("button", { name: "Advanced" }).click();
    await dialog.getByRole("table", { name: "Career stats" }).waitFor();
    const weeks = dialog.getByRole("group", { name: "Game log weeks" });
    await weeks.waitFor();
    assert.ok((await weeks.getByRole("button").count()) > 3, "the game log has groups");
    await shot(page, "history-player-page");
    await page.keyboard.press("Escape");
    await dialog.waitFor({ state: "detached" });
    await links.nth(1).click();
    const next = page.getByRole("dialog").filter({ has: page.getByRole("heading", { name: "Career" }) });
    await next.waitFor({ timeout: LONG });
    assert.equal(await next.getByRole("group", { name: "Career stats" }).getByRole("button", { name: "Advanced" }).getAttribute("aria-pressed"), "true");
    await page.keyboard.press("Escape");

    // History: Timeline, League, Program History with the strip and honours, Record Book.
    await nav(page, "History");
    await page.getByRole("heading", { name: "History", level: 1 }).waitFor();
    const views = page.getByRole("group", { name: "History view" });
    await page.getByRole("table", { name: "Champions" }).waitFor({ timeout: LONG });
    await shot(page, "history-timeline");
    await views.getByRole("button", { name: "League" }).click();
    await page.getByRole("table", { name: "Program ledger" }).waitFor({ timeout: LONG });
    await page.getByText(/^\d+ programs · 1 season$/).waitFor();
    await shot(page, "history-league");
    await views.getByRole("button", { name: "Program History" }).click();
    await page.getByRole("table", { name: "Seasons" }).waitFor({ timeout: LONG });
    await page.getByLabel("All-time honors").waitFor();
    await page.getByText(`${program.school} (Yours)`).waitFor();
    await shot(page, "history-program");
    await views.getByRole("button", { name: "Record Book" }).click();
    await wholeRanking(page, bridge);

    // Leaderboards with the ratings board.
    await nav(page, "Leaderboards");
    await page.getByRole("heading", { name: "Leaderboards", level: 1 }).waitFor();
    await page
      .getByRole("button", { name: /: full ranking$/ })
      .first()
      .waitFor({ timeout: LONG });
    await shot(page, "history-leaderboards");
    // The batting cards in their categories' order, and at the smallest window no value runs over
    // the name and school beside it.
    const cards = page.locator(".board-grid .board-card");
    const stats = await cards.locator(".board-head strong").allTextContents();
    assert.deepEqual(stats.slice(0, 4), ["WAR", "AVG", "OBP", "SLG"]);
    assert.equal(stats.at(-1), "Fld");
    // The boxes of the name and school as shown (a name cut with an ellipsis ends at its box).
    const overlaps = () =>
      cards.locator(".board-rows li").evaluateAll((rows) =>
        rows
          .filter((li) => {
            const who = Math.max(...[...li.querySelectorAll(".who *")].map((el) => el.getBoundingClientRect().right));
            const value = li.querySelector(".value").getBoundingClientRect();
            return who > value.left + 0.5 || value.right > li.closest(".board-card").getBoundingClientRect().right + 0.5;
          })
          .map((li) => li.textContent),
      );
    await page.setViewportSize({ width: 1024, height: 680 });
    await page.waitForTimeout(250);
    assert.deepEqual(await overlaps(), []);
    await shot(page, "history-leaderboards-1024");
    // Also at the largest interface scale, where the cards are narrowest for their text.
    const sidebar = page.locator(".sidebar");
    await sidebar.getByRole("button", { name: "Larger" }).click();
    await sidebar.getByRole("button", { name: "Larger" }).click();
    await page.waitForTimeout(250);
    assert.deepEqual(await overlaps(), []);
    await shot(page, "history-leaderboards-1024-largest-scale");
    await sidebar.getByRole("button", { name: "Smaller" }).click();
    await sidebar.getByRole("button", { name: "Smaller" }).click();
    await page.setViewportSize({ width: 1400, height: 900 });
    await page.getByRole("group", { name: "Stat group" }).getByRole("button", { name: "Ratings" }).click();
    await page.getByRole("table", { name: "Player ratings" }).waitFor({ timeout: LONG });
    await page.getByText(/^[\d,]+ players$/).waitFor();
    await shot(page, "history-ratings-board");
  } finally {
    await page.close();
    bridge.stop();
  }
});
