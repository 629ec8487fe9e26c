// The Season Preview against the real backend: a new save's preseason screen (poll, odds as betting
// lines, the win-total curve and its reading, units, "Edit" to the Lineup), the Rankings' frozen
// poll, then after a simulated week the Standings with their current and opening odds. Its own
// bridge and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, startSeason, step } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const LINE = /^(\u2212\d+|\+\d+|EVEN|OTB)$/;

function ordinal(n) {
  const lastTwo = n % 100;
  if (lastTwo >= 11 && lastTwo <= 13) return `${n}th`;
  return `${n}${["th", "st", "nd", "rd"][n % 10] ?? "th"}`;
}

test("season preview: odds as lines, the win curve, units and Edit; the poll; the standings odds", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Preview Road");
  try {
    const preview = await step(bridge, "season_preview");
    assert.equal(preview.school, program.school);
    await page.getByRole("heading", { name: "Season Preview", level: 1 }).waitFor();
    const hero = page.getByRole("region", { name: "Outlook", exact: true });
    await hero.waitFor();
    const pollText = preview.poll_rank !== null && preview.poll_rank <= 25 ? `No. ${preview.poll_rank}` : "NR";
    assert.equal(await hero.locator(".poll strong").textContent(), pollText);
    assert.match(await hero.textContent(), new RegExp(`Picked ${ordinal(preview.conf_poll_rank)} of ${preview.conf_size} in the`));

    // Every odds line reads as a betting line; the field's is a favourite's exactly when the
    // projection makes the field more likely than not by a clear margin.
    const odds = page.getByRole("region", { name: "Odds" });
    await odds.locator(".sp-line").first().waitFor();
    const lines = await odds.locator(".sp-line").allTextContents();
    assert.ok(lines.length >= 5, lines.join(","));
    for (const line of lines) assert.match(line, LINE);
    const field = await odds.locator("div", { hasText: "National Tournament" }).locator(".sp-line").textContent();
    if (preview.projection.field > 0.52) assert.match(field, /^\u2212/);
    if (preview.projection.field < 0.5) assert.match(field, /^(\+|OTB)/);

    // The win curve's reading, and the line on a total when pointed at.
    const reading = page.getByTestId("win-reading");
    assert.equal(await reading.locator("strong").textContent(), `${Math.round(preview.projection.wins)} wins`);
    assert.match(await reading.textContent(), /projected · likely \d+–\d+/);
    const plot = page.getByRole("figure", { name: "Win total" }).locator("svg");
    await shot(page, "preview-season");
    await plot.scrollIntoViewIfNeeded();
    const box = await plot.boundingBox();
    await plot.hover({ position: { x: box.width * 0.75, y: box.height / 2 } });
    await reading.getByText(/^\d+\+ wins$/).waitFor();
    assert.match(await reading.locator(".num").last().textContent(), LINE);
    await page.mouse.move(0, 0);

    // The units with their national ranks.
    const units = page.getByRole("region", { name: "Units" });
    for (const unit of preview.units) {
      const item = units.locator("li", { hasText: unit.label });
      assert.match(await item.textContent(), new RegExp(`${ordinal(unit.national)} nationally`));
    }
    const lineup = page.getByRole("region", { name: "Opening Day lineup" });
    assert.equal(await lineup.locator("li").count(), preview.lineup.length);
    await page.getByRole("region", { name: "Schedule", exact: true }).scrollIntoViewIfNeeded();
    await shot(page, "preview-season-lower");

    // "Edit" switches to the Lineup.
    await lineup.getByRole("button", { name: "Edit" }).click();
    await page.getByRole("heading", { name: "Lineup", level: 1 }).waitFor();

    // The Rankings show the frozen poll.
    const poll = await step(bridge, "preseason_poll", { year: null });
    assert.ok(poll.length > 0);
    await page.locator(".sidebar").getByRole("button", { name: "Rankings" }).click();
    const pollTable = page.getByRole("table", { name: "Preseason poll" });
    await pollTable.waitFor();
    assert.match(await pollTable.locator("tbody tr").first().textContent(), new RegExp(poll[0].school.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")));
    await shot(page, "preview-rankings-poll");

    // A week into the season the Standings show the current line with the opening one beside it.
    await startSeason(page);
    await step(bridge, "sim", { scope: "week" });
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByTestId("header-line").waitFor();
    await page.locator(".sidebar").getByRole("button", { name: "Standings" }).click();
    await page.getByRole("heading", { name: "Standings", level: 1 }).waitFor();
    const answer = await invoke(bridge, "standings_odds");
    assert.equal(answer.ok, true, JSON.stringify(answer.value));
    const mine = answer.value.find((r) => r.program_id === program.id);
    assert.ok(mine.opening, "the opening line is stored once the season has begun");
    const panel = page.getByRole("region", { name: "Team standing" });
    await panel.getByRole("columnheader", { name: "Opening Day" }).waitFor();
    const title = panel.getByRole("row", { name: /^Conference title/ });
    const pct = (p) => (p <= 0 ? "\u2014" : p >= 1 ? "100%" : p < 0.005 ? "<1%" : p > 0.995 ? ">99%" : `${Math.round(p * 100)}%`);
    assert.equal(await title.locator("td").first().textContent(), pct(mine.now.conf_title));
    assert.equal(await title.locator("td").nth(1).textContent(), pct(mine.opening.conf_title));
    await shot(page, "preview-standings-odds");
  } finally {
    await page.close();
    bridge.stop();
  }
});
