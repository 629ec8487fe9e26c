// The scoreboard and the stats against the real backend: a week simulated from the phase actions,
// box scores opened from the game cards with their line scores ("x" for the home half not batted,
// extra innings), and the season's statistics of the user's team. Its own bridge and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, startSeason } from "./harness.mjs";
import { cutNamesWithoutTitle, sidewaysOverflow } from "./layout.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

// The line score's cells as the box score implies them: at least nine innings, "x" for a home half
// the away team batted and the home team did not.
function expectedLine(box) {
  const [away, home] = box.teams;
  const count = Math.max(9, away.innings.length);
  const cells = (team, other) =>
    Array.from({ length: count }, (_, i) => (i < team.innings.length ? String(team.innings[i]) : team === home && i < other.innings.length ? "x" : ""));
  return [
    [away.school, ...cells(away, home), String(away.runs), String(away.hits), String(away.errors)],
    [home.school, ...cells(home, away), String(home.runs), String(home.hits), String(home.errors)],
  ];
}

async function lineScoreShown(panel) {
  const rows = panel.locator("table.line-score tbody tr");
  await rows.first().waitFor();
  return rows.evaluateAll((trs) => trs.map((tr) => [...tr.querySelectorAll("th, td")].map((c) => c.textContent.trim())));
}

