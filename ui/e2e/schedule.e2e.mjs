// The Schedule and Rankings screens against the real backend: the preseason series view and its
// schedule, a game marked to manage, a week simulated from the phase actions, then the scores with
// the running record and the rankings after the week. Its own bridge and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, startSeason } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const finished = (g) => g.runs_for !== null && g.runs_against !== null;

// The rows the schedule table should show for the backend's schedule: result and running record.
function expectedRows(schedule) {
  let w = 0;
  let l = 0;
  return schedule.map((g) => {
    if (!finished(g)) return { id: g.id, result: "", record: "" };
    const won = g.runs_for > g.runs_against;
    if (won) w += 1;
    else l += 1;
    return { id: g.id, result: `${won ? "W" : "L"} ${g.runs_for}-${g.runs_against}`, record: `${w}-${l}` };
  });
}

async function tableRows(page) {
  const rows = page.getByRole("table", { name: "Schedule" }).locator("tbody tr");
  await rows.first().waitFor();
  return rows.evaluateAll((trs) => trs.map((tr) => [...tr.querySelectorAll("td")].map((td) => td.textContent)));
}

test("the schedule and rankings screens: a game marked to manage, a simulated week's scores and the rankings after it", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Schedule Screens");
  try {
    const sidebar = page.locator(".sidebar");

    // The preseason opens the series view; while the slate command is not there its answer shows in place.
    await sidebar.getByRole("button", { name: "Schedule" }).click();
    await page.getByRole("heading", { name: "Schedule", level: 1 }).waitFor();
    const slate = await invoke(bridge, "swap_slate");
    if (slate.ok) {
      await page.getByRole("table", { name: "Series" }).waitFor();
    } else {
      await page.locator("main p.error", { hasText: slate.value }).waitFor();
      assert.equal(await page.locator("main p.error").textContent(), slate.value);
    }
    await shot(page, "schedule-preseason-series");

    // The Games view lists the whole schedule, nothing played yet.
    await page.getByRole("button", { name: "Games" }).click();
    let schedule = (await invoke(bridge, "schedule", { programId: program.id })).value;
    assert.ok(schedule.length > 0);
    let rows = await tableRows(page);
    assert.equal(rows.length, schedule.length);
    await page.locator(".detail", { hasText: "No games played" }).waitFor();

    // Mark a game of the third week to manage: it stays marked when the screen is read again.
    const marked = schedule.find((g) => g.stage === "regular" && g.week === 3);
    const box = page
      .getByRole("table", { name: "Schedule" })
      .locator("tbody tr")
      .nth(schedule.indexOf(marked))
      .getByRole("checkbox", { name: `Play ${marked.home ? "vs" : "at"} ${marked.opponent}` });
    // The box is checked only once the backend has answered, so wait for that rather than
    // expecting the click itself to change it.
    await box.click();
    await page.waitForFunction((el) => el.checked && !el.disabled, await box.elementHandle());
    assert.equal(await box.isChecked(), true);
    schedule = (await invoke(bridge, "schedule", { programId: program.id })).value;
    assert.equal(schedule.find((g) => g.id === marked.id).managed, true);
    await sidebar.getByRole("button", { name: "Home" }).click();
    await sidebar.getByRole("button", { name: "Schedule" }).click();
    await page.getByRole("button", { name: "Games" }).click();
    await page.getByRole("table", { name: "Schedule" }).locator("tbody tr").first().waitFor();
    assert.equal(await box.isChecked(), true);
    await shot(page, "schedule-preseason-games");

    // Start the season and sim its first week from the phase actions.
    await startSeason(page);
    await page.getByRole("button", { name: "Sim Week 1" }).click();
    await page.getByRole("button", { name: "Sim Week 2" }).waitFor();

    // The schedule shows the week's scores and the running record; the managed game is kept.
    await sidebar.getByRole("button", { name: "Schedule" }).click();
    schedule = (await invoke(bridge, "schedule", { programId: program.id })).value;
    const played = schedule.filter(finished);
    assert.ok(played.length > 0, "the first week played games of the user's program");
    const expected = expectedRows(schedule);
    await page
      .getByRole("table", { name: "Schedule" })
      .locator("tbody tr td", { hasText: expected.find((r) => r.result).result })
      .first()
      .waitFor();
    rows = await tableRows(page);
    assert.deepEqual(
      rows.map((cells) => [cells[3], cells[4]]),
      expected.map((r) => [r.result, r.record]),
    );
    assert.equal(schedule.find((g) => g.id === marked.id).managed, true);
    assert.equal(await box.isChecked(), true);
    const latest = played[played.length - 1];
    const banner = page.locator(".detail .score-banner");
    await banner.waitFor();
    const us = `${program.school} ${latest.runs_for}`;
    const them = `${latest.opponent} ${latest.runs_against}`;
    await page.locator(`.detail .score-banner[aria-label="${latest.home ? `${them}, ${us}` : `${us}, ${them}`}"]`).waitFor();
    await shot(page, "schedule-after-week");

    // Rankings after the week: the RPI top 25 in the backend's order, the poll's answer in place when it fails.
    await sidebar.getByRole("button", { name: "Rankings" }).click();
    await page.getByRole("heading", { name: "Rankings", level: 1 }).waitFor();
    const standings = (await invoke(bridge, "standings")).value;
    const ranked = standings
      .flatMap((c) => c.rows)
      .filter((r) => r.rpi_rank !== null && r.rpi_rank <= 25)
      .sort((a, b) => a.rpi_rank - b.rpi_rank);
    assert.ok(ranked.length > 0, "programs are ranked after the first week");
    const rpiRows = page.getByRole("table", { name: "RPI rankings" }).locator("tbody tr");
    await rpiRows.first().waitFor();
    assert.equal(await rpiRows.count(), ranked.length);
    const shown = await rpiRows.evaluateAll((trs) => trs.map((tr) => [...tr.querySelectorAll("td")].slice(0, 2).map((td) => td.textContent)));
    assert.deepEqual(
      shown,
      ranked.map((r) => [String(r.rpi_rank), r.school]),
    );
    const pollAnswer = await invoke(bridge, "preseason_poll", { year: null });
    if (!pollAnswer.ok) {
      assert.equal(await page.locator("main p.error").textContent(), pollAnswer.value);
    }
    await page.locator("main").getByRole("button", { name: "Rankings" }).click();
    const choices = await page.getByRole("option").allTextContents();
    assert.deepEqual(choices.slice(0, 2), ["RPI Top 25", "RPI, all programs"]);
    assert.equal(choices.length, pollAnswer.ok && pollAnswer.value.length > 0 ? 4 : 2);
    await page.getByRole("option", { name: "RPI, all programs" }).click();
    await page.getByRole("table", { name: "RPI rankings" }).locator("tbody tr").nth(ranked.length).waitFor();
    await shot(page, "rankings-after-week");
  } finally {
    await page.close();
    bridge.stop();
  }
});
