// Roster turnover against the real backend: a new save's year played through the commands to the
// roster_attrition phase, the departing seniors, and a returning player cut. Its own bridge and data folder.
import assert from "node:assert/strict";
import { invoke, openNewSave, playToRosterTurnover, shot, step, toastShown } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const tileValue = (page, label) => page.locator(".tile", { has: page.locator(".label", { hasText: new RegExp(`^${label}$`) }) }).locator(".value");

test("roster turnover: the departing seniors with their careers, then a returning player cut", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Turnover");
  try {
    await playToRosterTurnover(bridge);

    const roster = (await step(bridge, "roster", { programId: program.id })).players;
    const seniors = roster.filter((p) => p.class === "SR");
    const returning = roster.filter((p) => p.class !== "SR");
    assert.ok(seniors.length > 0 && returning.length > 0);

    // The page reads the phase moved behind its back once it opens the save again.
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();

    // Departing Players is the phase's own screen.
    await page.getByRole("heading", { name: "Departing Players", level: 1 }).waitFor();
    assert.equal(await tileValue(page, "Departing").textContent(), String(seniors.length));
    assert.equal(await tileValue(page, "Returning").textContent(), String(returning.length));
    assert.equal(await tileValue(page, "Open Slots").textContent(), String(Math.max(0, 34 - returning.length)));
    assert.equal(await page.getByRole("table", { name: "Departing Players" }).locator("tbody tr").count(), seniors.length);
    const card = page.getByRole("region", { name: "Player card" });
    await card.getByText("Graduating").waitFor();
    const first = (await card.getByRole("heading", { level: 2 }).textContent()).trim();
    const senior = seniors.find((p) => `${p.first_name} ${p.last_name}` === first);
    assert.ok(senior, first);
    // The career block reads the senior's profile, or shows its error in place.
    const profile = await invoke(bridge, "player_profile", { playerId: senior.id });
    if (profile.ok)
      await card
        .getByText(/^Career · |^No college games\.$/)
        .first()
        .waitFor();
    else assert.equal(await card.getByRole("alert").textContent(), profile.value);
    await shot(page, "attrition-departing");

    // Cut Players: the weakest returning player goes.
    await page.getByRole("button", { name: "Continue to Cut Players" }).click();
    await page.getByRole("heading", { name: "Cut Players", level: 1 }).waitFor();
    const weakest = [...returning].sort((a, b) => a.ovr - b.ovr || a.id - b.id)[0];
    const name = `${weakest.first_name} ${weakest.last_name}`;
    await page.getByRole("table", { name: "Cut Players" }).locator("tbody tr", { hasText: name }).click();
    await card.getByRole("heading", { level: 2, name }).waitFor();
    await card.getByRole("button", { name: "Cut Player" }).click();
    await card.getByRole("button", { name: `Cut ${name}` }).click();
    await toastShown(page, `Released ${name}`);
    await page.waitForFunction(
      (n) =>
        [...document.querySelectorAll(".tile")].some(
          (t) => t.querySelector(".label")?.textContent === "Returning" && t.querySelector(".value")?.textContent === String(n),
        ),
      returning.length - 1,
    );
    assert.equal(await page.getByRole("table", { name: "Cut Players" }).locator("tbody tr", { hasText: name }).count(), 0);
    const after = (await step(bridge, "roster", { programId: program.id })).players;
    assert.equal(
      after.some((p) => p.id === weakest.id),
      false,
    );
    await shot(page, "attrition-cut");
  } finally {
    await page.close();
    bridge.stop();
  }
});
