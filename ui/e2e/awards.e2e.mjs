// The awards ceremony and Mount Rushmore against the real backend: a new save's season closed
// through the commands, the ceremony announced, skipped and finished (its summary kept on reopening,
// then replayed), and a face carved on the user's own mountain through the picker, then reset.
// Saves are seeded from the clock, so nothing here counts on a particular player or result.
import assert from "node:assert/strict";
import { openNewSave, shot, step } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });
const LONG = 120000;

test("the awards ceremony and a face carved and reset on the user's mountain", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Awards");
  try {
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    const state = await step(bridge, "advance");
    assert.equal(state.phase, "postseason_wrap");
    const ceremony = await step(bridge, "award_ceremony", { year: state.year });
    assert.ok(ceremony.awards.length > 0);

    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.locator(".sidebar .nav-item", { hasText: "Awards" }).click();
    await page.getByRole("heading", { name: `${state.year} Awards`, level: 1 }).waitFor({ timeout: LONG });
    await page.getByText("1 of 14").waitFor();
    // Nothing is announced before its step comes: the rails show no winner or team past the first step.
    const marks = await page.locator(".ceremony-rail .rail-step .rail-winner").allTextContents();
    assert.equal(marks.length, 14);
    assert.deepEqual(marks.slice(1), Array(13).fill("\u2014"));

    // The nation's player of the year has finalists: announced, then the next step skipped.
    const announce = page.getByRole("button", { name: "Announce Winner" });
    const next = page.getByRole("button", { name: /^Next: / });
    await announce.or(next).first().waitFor();
    await shot(page, "awards-ceremony-step1");
    if (await announce.isVisible()) {
      await announce.click();
      await page.locator(".ceremony-card.winner").first().waitFor();
      await shot(page, "awards-ceremony-announced");
      await page.getByRole("button", { name: /^Next: / }).click();
    } else {
      await next.click();
    }
    await page.getByText("2 of 14").waitFor();
    const skip = page.getByRole("button", { name: "Skip", exact: true });
    if (await skip.isVisible()) {
      await skip.click();
      await page.getByText("3 of 14").waitFor();
    }

    // Skip to Winners opens the summary, which a reload keeps; Replay starts again.
    await page.getByRole("button", { name: "Skip to Winners" }).click();
    await page.getByRole("heading", { name: /^Your program/ }).waitFor();
    await page.getByRole("button", { name: "Replay" }).waitFor();
    await shot(page, "awards-ceremony-summary");
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.locator(".sidebar .nav-item", { hasText: "Awards" }).click();
    await page.getByRole("heading", { name: /^Your program/ }).waitFor({ timeout: LONG });
    await page.getByRole("button", { name: "Replay" }).click();
    await page.getByText("1 of 14").waitFor();

    // Mount Rushmore of the user's school: a finished career carved in an empty place, then reset.
    const candidates = await step(bridge, "rushmore_candidates");
    assert.ok(candidates.length > 0, "the seniors of the first season finished their careers");
    await page.locator(".sidebar .nav-item", { hasText: "History" }).click();
    await page.getByRole("heading", { name: "History", level: 1 }).waitFor();
    await page.getByRole("group", { name: "History view" }).getByRole("button", { name: "Rushmore" }).click();
    await page.getByRole("group", { name: "Mountain" }).getByRole("button", { name: "Program" }).click();
    await page.getByRole("heading", { name: `${program.school} · Mount Rushmore` }).waitFor({ timeout: LONG });
    await page.getByRole("button", { name: "Pick" }).first().click();
    const picker = page.getByRole("dialog", { name: "Pick a face" });
    await picker.getByRole("heading", { name: "Pick a Face" }).waitFor();
    await picker.getByText(/\d+ eligible/).waitFor({ timeout: LONG });
    await shot(page, "rushmore-picker");
    const first = picker.locator("tbody tr").first();
    const name = (await first.locator("strong").textContent()).trim();
    await first.getByRole("button", { name: "Carve" }).click();
    await picker.waitFor({ state: "detached", timeout: LONG });
    const face = page.locator(".face-card", { hasText: "Coach's pick" });
    await face.waitFor({ timeout: LONG });
    assert.match(await face.textContent(), new RegExp(name.split(" ").pop()));
    await shot(page, "rushmore-picked");

    await face.getByRole("button", { name: "Reset" }).click();
    await page.locator(".face-card", { hasText: "Coach's pick" }).waitFor({ state: "detached", timeout: LONG });
    const mountain = await step(bridge, "rushmore", { scope: { kind: "program", id: program.id } });
    assert.equal(
      mountain.faces.some((f) => f.picked_by !== null),
      false,
    );
    await shot(page, "rushmore-reset");
  } finally {
    await page.close();
    bridge.stop();
  }
});
