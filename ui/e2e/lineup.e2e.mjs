// The Lineup screen against the real backend, a week into the season: the batting order reordered
// by dragging and by keys, two positions swapped, a rest line and a rotation change, the card
// saved and still there after a reload, and a refused card shown in the backend's words.
import assert from "node:assert/strict";
import { invoke, openNewSave, shot, startSeason, toastShown } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

// The names down the batting order, as the page shows them.
function shownOrder(page) {
  return page.getByRole("table", { name: "Batting order" }).locator("tbody tr td:nth-child(3) .link").allTextContents();
}

async function openLineup(page) {
  await page.locator(".sidebar").getByRole("button", { name: "Lineup", exact: true }).click();
  await page.getByRole("table", { name: "Batting order" }).locator("tbody tr").first().waitFor();
}

const lastName = (name) => name.slice(name.indexOf(" ") + 1);

// A reloaded page starts at the main menu: back into the save's shell.
async function reloadIntoSave(page) {
  await page.reload();
  await page.getByRole("button", { name: "Continue" }).click();
  await page.getByTestId("header-line").waitFor();
}

test("the lineup card: reorder, swap, rest line, rotation, save, reload and a refusal", async (env) => {
  const { bridge, page } = await openNewSave(env, "Lineup Card");
  try {
    await startSeason(page);
    const week = await invoke(bridge, "sim", { scope: "week" });
    assert.equal(week.ok, true, String(week.value));
    // The page learns of the simulated week from a fresh start.
    await reloadIntoSave(page);

    const before = (await invoke(bridge, "lineup")).value;
    const names = new Map(before.hitters.map((h) => [h.player_id, h.name]));
    const pitcherNames = new Map(before.pitchers.map((p) => [p.player_id, p.name]));
    const order = before.card.order.map((s) => ({ ...s }));
    const namesOf = (slots) => slots.map((s) => names.get(s.player_id));

    await openLineup(page);
    assert.deepEqual(await shownOrder(page), namesOf(order));
    assert.equal(await page.getByTestId("lineup-state").textContent(), before.custom ? "Your lineup" : "Staff lineup");
    await shot(page, "lineup-batting-order");

    // Dragging the leadoff hitter onto the top half of the fourth row puts him third.
    const rows = page.getByRole("table", { name: "Batting order" }).locator("tbody tr");
    await rows.nth(0).dragTo(rows.nth(3), { sourcePosition: { x: 12, y: 10 }, targetPosition: { x: 12, y: 4 } });
    order.splice(2, 0, order.splice(0, 1)[0]);
    assert.deepEqual(await shownOrder(page), namesOf(order));
    assert.equal(await page.getByTestId("lineup-state").textContent(), "Unsaved changes");

    // Keys: the selection moves with the arrows, and Alt moves the selected hitter.
    await rows.nth(5).click({ position: { x: 12, y: 10 } });
    await page.keyboard.press("ArrowDown");
    await page.keyboard.press("Alt+ArrowUp");
    await page.keyboard.press("Alt+ArrowUp");
    order.splice(4, 0, order.splice(6, 1)[0]);
    assert.deepEqual(await shownOrder(page), namesOf(order));
    assert.equal(await rows.nth(4).getAttribute("aria-selected"), "true");

    // Swapping positions: the fifth hitter takes the position of the first, who takes his.
    const a = order[4];
    const b = order[0];
    const panel = page.getByRole("region", { name: "Slot" });
    // Two hitters can share a last name: the button is the one for the first hitter's position.
    await panel
      .getByTitle(`${lastName(names.get(b.player_id))} moves to ${a.position}`)
      .filter({ has: page.locator(".pos").getByText(b.position, { exact: true }) })
      .click();
    [a.position, b.position] = [b.position, a.position];
    await page.getByRole("button", { name: `${a.position}: ${names.get(a.player_id)}, batting 5th` }).waitFor();
    await page.getByRole("button", { name: `${b.position}: ${names.get(b.player_id)}, batting 1st` }).waitFor();
    await shot(page, "lineup-edited");

    // The depth chart: the first bench hitter backs up the catcher, who rests below 85%.
    await page.getByRole("button", { name: "Depth Chart" }).click();
    await page.getByRole("button", { name: /^Catcher:/ }).click();
    const bench = page.getByRole("region", { name: "Depth bench" });
    const firstBench = bench.locator(".lu-pick").first();
    const backupName = (await firstBench.locator(".who").evaluate((el) => el.firstChild.textContent)).trim();
    await firstBench.click();
    const backupId = before.hitters.find((h) => h.name === backupName).player_id;
    const slider = page.getByRole("slider", { name: "Rest below" });
    await slider.focus();
    await page.keyboard.press("End");
    for (let i = 0; i < 15; i++) await page.keyboard.press("ArrowLeft");
    await page.locator(".slider .num", { hasText: "85%" }).waitFor();
    await page.getByRole("button", { name: `Catcher: ${names.get(order.find((s) => s.position === "C").player_id)}, backup ${backupName}` }).waitFor();
    await shot(page, "lineup-depth-chart");

    // The pitching staff: the closer starts on Friday and the Friday starter closes.
    await page.getByRole("button", { name: "Pitching Staff" }).click();
    const friday = before.card.rotation[0];
    const closer = before.card.closer;
    assert.notEqual(closer, null);
    await page
      .getByRole("region", { name: "Role" })
      .locator(".lu-pick", { hasText: pitcherNames.get(closer) })
      .click();
    await page
      .getByRole("region", { name: "Role" })
      .getByRole("heading", { level: 2, name: pitcherNames.get(closer) })
      .waitFor();
    await shot(page, "lineup-pitching-staff");

    // Saving stores the card as edited.
    await page.getByRole("button", { name: "Save Lineup" }).click();
    await toastShown(page, "Lineup saved");
    await page.getByTestId("lineup-state").filter({ hasText: "Your lineup" }).waitFor();
    const stored = (await invoke(bridge, "lineup")).value;
    assert.equal(stored.custom, true);
    assert.deepEqual(stored.card.order, order);
    assert.deepEqual(stored.card.rotation, [closer, ...before.card.rotation.slice(1)]);
    assert.equal(stored.card.closer, friday);
    const catcher = stored.card.depth.find((d) => d.position === "C");
    assert.deepEqual(catcher, { position: "C", backup: backupId, rest_below: 85 });

    // After a reload the saved card is what the screen shows.
    await reloadIntoSave(page);
    await openLineup(page);
    assert.equal(await page.getByTestId("lineup-state").textContent(), "Your lineup");
    assert.deepEqual(await shownOrder(page), namesOf(order));
    await page.getByRole("button", { name: "Depth Chart" }).click();
    await page.getByRole("button", { name: /^Catcher:/ }).click();
    await page.locator(".slider .num", { hasText: "85%" }).waitFor();
    await page.getByRole("button", { name: "Pitching Staff" }).click();
    await page
      .getByRole("region", { name: "Role" })
      .getByRole("heading", { level: 2, name: pitcherNames.get(closer) })
      .waitFor();
    await shot(page, "lineup-reloaded");

    // Restoring the staff's card throws the user's away.
    await page.getByRole("button", { name: "Restore Staff Card" }).click();
    await page.getByRole("button", { name: "Discard Your Card" }).click();
    await page.getByTestId("lineup-state").filter({ hasText: "Staff lineup" }).waitFor();
    const restored = (await invoke(bridge, "lineup")).value;
    assert.equal(restored.custom, false);
    assert.deepEqual(restored.card, restored.auto);
    await page.getByRole("button", { name: "Batting Order" }).click();
    assert.deepEqual(await shownOrder(page), namesOf(restored.card.order));

    // With the save closed behind the page's back, the refusal shows in the backend's words and the
    // edit stays.
    await page.getByRole("button", { name: `Move ${names.get(restored.card.order[0].player_id)} down` }).click();
    assert.equal((await invoke(bridge, "close_save")).ok, true);
    const refused = await invoke(bridge, "save_lineup", { card: restored.card });
    assert.equal(refused.ok, false);
    await page.getByRole("button", { name: "Save Lineup" }).click();
    const alert = page.locator(".lineup-bar p.error");
    await alert.waitFor();
    assert.equal(await alert.textContent(), refused.value);
    assert.equal(await page.getByTestId("lineup-state").textContent(), "Unsaved changes");
    await shot(page, "lineup-refused");
  } finally {
    await page.close();
    bridge.stop();
  }
});