test("the scoreboard after a simulated week: box scores from the game cards, their line scores and the team's stats", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Scoreboard Week");
  try {
    const header = page.getByTestId("header-line");

    // The season starts and its first week is simulated from the phase actions.
    await startSeason(page);
    const simWeek = page.getByRole("button", { name: /^Sim Week \d+$/ });
    assert.equal(await simWeek.textContent(), "Sim Week 1");
    await simWeek.click();
    await page.getByRole("button", { name: "Sim Week 2", exact: true }).waitFor({ timeout: 120000 });
    await header.filter({ hasText: /^2027 · Regular Season · \d+-\d+/ }).waitFor();

    // The scoreboard opens on the week just played, in the user's conference.
    const week = (await invoke(bridge, "national_games", { week: 1 })).value;
    assert.ok(week.length > 0);
    const finals = week.filter((g) => g.home_runs !== null && g.away_runs !== null);
    assert.equal(finals.length, week.length);
    await page.locator(".sidebar").getByRole("button", { name: "Scoreboard" }).click();
    await page.getByRole("heading", { name: "Scoreboard", level: 1 }).waitFor();
    const cards = page.locator("article.score-card");
    await cards.first().waitFor();
    const standings = (await invoke(bridge, "standings")).value;
    const mine = standings.find((c) => c.rows.some((r) => r.program_id === program.id));
    const members = new Set(mine.rows.map((r) => r.program_id));
    const inConference = week.filter((g) => members.has(g.home_id) || members.has(g.away_id));
    assert.equal(await cards.count(), inConference.length);
    await page.getByText(`${inConference.length} games`, { exact: true }).waitFor();

    // By default the box score beside the cards is the user's first game of the week.
    const panel = page.getByRole("region", { name: "Box score" });
    const first = inConference.find((g) => g.home_id === program.id || g.away_id === program.id);
    const firstBox = (await invoke(bridge, "box_score", { gameId: first.id })).value;
    await panel.getByText(`Week 1 · ${first.weekday} · Final`).waitFor();
    assert.deepEqual(await lineScoreShown(panel), expectedLine(firstBox));
    await shot(page, "scoreboard-week");

    // At the window's smallest size a school name that does not fit its card or its line score is
    // cut with an ellipsis and keeps its full name as the tooltip; the line score fits its panel.
    await page.setViewportSize({ width: 1024, height: 680 });
    assert.deepEqual((await cutNamesWithoutTitle(page.locator(".score-grid"))).wrong, []);
    assert.deepEqual((await cutNamesWithoutTitle(panel.locator("table.line-score"))).wrong, []);
    assert.equal(await sidewaysOverflow(panel.locator(".line-score-wrap")), 0);
    await shot(page, "scoreboard-week-1024");
    await page.setViewportSize({ width: 1400, height: 900 });
    // Pointing at the names scrolled the screen; back to its top, so that no late scroll event
    // closes the pop-up opened next.
    await page.locator("main.screen").evaluate((el) => el.scrollTo(0, 0));
    await page.waitForTimeout(200);

    // Games across the country: one where the home team did not bat in the ninth and one that went
    // to extra innings, each opened from its game card.
    const boxes = [];
    for (const g of finals) boxes.push({ game: g, box: (await invoke(bridge, "box_score", { gameId: g.id })).value });
    const homeSkipped = boxes.find(({ box }) => box.teams[1].innings.length < box.teams[0].innings.length);
    const extra = boxes.find(({ box }) => box.teams[0].innings.length > 9);
    assert.ok(homeSkipped, "a week without a home team leading after eight and a half");
    assert.ok(extra, "a week without extra innings");
    await page.getByRole("button", { name: "Conference", exact: true }).click();
    await page.getByRole("option", { name: "All conferences" }).click();
    await page.getByText(`${week.length} games`, { exact: true }).waitFor();

    const open = async ({ game, box }, name) => {
      await page.getByRole("group", { name: "Day" }).getByRole("button", { name: game.weekday, exact: true }).click();
      await page.getByRole("textbox", { name: "Find a team" }).fill(game.home);
      // The card's head: its school names are links to the program pages.
      await page
        .getByRole("article", { name: `${game.away} at ${game.home}`, exact: true })
        .locator(".card-head")
        .click();
      const score = `${box.teams[0].school} ${box.teams[0].runs}, ${box.teams[1].school} ${box.teams[1].runs}`;
      await panel.getByRole("group", { name: score, exact: true }).waitFor();
      const shown = await lineScoreShown(panel);
      assert.deepEqual(shown, expectedLine(box));
      await shot(page, name);
      return shown;
    };
    const skipped = await open(homeSkipped, "scoreboard-box-x");
    assert.equal(skipped[1][1 + homeSkipped.box.teams[1].innings.length], "x");
    const shown = await open(extra, "scoreboard-box-extra");
    const headers = await panel.locator("table.line-score thead th").allTextContents();
    assert.deepEqual(
      headers.slice(1, -3),
      Array.from({ length: extra.box.teams[0].innings.length }, (_, i) => String(i + 1)),
    );
    assert.equal(shown[0].length, 1 + extra.box.teams[0].innings.length + 3);

    // The box score's batting lines of the shown team, and the other team on the segmented control.
    const shownBox = extra.box;
    const away = shownBox.teams[0];
    await panel.getByRole("group", { name: "Team" }).getByRole("button", { name: away.school, exact: true }).click();
    const batting = panel.getByRole("table", { name: `${away.school} batting` });
    assert.equal(await batting.locator("tbody tr").count(), away.batting.length);

    // The team's statistics hold the week: every hitter's games and plate appearances as the backend counts them.
    const stats = (await invoke(bridge, "team_stats", { programId: program.id })).value;
    assert.ok(stats.batting.length > 0);
    await page.locator(".sidebar").getByRole("button", { name: "Stats" }).click();
    const table = page.getByRole("table", { name: "Batting" });
    await table.locator("tbody tr").first().waitFor();
    assert.equal(await table.locator("tbody tr").count(), stats.batting.length);
    const top = [...stats.batting].sort((a, b) => b.pa - a.pa)[0];
    const topRow = await table.locator("tbody tr").first().locator("td").allTextContents();
    assert.equal(topRow[2], String(top.g));
    assert.equal(topRow[3], String(top.pa));
    await shot(page, "scoreboard-stats");
    await page.getByRole("button", { name: "Pitching" }).click();
    await page.getByRole("table", { name: "Pitching" }).locator("tbody tr").first().waitFor();
    assert.equal(await page.getByRole("table", { name: "Pitching" }).locator("tbody tr").count(), stats.pitching.length);
    await shot(page, "scoreboard-stats-pitching");
  } finally {
    await page.close();
    bridge.stop();
  }
});
