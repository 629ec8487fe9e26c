// The Budget screen against the real backend: a new save played to the budget phase with its first
// books, reserves raised in the save file by the test, the sliders, "Set Budget", a build, a hire and a release;
// then Finances in the next phase, read-only. Its own bridge and data folder.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { readdirSync } from "node:fs";
import { join } from "node:path";
import { openNewSave, shot, step, toastShown } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

// The one save file of the bridge's data folder.
function saveFile(home) {
  const found = [];
  const walk = (dir) => {
    for (const entry of readdirSync(dir, { withFileTypes: true })) {
      const path = join(dir, entry.name);
      if (entry.isDirectory()) walk(path);
      else if (/^saves$/.test(dir.split("/").pop()) && entry.name.endsWith(".sqlite")) found.push(path);
    }
  };
  walk(home);
  assert.equal(found.length, 1, `save files: ${found.join(", ")}`);
  return found[0];
}

// Reserves enough for the field's next level, over the books the season's close wrote.
function fundReserves(file, programId) {
  const sql = `
PRAGMA busy_timeout = 5000;
UPDATE programs SET reserves = 6000000 WHERE id = ${programId};`;
  execFileSync("sqlite3", [file], { input: sql });
}

const unsaved = (page) => page.getByText("Unsaved", { exact: true });

test("budget: sliders, Set Budget, a build, a hire and a release; Finances read-only later", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Budget");
  try {
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    await step(bridge, "advance");
    const state = await step(bridge, "advance");
    assert.equal(state.phase, "program_investment");
    fundReserves(saveFile(bridge.home), program.id);

    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByRole("heading", { name: "Budget", level: 1 }).waitFor();
    const development = page.getByRole("slider", { name: "Player development" });
    await development.waitFor();

    // A slider moved and back leaves nothing unsaved.
    await development.focus();
    await page.keyboard.press("ArrowRight");
    await unsaved(page).waitFor();
    await page.keyboard.press("ArrowLeft");
    await unsaved(page).waitFor({ state: "hidden" });
    assert.equal(await page.getByRole("button", { name: "Reset" }).count(), 0);

    // Set Budget with $50K more for development.
    await page.keyboard.press("ArrowRight");
    await page.keyboard.press("ArrowRight");
    await page.getByRole("button", { name: "Set Budget" }).click();
    await toastShown(page, "Budget set");
    await unsaved(page).waitFor({ state: "hidden" });
    const afterSet = await step(bridge, "budget");
    assert.equal(afterSet.current.development, 50000);
    assert.equal(afterSet.reserves, 6000000 - 50000);

    // Build the field's next level after its confirmation.
    const field = page.getByRole("article", { name: "Field and Lighting" });
    const fieldView = afterSet.facilities.find((f) => f.kind === "field");
    if (fieldView.next) {
      await field.getByRole("button", { name: "Build", exact: true }).click();
      await field.getByRole("button", { name: /^Build for / }).click();
      await toastShown(page, `Field and Lighting: level ${fieldView.next.level} under way`);
      await field.getByText(/^Level \d opens \d+$/).waitFor();
    }

    // Hire the market's first coach, then release him.
    const staffView = page.getByRole("group", { name: "Staff view" });
    await staffView.getByRole("button", { name: /^Market/ }).click();
    const market = page.getByRole("table", { name: "Market" });
    const full = (await step(bridge, "budget")).staff.filter((m) => m.role === "assistant").length >= 5;
    if (!full) {
      // The inner locator of `has` is looked for inside each row, so it names the button alone.
      const row = market
        .locator("tbody tr")
        .filter({ has: page.getByRole("button", { name: "Hire", exact: true }) })
        .first();
      const name = (await row.locator("span.clip-lines > span").first().textContent()).trim();
      await row.getByRole("button", { name: "Hire", exact: true }).click();
      await toastShown(page, `Hired ${name}`);
      await staffView.getByRole("button", { name: /^Your staff/ }).click();
      const mine = page.getByRole("table", { name: "Your staff" }).locator("tbody tr", { hasText: name });
      await mine.getByRole("button", { name: "Release" }).click();
      await mine.getByRole("button", { name: `Release ${name}` }).click();
      await toastShown(page, `Released ${name}`);
    }
    await page.evaluate(() => window.scrollTo(0, 0));
    await shot(page, "budget");

    // The next phase: Finances from the navigation, with no controls.
    await step(bridge, "advance");
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByTestId("header-line").waitFor();
    await page.locator(".sidebar .nav-item", { hasText: "Finances" }).click();
    await page.getByRole("heading", { name: "Finances", level: 1 }).waitFor();
    await page.getByRole("slider", { name: "Player development" }).waitFor();
    assert.equal(await page.getByRole("slider", { name: "Player development" }).isDisabled(), true);
    assert.equal(await page.getByRole("slider", { name: "Recruiting" }).isDisabled(), true);
    for (const name of ["Set Budget", "Build", "Release", "Hire"]) {
      assert.equal(await page.getByRole("button", { name, exact: true }).count(), 0, name);
    }
    await shot(page, "finances");
  } finally {
    await page.close();
    bridge.stop();
  }
});
