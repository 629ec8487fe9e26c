// Game Day against the real backend: a home game marked to manage, the week simulated up to it,
// the pregame with another starter, the live game with a pitching change and a pinch hitter,
// the staff through an inning, the rest of the game simulated and the game recorded.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, startSeason, toastShown } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

async function ok(bridge, name, args) {
  const answer = await invoke(bridge, name, args);
  assert.equal(answer.ok, true, `${name}: ${JSON.stringify(answer.value)}`);
  return answer.value;
}

test("game day: pregame pick, manager actions, auto-play and the recorded game", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Game Day");
  try {
    await page.evaluate(() => localStorage.setItem("gameday.speed", "instant"));
    await startSeason(page);

    // The team's second game of the first week.
    const schedule = await ok(bridge, "schedule", { programId: program.id });
    const target = schedule.find((g) => g.week === 1 && g.day > schedule[0].day);
    assert.ok(target, "a second game in the first week");
    const user = target.home ? 1 : 0;

    // Marked to manage on the schedule.
    await page.locator(".sidebar").getByRole("button", { name: "Schedule" }).click();
    const mark = page
      .getByRole("table", { name: "Schedule" })
      .locator("tbody tr")
      .nth(schedule.indexOf(target))
      .getByRole("checkbox", { name: `Play ${target.home ? "vs" : "at"} ${target.opponent}` });
    // The box is checked once the backend has answered.
    await mark.click();
    await page.waitForFunction((el) => el.checked && !el.disabled, await mark.elementHandle());
    assert.equal((await ok(bridge, "schedule", { programId: program.id })).find((g) => g.id === target.id).managed, true);

    // The weeks are simulated up to the managed game's day, and the shell jumps to Game Day.
    const title = target.home ? `${target.opponent} at ${program.school}` : `${program.school} at ${target.opponent}`;
    const heading = page.getByRole("heading", { name: title, level: 1 });
    for (let week = 1; week <= target.week; week++) {
      await page.getByRole("button", { name: `Sim Week ${week}` }).click();
      await heading.or(page.getByRole("button", { name: `Sim Week ${week + 1}` })).waitFor();
    }
    await heading.waitFor();
    assert.match(await page.getByTestId("header-line").textContent(), new RegExp(`Week ${target.week} · ${target.weekday}$`));

    // The pregame: another rested arm starts.
    const pre = await ok(bridge, "game_day", { pick: { order: null, starter: null } });
    const scheduled = pre.state.teams[user].pitcher.id;
    const pickId = pre.starters.find((id) => id !== scheduled && pre.players[id].readiness.start_available);
    assert.ok(pickId, "a rested arm besides the scheduled starter");
    const pickName = pre.players[pickId].name;
    const starter = page.getByRole("region", { name: "Starting pitcher" });
    await starter.locator("tr", { hasText: pickName }).getByRole("radio").check();
    await starter.locator(".gd-pitcher-card", { hasText: pickName }).getByText("Your pick").waitFor();
    await shot(page, "gameday-pregame");

    await page.getByRole("button", { name: "Play Ball" }).click();
    await page.getByRole("button", { name: "Next Batter" }).waitFor();
    await page.locator(".sidebar").getByRole("button", { name: "Game Day" }).waitFor();
    // Game Day's header holds the game's own buttons only: no phase action leading to itself.
    assert.equal(await page.locator(".phase-actions").count(), 0);
    const started = await ok(bridge, "game_day", { pick: { order: null, starter: null } });
    assert.equal(started.started, true);
    assert.equal(started.state.teams[user].pitcher.id, pickId);

    const current = () => ok(bridge, "game_day", { pick: { order: null, starter: null } });
    const simInning = page.getByRole("button", { name: "Sim Inning" }).and(page.locator(":enabled"));

    // A reliever comes in after the first batter the user's team faces.
    const pitchingChange = async () => {
      await page.getByRole("button", { name: "Next Batter" }).click();
      const bullpen = page.getByRole("table", { name: "Bullpen" });
      await bullpen.waitFor();
      await simInning.waitFor();
      const view = await current();
      const team = view.state.teams[user];
      const relief = team.bullpen[0];
      await bullpen.locator("tbody tr", { hasText: view.players[relief].name }).click();
      await page.getByRole("button", { name: `Bring In ${view.players[relief].last}` }).click();
      await page.getByText(`${view.players[relief].last} pitching for ${view.players[team.pitcher.id].last}`).waitFor();
    };
    // The first bench hitter bats for the batter due up.
    const pinchHit = async () => {
      await page.getByRole("table", { name: "Bench" }).waitFor();
      await simInning.waitFor();
      const view = await current();
      const team = view.state.teams[user];
      const batter = team.lineup[team.up].id;
      const hitter = team.bench[0];
      await page.getByRole("table", { name: "Bench" }).locator("tbody tr", { hasText: view.players[hitter].name }).click();
      await page.getByRole("button", { name: `Pinch Hit for ${view.players[batter].last}` }).click();
      await page.getByText(`${view.players[hitter].last} pinch hits for ${view.players[batter].last}`).waitFor();
    };

    // The first half-inning, the staff finishing it, and the second.
    await (user === 1 ? pitchingChange() : pinchHit());
    await shot(page, "gameday-live");
    await simInning.click();
    await page.getByLabel("Bottom 1st, 0 out").waitFor();
    await (user === 1 ? pinchHit() : pitchingChange());

    // Auto-play to the end of the inning: the top of the second comes up.
    await simInning.click();
    await page.getByLabel("Top 2nd, 0 out").waitFor();
    await shot(page, "gameday-live-inning");

    // The staff finishes the game; it ends with its result.
    await page.getByRole("button", { name: "Sim to End" }).click();
    await page.getByRole("button", { name: "Staff Finishes It" }).click();
    await page.getByRole("button", { name: "Done" }).waitFor();
    const box = await ok(bridge, "box_score", { gameId: target.id });
    const mine = box.teams[user].runs;
    const theirs = box.teams[1 - user].runs;
    const result = `${mine > theirs ? "W" : "L"} ${mine}-${theirs} ${target.home ? "vs" : "at"} ${target.opponent}`;
    await toastShown(page, result);
    await page.getByRole("heading", { name: `${title} · Final`, level: 1 }).waitFor();
    await shot(page, "gameday-final");
    await page.getByRole("button", { name: "Done" }).click();
    await page.getByRole("heading", { name: "Home", level: 1 }).waitFor();

    const state = await ok(bridge, "game_state");
    assert.equal(state.game_day, null);

    // The game is on the scoreboard like any other, with its box score.
    const [away, home] = box.teams;
    await page.locator(".sidebar").getByRole("button", { name: "Scoreboard" }).click();
    await page.getByRole("heading", { name: "Scoreboard", level: 1 }).waitFor();
    await page.locator("article.score-card").first().waitFor();
    await page.getByRole("button", { name: "Conference", exact: true }).click();
    await page.getByRole("option", { name: "All conferences" }).click();
    await page.getByRole("group", { name: "Day" }).getByRole("button", { name: target.weekday, exact: true }).click();
    await page.getByRole("textbox", { name: "Find a team" }).fill(program.school);
    await page
      .getByRole("article", { name: `${away.school} at ${home.school}`, exact: true })
      .locator(".card-head")
      .click();
    const panel = page.getByRole("region", { name: "Box score" });
    await panel.getByRole("group", { name: `${away.school} ${away.runs}, ${home.school} ${home.runs}`, exact: true }).waitFor();
    await panel.getByRole("table", { name: `${program.school} batting` }).waitFor();
    await shot(page, "gameday-box-score");
  } finally {
    await page.close();
    bridge.stop();
  }
});
