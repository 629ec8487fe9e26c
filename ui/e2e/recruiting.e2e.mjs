// Recruiting against the real backend: a new save's year played through the commands to roster
// turnover, a player cut, Start Recruiting; the primer, the board's filters, a favourite, a scout
// and two pitches (card by card, then Auto-pitch); the staff's week; End Week to Signing Day; one
// lead signed and one passed, the results, Auto-Sign Rest; the Class Rankings and the Roster's map.
// Its own bridge and data folder.
import assert from "node:assert/strict";
import { openNewSave, playToRosterTurnover, shot, step, toastShown } from "./harness.mjs";
import { spillingTiles } from "./layout.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const SIZES = [
  [1400, 900],
  [1024, 680],
];

const tileValue = (page, label) => page.locator(".tile", { has: page.locator(".label", { hasText: new RegExp(`^${label}$`) }) }).locator(".value");

// Plays one pitch in the open dialog: the safest card while one is safe, else banks; then Done.
async function playPitch(page) {
  const dialog = page.getByRole("dialog", { name: /^Pitch to / });
  await dialog.waitFor();
  for (let i = 0; i < 12; i++) {
    if (await dialog.getByRole("button", { name: /^Done/ }).isVisible()) break;
    const safe = dialog.locator("tr.pitch-card.safe button");
    if ((await safe.count()) > 0 && i < 6) await safe.first().click();
    else await dialog.getByRole("button", { name: /^(Bank \+\d+|End Pitch)/ }).click();
    await page.waitForFunction(() => !document.querySelector(".pitch-dialog button[aria-busy='true']"));
  }
  await dialog.getByRole("button", { name: /^Done/ }).waitFor();
  return dialog;
}

