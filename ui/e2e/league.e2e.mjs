// The league against the real backend: a series swapped in the preseason's series view, a Program
// page and a Conference page through their tabs with Back, the Conference Summary after the season,
// and a conference formed by realignment in the offseason. Its own bridge and data folder; the
// world is new each run, so the test picks what it needs from the backend's answers.
import assert from "node:assert/strict";
import { navTo as nav, openNewSave, reopen, shot, step } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const LONG = 120000;

function tab(page, group, name) {
  return page.getByRole("group", { name: group }).getByRole("button", { name, exact: true }).click();
}

test("the league: a swapped series, the Program and Conference pages, the Conference Summary and a realigned conference", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "League Pages");
  try {
    // A home non-conference series that has another program to trade for.
    const slate = await step(bridge, "swap_slate");
    let series = null;
    let options = null;
    for (const row of slate) {
      if (row.conference || !row.home) continue;
      const answer = await step(bridge, "swap_options", { gameId: row.game_id });
      if (answer.options.length > 0) {
        series = row;
        options = answer;
        break;
      }
    }
    assert.ok(series, "a home non-conference series has options");

    await nav(page, "Schedule");
    const rows = page.getByRole("table", { name: "Series" }).locator("tbody tr");
    await rows.first().waitFor();
    await rows.nth(slate.indexOf(series)).click();
    const panel = page.getByRole("region", { name: "Swap series" });
    const candidates = panel.getByRole("table", { name: "Swap candidates" }).locator("tbody tr");
    await candidates.first().waitFor();
    await candidates.first().click();
    const chosen = options.options[0];
    await panel.getByRole("button", { name: `Play ${chosen.school}` }).click();
    await page.getByText(`Now vs ${chosen.school}`).first().waitFor();
    await shot(page, "league-series-swapped");
    const after = await step(bridge, "swap_slate");
    assert.equal(after.find((r) => r.game_id === series.game_id).opponent.program_id, chosen.program_id);

    // The Games view lists the new opponent on the series' days.
    await page.getByRole("button", { name: "Games", exact: true }).click();
    const schedule = page.getByRole("table", { name: "Schedule" });
    await schedule.locator("tbody tr").first().waitFor();
    const games = await step(bridge, "schedule", { programId: program.id });
    const swappedGames = games.filter((g) => g.opponent_id === chosen.program_id);
    assert.ok(swappedGames.length >= series.games, "the schedule holds the swapped series");
    assert.ok((await schedule.getByRole("button", { name: chosen.school, exact: true }).count()) >= series.games);
    await shot(page, "league-schedule-after-swap");

    // The new opponent's Program page, through its tabs, and Back to the schedule.
    await schedule.getByRole("button", { name: chosen.school, exact: true }).first().click();
    const opponent = (await step(bridge, "list_programs")).find((p) => p.id === chosen.program_id);
    await page.getByRole("heading", { name: `${opponent.school} ${opponent.nickname}`, level: 1 }).waitFor();
    await page.getByText("No results yet").waitFor();
    await shot(page, "league-program-overview");
    await tab(page, "Program view", "Roster");
    await page.getByRole("table", { name: "Hitters" }).waitFor();
    await tab(page, "Program view", "Stats");
    await page.getByText("No games played").first().waitFor();
    await tab(page, "Program view", "Schedule");
    await page.getByRole("table", { name: "Schedule" }).waitFor();
    await shot(page, "league-program-schedule");
    await tab(page, "Program view", "Program History");
    await page.getByText("No completed seasons").waitFor();

    // Its conference's page through the tabs, then Back to the Program page and on to the schedule.
    const standings = await step(bridge, "standings");
    const conference = standings.find((c) => c.rows.some((r) => r.program_id === opponent.id));
    await tab(page, "Program view", "Overview");
    await page.locator("main .program-eyebrow").getByRole("button", { name: conference.name }).click();
    await page.getByRole("heading", { name: conference.name, level: 1 }).waitFor();
    await page.getByText(`${conference.rows.length} programs`).or(page.getByText("Conference play has not started")).first().waitFor();
    await shot(page, "league-conference-overview");
    await tab(page, "Conference view", "Standings");
    await page.getByRole("table", { name: `${conference.name} standings` }).waitFor();
    await tab(page, "Conference view", "Programs");
    await page.getByText(`${conference.rows.length} programs`).waitFor();
    await tab(page, "Conference view", "Scoreboard");
    await page.getByRole("group", { name: "Games" }).waitFor();
    await tab(page, "Conference view", "Leaders");
    await page.getByRole("group", { name: "Conference leaders" }).waitFor();
    await tab(page, "Conference view", "History");
    await page.getByText("No completed seasons").waitFor();
    await tab(page, "Conference view", "Awards");
    await shot(page, "league-conference-awards");
    await page.getByRole("button", { name: "Back", exact: true }).click();
    await page.getByRole("heading", { name: `${opponent.school} ${opponent.nickname}`, level: 1 }).waitFor();
    await page.getByRole("button", { name: "Back", exact: true }).click();
    await page.getByRole("heading", { name: "Schedule", level: 1 }).waitFor();

    // The season played by commands up to its review; the Conference Summary shows the real figures.
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    const wrap = await step(bridge, "advance");
    assert.equal(wrap.phase, "postseason_wrap");
    await reopen(page);
    await nav(page, "Conference Summary");
    const summary = await step(bridge, "conference_summary");
    const table = page.getByRole("table", { name: "Conference rankings" });
    await table.locator("tbody tr").first().waitFor({ timeout: LONG });
    assert.equal(await table.locator("tbody tr").count(), summary.length);
    const paid = summary.find((r) => r.payout !== null);
    assert.ok(paid, "a conference has a payout");
    await table.getByText(paid.name).first().waitFor();
    assert.ok((await table.locator("tbody tr").first().textContent()).includes("$"), "the rows show money");
    await shot(page, "league-conference-summary");

    // A conference of four formed by realignment: it has no season yet, so its page reads so.
    const league = await step(bridge, "league");
    const largest = [...league.conferences].sort((a, b) => b.members.length - a.members.length)[0];
    const moved = largest.members.slice(-4).map((m) => m.program_id);
    const edits = league.conferences.map((c) => ({
      id: c.id,
      abbrev: c.abbrev,
      name: c.name,
      members: c.members.map((m) => m.program_id).filter((id) => !moved.includes(id)),
    }));
    edits.push({ abbrev: "NEWC", name: "New Coast League", members: moved });
    await step(bridge, "realign", { conferences: edits });
    await reopen(page);
    await nav(page, "Standings");
    await page.getByRole("heading", { name: "Standings", level: 1 }).waitFor();
    const mine = standings.find((c) => c.rows.some((r) => r.program_id === program.id));
    await page.locator("main button.link", { hasText: mine.name }).first().click();
    await page.getByRole("heading", { name: mine.name, level: 1 }).waitFor();
    await page.getByRole("button", { name: "Conference", exact: true }).click();
    await page.getByRole("option", { name: /New Coast League/ }).click();
    await page.getByRole("heading", { name: "New Coast League", level: 1 }).waitFor();
    for (const name of ["Overview", "Standings", "Programs"]) {
      await tab(page, "Conference view", name);
      await page.getByText("No member programs this season").waitFor();
    }
    await shot(page, "league-realigned-conference");
    await page.getByRole("button", { name: "Back", exact: true }).click();
    await page.getByRole("heading", { name: mine.name, level: 1 }).waitFor();
  } finally {
    await page.close();
    bridge.stop();
  }
});
