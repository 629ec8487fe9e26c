// Home against the real backend: a new save's season started and its first week simulated from
// the phase actions; Home then shows the week's results as the backend holds them. Its own bridge
// and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, startSeason } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const finished = (g) => g.runs_for !== null && g.runs_against !== null;
const label = (g) => `Wk ${g.week} · ${g.weekday}`;
const result = (g) => `${g.runs_for > g.runs_against ? "W" : "L"} ${g.runs_for}-${g.runs_against}`;

test("home shows the simulated week: recent results, record, last game with its line score, standings", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Home Week");
  try {
    // The season starts; the shell lands on Home.
    await startSeason(page);
    await page.getByRole("heading", { name: "Home", level: 1 }).waitFor();
    const ahead = page.getByRole("region", { name: "The week ahead" });
    await ahead.getByText(/^Week 1 · \d+ games?/).waitFor();
    assert.equal(await page.getByRole("region", { name: "Last game" }).count(), 0);
    const record = page.locator(".tile.home-record");
    assert.equal(await record.locator(".value").textContent(), "0-0");
    await shot(page, "home-preseason-over");

    // Sim the first week from the phase actions; every question asked after the sim answered is
    // asked once.
    await page.waitForLoadState("networkidle");
    const asked = [];
    let simmed = false;
    page.on("response", (response) => {
      if (response.url().endsWith("/invoke/sim")) simmed = true;
    });
    page.on("request", (request) => {
      const url = request.url();
      if (simmed && url.includes("/invoke/")) asked.push(`${url.split("/invoke/")[1]} ${request.postData()}`);
    });
    await page.getByRole("button", { name: "Sim Week 1" }).click();
    await page.getByRole("button", { name: "Sim Week 2" }).waitFor({ timeout: 120000 });
    const lastGame = page.getByRole("region", { name: "Last game" });
    await lastGame.waitFor();
    await page.waitForLoadState("networkidle");
    assert.deepEqual(
      asked.filter((q, i) => asked.indexOf(q) !== i),
      [],
      `asked twice, of ${asked.join(", ")}`,
    );

    const schedule = (await invoke(bridge, "schedule", { programId: program.id })).value;
    const done = schedule.filter(finished);
    assert.ok(done.length > 0, "the user's program played in the first week");
    const last = done[done.length - 1];
    const standings = (await invoke(bridge, "standings")).value;
    const conference = standings.find((c) => c.rows.some((r) => r.program_id === program.id));
    const row = conference.rows.find((r) => r.program_id === program.id);

    // The record is the standings row's, with the week's bars.
    await record
      .locator(".value")
      .filter({ hasText: `${row.w}-${row.l}` })
      .waitFor();
    assert.equal(await record.locator(".diff-bars i").count(), done.length);
    assert.equal(await page.locator(".tile.home-rpi .value").textContent(), row.rpi_rank === null ? "—" : String(row.rpi_rank));

    // Recent results: the last five finished games, newest first.
    const recent = page.getByRole("region", { name: "Recent" }).getByRole("button");
    const expected = done
      .slice(-5)
      .reverse()
      .map((g) => `${label(g)}${g.home ? "vs" : "at"} ${g.opponent}${result(g)}`);
    assert.deepEqual(await recent.allTextContents(), expected);

    // The last game with its line score: both schools, runs matching the schedule's score.
    await lastGame.getByRole("heading", { name: `Last game · ${label(last)} · Final` }).waitFor();
    const lines = lastGame.locator("table.line-score tbody tr");
    await lines.first().waitFor();
    assert.equal(await lines.count(), 2);
    const box = (await invoke(bridge, "box_score", { gameId: last.id })).value;
    for (const [i, team] of box.teams.entries()) {
      const cells = await lines.nth(i).locator("td").allTextContents();
      assert.equal(await lines.nth(i).locator("th").textContent(), team.school);
      assert.deepEqual(cells.slice(-3), [String(team.runs), String(team.hits), String(team.errors)]);
    }
    const ours = box.teams.find((t) => t.program_id === program.id);
    assert.equal(ours.runs, last.runs_for);
    await lastGame.getByText("Star", { exact: true }).waitFor();

    // The conference table with the user's row marked and the same record.
    const table = page.getByRole("region", { name: "Conference" });
    await table.getByRole("heading", { name: conference.name }).waitFor();
    const mine = table.locator("tr.mine");
    assert.equal(await mine.count(), 1);
    assert.match(await mine.textContent(), new RegExp(`${program.school}${row.conf_w}-${row.conf_l}.*${row.w}-${row.l}$`));

    // The team leaders as the backend answers them: each category Home shows with its leader, or a
    // dash where the week gave it none.
    const leaders = await invoke(bridge, "leaders", { span: { kind: "season", year: 2027 }, scope: { kind: "program", id: program.id } });
    assert.equal(leaders.ok, true, String(leaders.value));
    const block = page.getByRole("region", { name: "Team leaders" });
    await block.locator(".home-leaders").waitFor();
    const labels = await block.locator(".home-leaders .label").allTextContents();
    const groups = { AVG: "batting", HR: "batting", RBI: "batting", ERA: "pitching", SO: "pitching", SV: "pitching" };
    assert.deepEqual(labels, Object.keys(groups));
    for (const stat of labels) {
      const category = leaders.value[groups[stat]].find((c) => c.stat.toUpperCase() === stat);
      assert.ok(category, `the leaders answer has ${stat}`);
      const item = block.locator("li").filter({ has: page.locator(".label", { hasText: new RegExp(`^${stat}$`) }) });
      const top = category.rows[0];
      if (top) await item.getByRole("button", { name: top.name, exact: true }).waitFor();
      else assert.equal(await item.locator(".faint").textContent(), "\u2014");
    }
    await shot(page, "home-week-1");
    await page.setViewportSize({ width: 1024, height: 680 });
    await shot(page, "home-week-1-1024");
    await page.setViewportSize({ width: 1400, height: 900 });

    // A recent result opens the box score beside the page; a second click closes it.
    await recent.first().click();
    const panel = page.getByRole("region", { name: "Box score" });
    await panel.locator("table.line-score").waitFor();
    await shot(page, "home-box-score");
    await recent.first().click();
    await panel.waitFor({ state: "detached" });
  } finally {
    await page.close();
    bridge.stop();
  }
});
