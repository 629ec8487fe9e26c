// The team screens against the real backend: the roster tables and the preseason position board,
// relisting a player and a refused relisting in the backend's words. Its own bridge and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, toastShown } from "./harness.mjs";
import { cutWholeNames, spillingTiles } from "./layout.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

test("the roster and positions screens: relisting a hitter in the preseason and a refusal", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Team Screens");
  try {
    // The roster: hitters first, with the best of them on the card.
    const roster = (await invoke(bridge, "roster", { programId: program.id })).value.players;
    const hitters = roster.filter((p) => p.position !== "SP" && p.position !== "RP");
    await page.locator(".sidebar").getByRole("button", { name: "Roster" }).click();
    await page.getByRole("heading", { name: "Roster", level: 1 }).waitFor();
    const rows = page.getByRole("table", { name: "Hitters" }).locator("tbody tr");
    await rows.first().waitFor();
    assert.equal(await rows.count(), hitters.length);
    const best = [...hitters].sort((a, b) => b.ovr - a.ovr || a.id - b.id)[0];
    const card = page.getByRole("region", { name: "Player card" });
    assert.equal(await card.getByRole("heading", { level: 2 }).textContent(), `${best.first_name} ${best.last_name}`);
    await shot(page, "roster");

    // At the window's smallest size every name and hometown reads whole on its line, the table
    // scrolling sideways in its own box for the rating columns (the screen never does), and every
    // rating of the card reads in full, also at the largest interface scale and for a pitcher.
    await page.setViewportSize({ width: 1024, height: 680 });
    const table = page.getByRole("table", { name: "Hitters" });
    await page.waitForFunction(() => document.querySelector(".table-wrap.narrow-2") !== null);
    assert.deepEqual(await cutWholeNames(table), []);
    assert.equal(await page.locator("main.screen").evaluate((el) => el.scrollWidth - el.clientWidth), 0);
    const tallest = await table.locator("tbody tr").evaluateAll((rows) => Math.max(...rows.map((r) => r.getBoundingClientRect().height)));
    assert.ok(tallest <= 48, `a row is ${tallest} px high`);
    await shot(page, "roster-card-1024");
    for (const label of ["IF Gl", "OF Gl", "Arm"]) assert.ok(await table.getByRole("columnheader", { name: label }).isVisible());
    assert.equal(await card.locator(".rating-tiles .tile").count(), 8);
    assert.deepEqual(await spillingTiles(card), []);
    await page.locator(".sidebar").getByRole("button", { name: "Larger" }).click();
    await page.locator(".sidebar").getByRole("button", { name: "Larger" }).click();
    assert.equal(await page.evaluate(() => localStorage.getItem("brenlow.uiScale")), "1.3");
    assert.deepEqual(await spillingTiles(card), []);
    await page.getByRole("button", { name: /^Pitchers/ }).click();
    await page.getByRole("table", { name: "Pitchers" }).waitFor();
    assert.equal(await card.locator(".rating-tiles .tile").count(), 5);
    assert.deepEqual(await spillingTiles(card), []);
    // At the largest scale too the names read whole: the table scrolls sideways instead.
    assert.deepEqual(await cutWholeNames(page.getByRole("table", { name: "Pitchers" })), []);
    await shot(page, "roster-pitcher-card-1024-largest-scale");
    await page.locator(".sidebar").getByRole("button", { name: "Smaller" }).click();
    await page.locator(".sidebar").getByRole("button", { name: "Smaller" }).click();
    await page.setViewportSize({ width: 1400, height: 900 });

    // Positions: move the first hitter of the board to another position, then back.
    await page.locator(".sidebar").getByRole("button", { name: "Positions" }).click();
    await page.getByText("No changes").waitFor();
    const board = (await invoke(bridge, "position_board")).value;
    const first = page.getByRole("table", { name: "Hitters" }).locator("tbody tr").first();
    await first.click();
    const name = (await first.locator("td").nth(1).textContent()).trim();
    const row = board.find((r) => r.name === name);
    const target = row.listed === "DH" ? "1B" : "DH";
    await page.locator(".detail .move-buttons button", { hasText: new RegExp(`^${target} `) }).click();
    await toastShown(page, `Moved to ${target}`);
    await page.getByText("1 moved").waitFor();
    const after = (await invoke(bridge, "position_board")).value.find((r) => r.id === row.id);
    assert.equal(after.listed, target);
    assert.equal(after.original, row.listed);
    await shot(page, "positions-moved");

    // With the save closed behind the page's back, the refusal shows in the backend's words.
    assert.equal((await invoke(bridge, "close_save")).ok, true);
    const refused = await invoke(bridge, "relist_player", { playerId: row.id, position: row.listed });
    assert.equal(refused.ok, false);
    await page
      .locator(".detail")
      .getByRole("button", { name: `Back to ${row.listed}` })
      .click();
    const alert = page.locator("main p.error");
    await alert.waitFor();
    assert.equal(await alert.textContent(), refused.value);
    await page.getByText("1 moved").waitFor();
  } finally {
    await page.close();
    bridge.stop();
  }
});