test("recruiting: board, scouting and pitches, the staff's week, Signing Day, Class Rankings and the map", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Recruiting");
  try {
    await playToRosterTurnover(bridge);
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();

    // Cut Players: the weakest returning player goes; then Start Recruiting.
    await page.getByRole("heading", { name: "Departing Players", level: 1 }).waitFor();
    await page.getByRole("button", { name: "Continue to Cut Players" }).click();
    await page.getByRole("heading", { name: "Cut Players", level: 1 }).waitFor();
    const roster = (await step(bridge, "roster", { programId: program.id })).players.filter((p) => p.class !== "SR");
    const weakest = [...roster].sort((a, b) => a.ovr - b.ovr || a.id - b.id)[0];
    const name = `${weakest.first_name} ${weakest.last_name}`;
    const card = page.getByRole("region", { name: "Player card" });
    await page.getByRole("table", { name: "Cut Players" }).locator("tbody tr", { hasText: name }).click();
    await card.getByRole("heading", { level: 2, name }).waitFor();
    await card.getByRole("button", { name: "Cut Player" }).click();
    await card.getByRole("button", { name: `Cut ${name}` }).click();
    await toastShown(page, `Released ${name}`);
    await page.getByRole("button", { name: "Start Recruiting" }).click();

    // Week 1: the primer opens by itself and closes for good.
    const primer = page.getByRole("dialog", { name: /^How Signing Day works/ });
    await primer.waitFor();
    for (let i = 0; i < 4; i++) await primer.getByRole("button", { name: "Next" }).click();
    await primer.getByRole("button", { name: "Start Recruiting" }).click();
    await primer.waitFor({ state: "detached" });
    assert.equal(await page.evaluate(() => localStorage.getItem("signing-primer-seen")), "1");

    // The board: all unsigned recruits, then a filter and a favourite.
    await page.getByRole("heading", { name: "Recruiting", level: 1 }).waitFor();
    const table = page.getByRole("table", { name: "Recruits" });
    await table.locator("tbody tr").first().waitFor();
    const board = await step(bridge, "recruits");
    const unsigned = board.filter((r) => r.signed_with === null).length;
    await page.getByText(unsigned > 400 ? `Top 400 of ${unsigned.toLocaleString("en-US")}` : `${unsigned} recruits`).waitFor();
    await page.getByRole("button", { name: "Stars", exact: true }).click();
    await page.getByRole("option", { name: "5\u2605" }).click();
    const fives = board.filter((r) => r.signed_with === null && r.stars === 5).length;
    await page.getByText(`${fives} recruits`).waitFor();
    await page.getByRole("button", { name: "Clear" }).click();
    const panel = page.getByRole("region", { name: "Recruit" });
    await panel.getByText(/^Bats \/ Throws: /).waitFor();
    await table.locator("tbody tr").first().getByRole("button", { name: "Add to favorites" }).click();
    await table.locator("tbody tr").first().getByRole("button", { name: "Remove from favorites" }).waitFor();
    assert.ok((await step(bridge, "recruits")).some((r) => r.favorite));

    // Scout the selected recruit: the receipt and the revealed range.
    const scout = panel.getByRole("button", { name: "Scout (S)" });
    if (await scout.isVisible()) {
      await scout.click();
      await panel.getByText("Scouted").waitFor();
      await panel.getByText(/scoutings left$/).waitFor();
      await table.locator("tbody tr .reveal").first().waitFor();
      // The scouted ranges read whole in their tiles, also in the smallest window's narrower panel.
      await panel.locator(".range-tiles").waitFor();
      for (const [width, height] of SIZES) {
        await page.setViewportSize({ width, height });
        await page.waitForTimeout(250);
        assert.deepEqual(await spillingTiles(panel.locator(".range-tiles")), [], `${width}×${height}`);
      }
      await shot(page, "recruiting-scouted-1024");
      await page.setViewportSize({ width: 1400, height: 900 });
    }
    await shot(page, "recruiting-board");

    // A pitch card by card to its close, with the receipt on the panel.
    await panel.getByRole("button", { name: /^1\. / }).click();
    const dialog = page.getByRole("dialog", { name: /^Pitch to / });
    await dialog.waitFor();
    await shot(page, "recruiting-pitch");
    await playPitch(page);
    await dialog.getByRole("button", { name: /^Done/ }).click();
    await panel.getByText(/^Pitch · /).waitFor();
    await panel.getByText("Pitched this week").waitFor();

    // Another recruit with Auto-pitch on: the dialog opens finished.
    await table
      .locator("tbody tr", { hasNot: page.locator(".flag") })
      .nth(1)
      .click();
    await panel.getByRole("switch", { name: "Auto-pitch" }).click();
    await panel.getByRole("button", { name: /^1\. / }).click();
    await dialog.getByRole("button", { name: /^Done/ }).waitFor();
    await dialog.getByRole("button", { name: /^Done/ }).click();
    assert.equal(await page.evaluate(() => localStorage.getItem("autoPitch")), "1");

    // The staff finishes the week.
    await page.getByRole("button", { name: "CPU Finish Week" }).click();
    const results = page.getByRole("dialog", { name: "Week results" });
    await results.waitFor();
    await shot(page, "recruiting-week-results");
    await results.getByRole("button", { name: "Done" }).click();

    // End Week 1 to 4: Signing Day.
    for (let week = 1; week <= 4; week++) {
      await page.getByRole("button", { name: `End Week ${week}` }).click();
      if (week < 4) await page.getByRole("button", { name: `End Week ${week + 1}` }).waitFor();
    }
    await page.getByRole("heading", { name: "Signing Day", level: 1 }).waitFor();
    const wave = page.getByRole("region", { name: "Signing wave" });
    await wave.waitFor();
    await shot(page, "recruiting-signing-day");

    // Sign one lead and pass another when there are two; else run the wave as it stands.
    const switches = wave.getByRole("switch");
    const leads = await switches.count();
    if (leads >= 2) {
      if ((await switches.nth(0).getAttribute("aria-checked")) !== "true") await switches.nth(0).click();
      if ((await switches.nth(1).getAttribute("aria-checked")) === "true") await switches.nth(1).click();
    }
    await wave.locator(".wave-foot button").click();
    const report = page.getByRole("dialog", { name: "Signing results" });
    await report.waitFor();
    await page.keyboard.press("Space");
    await shot(page, "recruiting-signing-results");
    await report.locator(".dialog-foot button").click();

    // The staff signs the rest.
    const gameNow = await step(bridge, "game_state");
    if (gameNow.recruiting_week === 5) {
      await page.getByRole("button", { name: "Auto-Sign Rest" }).click();
      await page.getByRole("button", { name: "Staff Signs the Rest" }).click();
      await report.getByRole("heading", { name: "Signing Complete" }).waitFor();
      await report.getByRole("button", { name: "Done" }).click();
      await report.waitFor({ state: "detached" });
    }
    await page.getByRole("heading", { name: "Recruiting", level: 1 }).waitFor();
    const after = await step(bridge, "recruiting_state");
    assert.equal(after.week, 6);

    // Week 6: each "Signed <school>" cell keeps to its row, on one line with the whole as its
    // tooltip, at the default and the smallest window.
    const chips = page.getByRole("table", { name: "Recruits" }).locator(".signed-chip");
    await chips.first().waitFor();
    for (const [width, height] of SIZES) {
      await page.setViewportSize({ width, height });
      await page.waitForTimeout(250);
      const spilled = await chips.evaluateAll((all) =>
        all
          .filter((chip) => {
            const box = chip.getBoundingClientRect();
            const row = chip.closest("tr").getBoundingClientRect();
            return box.height > 26 || box.top < row.top || box.bottom > row.bottom || chip.title !== chip.textContent;
          })
          .map((chip) => chip.textContent),
      );
      assert.deepEqual(spilled, [], `${width}×${height}`);
      await shot(page, `recruiting-week-6-${width}`);
    }
    await page.setViewportSize({ width: 1400, height: 900 });

    // Class Rankings: the user's class.
    await step(bridge, "advance");
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByRole("heading", { name: "Class Rankings", level: 1 }).waitFor();
    const classes = await step(bridge, "class_rankings");
    const mine = classes.find((c) => c.program_id === program.id);
    if (mine.signees > 0) {
      await page.getByRole("region", { name: "Your class" }).waitFor();
      assert.equal(await page.getByRole("table", { name: "Every class" }).locator("tbody tr").count(), classes.length);
    }
    await shot(page, "recruiting-class-rankings");

    // The Roster's map shows the signees.
    await page.getByRole("button", { name: "Roster" }).first().click();
    await page.getByRole("button", { name: "Map" }).click();
    await page.getByRole("img", { name: "Hometown map" }).waitFor();
    const map = await step(bridge, "hometown_map", { programId: program.id });
    const current = map.players.filter((p) => p.current);
    assert.equal(await tileValue(page, "Players").textContent(), String(current.length));
    assert.ok(current.some((p) => p.first_year === null));
    await shot(page, "recruiting-map");
  } finally {
    await page.close();
    bridge.stop();
  }
});
