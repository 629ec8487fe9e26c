// Training and Development against the real backend: a new save's preseason training pick (the
// toast with its gain, the badge going down, a refusal once the picks run out or the rating is
// done), then the save played by commands into the development phase and its Development screen.
// Its own bridge and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, playToRosterTurnover, shot, step } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const MINUS = "\u2212";

function badgeOf(page) {
  return page.locator(".nav-item", { hasText: "Training" }).locator(".badge");
}

test("training: a pick with its toast and the badge, a refusal, and the Development screen", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Training Road");
  try {
    const before = await step(bridge, "training");
    assert.ok(before.max >= 1, "a new program's staff brings training picks");
    assert.equal(before.used, 0);
    await badgeOf(page)
      .filter({ hasText: String(before.max) })
      .waitFor();

    // The first returning hitter is selected; train his first rating that counts.
    await page
      .getByRole("button", { name: /^Training/ })
      .first()
      .click();
    await page.getByRole("heading", { name: "Training", level: 1 }).waitFor();
    await page.getByText(`${before.max} of ${before.max} picks left`).waitFor();
    const card = page.getByRole("region", { name: "Player card" });
    const name = (await card.getByRole("heading", { level: 2 }).textContent()).trim();
    const buttons = card.getByRole("group", { name: "Train" }).getByRole("button");
    const label = (await buttons.first().getAttribute("title")).split(" \u00b7 ")[0];
    await buttons.first().click();
    await page.getByRole("button", { name: `Train ${label}` }).click();
    const toast = page.locator(".toast", { hasText: new RegExp(`^${label} [+${MINUS}]\\d+`) });
    await toast.waitFor();
    assert.match(await toast.textContent(), new RegExp(name));
    const after = await step(bridge, "training");
    assert.equal(after.used, 1);
    assert.equal(after.picks[0].rating, label);
    const gain = after.picks[0].gain;
    assert.match(await toast.locator(".toast-title").textContent(), new RegExp(`^${label} ${gain < 0 ? MINUS : "\\+"}${Math.abs(gain)}$`));
    // The row carries the pick, the button is done and the badge counts one pick fewer.
    await page
      .getByRole("table", { name: "Hitters" })
      .getByText(`${label} ${gain < 0 ? MINUS : "+"}${Math.abs(gain)}`)
      .waitFor();
    assert.equal(await buttons.first().isDisabled(), true);
    if (before.max > 1)
      await badgeOf(page)
        .filter({ hasText: String(before.max - 1) })
        .waitFor();
    await shot(page, "training-pick");

    // The same rating again is refused by the backend; the page never offers it.
    const again = await invoke(bridge, "train", { playerId: after.picks[0].player_id, rating: 0 });
    assert.equal(again.ok, false);
    assert.equal(again.value, "that rating has already been trained this preseason");

    // Spend the rest through the page's own button on other ratings until none is left, then the
    // button reads "No Picks Left".
    const rows = page.getByRole("table", { name: "Hitters" }).locator("tbody tr");
    let row = 0;
    for (let left = before.max - 1; left > 0; left--) {
      const open = card.getByRole("group", { name: "Train" }).locator("button:not([disabled])");
      while ((await open.count()) === 0) await rows.nth(++row).click();
      await open.first().click();
      await page.getByRole("button", { name: /^Train / }).click();
      await page.getByText(`${left - 1} of ${before.max} picks left`).waitFor();
    }
    await page.getByRole("button", { name: "No Picks Left" }).waitFor();
    const none = await invoke(bridge, "train", { playerId: after.picks[0].player_id, rating: 7 });
    assert.equal(none.ok, false);
    assert.match(none.value, /no training picks left|that rating has already been trained this preseason/);
    await shot(page, "training-no-picks");

    // The year played by commands to the development phase.
    await playToRosterTurnover(bridge);
    await step(bridge, "advance");
    for (let week = 1; week <= 4; week++) await step(bridge, "end_recruiting_week");
    await step(bridge, "finish_signing");
    await step(bridge, "advance");
    const state = await step(bridge, "advance");
    assert.equal(state.phase, "development");
    const report = await step(bridge, "development_report", { programId: program.id });

    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByRole("heading", { name: "Development", level: 1 }).waitFor();
    if (report.length === 0) {
      await page.getByText("No growth recorded").waitFor();
    } else {
      const players = page.locator(".tile", { hasText: "Players" }).first();
      assert.match(await players.textContent(), new RegExp(`^Players${report.length}`));
      const all = page.getByRole("table", { name: "All players" });
      assert.equal(await all.locator("tbody tr").count(), report.length);
      // The panel shows the report's first player.
      await card.getByRole("heading", { name: report[0].name, level: 2 }).waitFor();
      await page.getByRole("region", { name: "Biggest jumps" }).waitFor();
    }
    await shot(page, "training-development");
  } finally {
    await page.close();
    bridge.stop();
  }
});
