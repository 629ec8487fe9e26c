// The season screens against the real backend: the standings after a simulated week, then the whole
// regular season and postseason simulated from the phase actions and every bracket on the
// Postseason screen through the national champion. Its own bridge and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, startSeason } from "./harness.mjs";
import { cutNamesWithoutTitle, tableMisfit } from "./layout.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

// A whole season or postseason simulated on a busy machine.
const LONG = 600_000;

// Closes the notices so that they do not cover what a screenshot keeps.
async function dismissToasts(page) {
  const close = page.locator(".toast").getByRole("button", { name: "Dismiss" });
  while ((await close.count()) > 0)
    await close
      .first()
      .click({ timeout: 2000 })
      .catch(() => {});
}

test("the standings after a week, and the postseason brackets through the champion", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Season Screens");
  try {
    const header = page.getByTestId("header-line");
    await startSeason(page);
    const week1 = page.getByRole("button", { name: "Sim Week 1" });

    // The standings before any game: the user's conference, his row, the odds' refusal in place.
    await page.locator(".sidebar").getByRole("button", { name: "Standings" }).click();
    await page.getByRole("heading", { name: "Standings", level: 1 }).waitFor();
    const standings = (await invoke(bridge, "standings")).value;
    const conference = standings.find((c) => c.rows.some((r) => r.program_id === program.id));
    const table = page.getByRole("table", { name: `${conference.name} standings` });
    await table.waitFor();
    const odds = await invoke(bridge, "standings_odds");
    if (!odds.ok) await page.locator("main p.error", { hasText: odds.value }).waitFor();
    assert.equal(await table.locator("tbody tr").count(), conference.rows.length);
    const myRow = table.locator("tbody tr", { hasText: program.school }).first();
    const overall = myRow.locator("td").nth(5);
    assert.equal(await overall.textContent(), "0-0");
    await shot(page, "season-standings-before");

    // A week from the phase actions: the records change in place.
    await week1.click();
    await page.getByRole("button", { name: "Sim Week 2" }).waitFor({ timeout: LONG });
    const after = (await invoke(bridge, "standings")).value.find((c) => c.conference_id === conference.conference_id);
    const mine = after.rows.find((r) => r.program_id === program.id);
    assert.ok(mine.w + mine.l > 0, "the user's program played in the first week");
    await table
      .locator("tbody tr", { hasText: program.school })
      .locator("td")
      .nth(5)
      .filter({ hasText: `${mine.w}-${mine.l}` })
      .waitFor();
    const shownRecords = await table.locator("tbody tr").evaluateAll((rows) => rows.map((r) => r.querySelectorAll("td")[5].textContent));
    assert.deepEqual(
      shownRecords,
      after.rows.map((r) => `${r.w}-${r.l}`),
    );
    await page
      .getByRole("region", { name: "Team standing" })
      .getByText(`${mine.conf_w}-${mine.conf_l} conf · ${mine.w}-${mine.l} overall`, { exact: false })
      .waitFor();
    await dismissToasts(page);
    await shot(page, "season-standings-week1");

    // At the window's smallest size the table fits its screen: one line per school, a cut name
    // with its full text as the tooltip.
    await page.setViewportSize({ width: 1024, height: 680 });
    await page.waitForFunction(() => document.querySelector("main .table-wrap.narrow-2") !== null);
    assert.deepEqual(await tableMisfit(table, 40), []);
    await shot(page, "season-standings-1024");
    assert.deepEqual((await cutNamesWithoutTitle(table)).wrong, []);
    await page.setViewportSize({ width: 1400, height: 900 });

    // The rest of the regular season, then the postseason, from the phase actions.
    await page.getByRole("button", { name: "Sim to End" }).click();
    await page.getByRole("button", { name: "Sim Rest of Season" }).click();
    await page.getByRole("button", { name: "Start Postseason" }).click({ timeout: LONG });
    await page.getByRole("heading", { name: "Postseason", level: 1 }).waitFor({ timeout: LONG });
    await header.filter({ hasText: /Postseason/ }).waitFor();
    await shot(page, "season-postseason-start");
    await page.getByRole("button", { name: "Sim to End" }).click();
    await page.getByRole("button", { name: "Sim Rest of Postseason" }).click();
    await page.getByRole("button", { name: "Season Review" }).waitFor({ timeout: LONG });

    // Every bracket, each in its stage's tab, and the champion in the band and the tree.
    const brackets = (await invoke(bridge, "brackets")).value;
    const final = brackets.find((b) => b.stage === "final");
    assert.ok(final && final.champion_id !== null, "the final has a champion");
    const champion = final.teams.find((t) => t.program_id === final.champion_id);
    const band = page.getByRole("region", { name: "National Champion" });
    await band.getByText(champion.school).waitFor();
    await dismissToasts(page);
    await shot(page, "season-postseason-champion");

    const section = page.getByRole("region", { name: "Brackets" });
    const stage = section.getByRole("group", { name: "Stage" });
    const tab = (label) => stage.locator("button[aria-pressed]", { hasText: label });
    const field = await tab(/^Field of/).textContent();
    await tab(field).click();
    const tree = section.getByRole("group", { name: field });
    await tree.locator(".field-column.final .field-slot", { hasText: champion.school }).waitFor();
    const national = brackets.filter((b) => b.stage !== "conference");
    assert.equal(await tree.locator("button.field-slot").count(), national.length);
    await tree.scrollIntoViewIfNeeded();
    await shot(page, "season-postseason-field");

    const { naming } = (await invoke(bridge, "game_state")).value;
    const tabs = { conference: "Conf Tourneys", regional: "Regionals", super: "Supers", cws: naming.series_short };
    for (const [key, label] of Object.entries(tabs)) {
      const of = brackets.filter((b) => (key === "cws" ? b.stage === "cws" || b.stage === "final" : b.stage === key));
      if (of.length === 0) continue;
      await tab(label).click();
      if (key === "cws") {
        const names = await section.locator(".bracket-block h3").evaluateAll((hs) => hs.map((h) => h.firstChild.textContent));
        assert.deepEqual(
          names,
          [final, ...of.filter((b) => b.stage === "cws").sort((a, b) => a.number - b.number)].map((b) => b.name),
        );
      } else {
        const names = await section.locator(".bracket-row .bracket-toggle strong").allTextContents();
        assert.deepEqual(
          names,
          [...of].sort((a, b) => a.number - b.number || a.id - b.id).map((b) => b.name),
          key,
        );
        const states = await section.locator(".bracket-row .bracket-state").allTextContents();
        assert.deepEqual(
          states,
          of.map(() => "Final"),
          `${key} brackets decided`,
        );
      }
      await section.scrollIntoViewIfNeeded();
      await shot(page, `season-postseason-${key}`);
    }

    // The user's run names his last bracket's outcome.
    await page.getByRole("region", { name: "Your run" }).scrollIntoViewIfNeeded();
    const status = await page.locator(".run-status").textContent();
    assert.match(status, final.champion_id === program.id ? /^National Champions$/ : /^(Eliminated — .+|Missed the Field)$/);
    await shot(page, "season-postseason-run");

    // A finished game of the user's bracket opens its box score beside the page.
    await page.getByRole("region", { name: "Your run" }).locator("button.score-box").first().click();
    await page.getByRole("region", { name: "Box score" }).getByRole("table").first().waitFor();
    await shot(page, "season-postseason-box-score");
  } finally {
    await page.close();
    bridge.stop();
  }
});
