// A new user's first minutes against the real backend: the main menu, League Setup with its
// editors and universe import, Choose a Program, and back to the menu to load and delete saves.
// Each test runs its own bridge on an empty data folder.
import assert from "node:assert/strict";
import { backendAnswer, shot, startBridge } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

async function ownBridge(env) {
  const bridge = await startBridge();
  const page = await env.context.newPage();
  const own = { ...env, bridge };
  await page.goto(`${bridge.url}/?key=${bridge.key}`);
  return { page, own, stop: () => bridge.stop() };
}

// The text of the error paragraph inside `scope` once it shows.
async function refusal(scope) {
  const error = scope.locator("p.error");
  await error.waitFor();
  return error.textContent();
}

test("a new user edits a league, starts a save, takes over a program, then loads and deletes saves", async (env) => {
  const { page, own, stop } = await ownBridge(env);
  try {
    await page.getByRole("button", { name: "New Game" }).waitFor();
    assert.equal(await page.getByRole("button", { name: "Continue" }).count(), 0);
    assert.equal(await page.getByRole("list", { name: "Saves" }).count(), 0);
    await page.getByRole("button", { name: "New Game" }).click();

    await page.getByRole("heading", { name: "League Setup" }).waitFor();
    await page.getByRole("cell", { name: /Fictional D1/ }).waitFor();
    await page.locator(".summary dd", { hasText: /^Fictional D1$/ }).waitFor();

    // One conference renamed, one program edited.
    await page.getByRole("button", { name: "Conferences", exact: true }).click();
    await page.getByLabel("Name", { exact: true }).fill("Seaboard League");
    await page.locator(".summary dd", { hasText: "Fictional D1 · realigned" }).waitFor();
    const edit = page.getByRole("button", { name: /^Edit / }).first();
    const school = (await edit.getAttribute("aria-label")).slice("Edit ".length);
    await edit.click();
    const editor = page.getByRole("dialog", { name: `Edit ${school}` });
    await editor.getByLabel("Nickname").fill("Test Herons");
    await editor.getByLabel("Latitude").fill("abc");
    await editor.getByText("Latitude runs \u221290 to 90").waitFor();
    assert.equal(await editor.getByRole("button", { name: "Save" }).isEnabled(), false);
    await editor.getByLabel("Latitude").fill("40");
    await editor.getByRole("button", { name: "Save" }).click();
    await editor.waitFor({ state: "detached" });
    await page.locator(".summary dd", { hasText: "Fictional D1 · edited" }).waitFor();
    await shot(page, "league-setup-edited");

    await page.getByLabel("Save name").fill("First Season");
    await page.getByRole("button", { name: "Start Game" }).click();

    await page.getByRole("heading", { name: "Choose a Program" }).waitFor();
    await page.getByLabel("Search schools").fill(school);
    const row = page.getByRole("row", { name: new RegExp(`${school}.*Test Herons`) });
    await row.click();
    await page.getByRole("button", { name: `Take Over ${school}` }).waitFor();
    await page.getByRole("slider", { name: "Recruiting" }).fill("50");
    await page.getByText("16 over").waitFor();
    await page.getByRole("slider", { name: "Scouting" }).fill("30");
    await page.getByRole("slider", { name: "Development" }).fill("20");
    await page.getByText("0 to place").waitFor();
    await page.getByLabel("First name").fill("Dana");
    await page.getByLabel("Last name").fill("   ");
    assert.equal(await page.getByRole("button", { name: `Take Over ${school}` }).isEnabled(), false);
    await page.getByLabel("Last name").fill("Reyes");
    await page.locator(".choose-side h3", { hasText: "Best players" }).waitFor();
    await shot(page, "choose-program");
    await page.getByRole("button", { name: `Take Over ${school}` }).click();
    await page
      .getByTestId("header-line")
      .filter({ hasText: /^2027 · Preseason/ })
      .waitFor();

    // Back at the menu with a second save made by the backend directly.
    await page.getByRole("button", { name: "Main Menu" }).click();
    await page.getByRole("button", { name: "New Game" }).waitFor();
    assert.equal((await backendAnswer(own, "create_save", { name: "Spare Save", universe: null, rules: null })).ok, true);
    assert.equal((await backendAnswer(own, "close_save")).ok, true);
    await page.reload();

    const saves = page.getByRole("list", { name: "Saves" });
    await saves.getByRole("button", { name: /First Season/ }).click();
    const preview = page.getByRole("region", { name: "Save preview" });
    await preview.getByText(`${school} Test Herons`).waitFor();
    await preview.getByText("Fictional D1").waitFor();
    await preview.getByText("Seaboard League").waitFor();
    await shot(page, "main-menu-preview");
    await preview.getByRole("button", { name: "Load game" }).click();
    await page
      .getByTestId("header-line")
      .filter({ hasText: /^2027 · Preseason/ })
      .waitFor();
    await page.locator(".school-block .school", { hasText: school }).waitFor();

    await page.getByRole("button", { name: "Main Menu" }).click();
    await saves.getByRole("button", { name: /Spare Save/ }).click();
    await preview.getByText("Not chosen yet").waitFor();
    await preview.getByRole("button", { name: "Delete save" }).click();
    const confirm = page.getByRole("dialog", { name: "Delete save" });
    await confirm.getByRole("heading", { name: "Delete \u201cSpare Save\u201d?" }).waitFor();
    await confirm.getByRole("button", { name: "Delete save" }).click();
    await confirm.waitFor({ state: "detached" });
    assert.equal(await saves.getByRole("button", { name: /Spare Save/ }).count(), 0);
    assert.equal(await preview.count(), 0);
    const left = await backendAnswer(own, "list_saves");
    assert.deepEqual(
      left.value.map((s) => s.name),
      ["First Season"],
    );
    await page.close();
  } finally {
    stop();
  }
});

const SMALL_PROGRAMS = [
  "conference,school,nickname,city,state,lat,lon,prestige",
  "NOR,North A,Owls,Fargo,ND,46.9,-96.8,70",
  "NOR,North B,Elks,Bismarck,ND,46.8,-100.8,60",
  "NOR,North C,Hawks,Duluth,MN,46.8,-92.1,50",
  "NOR,North D,Wolves,Minot,ND,48.2,-101.3,40",
  "SOU,South A,Gators,Tampa,FL,27.9,-82.5,75",
  "SOU,South B,Herons,Mobile,AL,30.7,-88.0,65",
  "SOU,South C,Pelicans,Biloxi,MS,30.4,-88.9,55",
  "SOU,South D,Cranes,Macon,GA,32.8,-83.6,45",
].join("\n");
const SMALL_CONFERENCES = "abbrev,name\nNOR,Northern League\nSOU,Southern League\n";

test("importing a universe shows the backend's problems for a bad file and lists a good one", async (env) => {
  const { page, own, stop } = await ownBridge(env);
  try {
    await page.getByRole("button", { name: "New Game" }).click();
    await page.getByRole("cell", { name: /Fictional D1/ }).waitFor();
    const fileInput = () => page.getByRole("dialog", { name: "Import Universe" }).locator('input[type="file"]');

    await page.getByRole("button", { name: "Import", exact: true }).click();
    const dialog = page.getByRole("dialog", { name: "Import Universe" });
    await dialog.getByLabel("Name").fill("Small <b>League</b>");
    assert.equal(await dialog.getByRole("button", { name: "Import", exact: true }).isEnabled(), false);
    const bad = SMALL_PROGRAMS.replace("46.9", "north");
    await fileInput().setInputFiles([{ name: "programs.csv", mimeType: "text/csv", buffer: Buffer.from(bad) }]);
    await dialog.locator(".file-list li", { hasText: "programs.csv" }).waitFor();
    await dialog.getByRole("button", { name: "Import", exact: true }).click();
    const expected = await backendAnswer(own, "import_universe", { name: "Small <b>League</b>", files: [{ name: "programs.csv", text: bad }] });
    assert.equal(expected.ok, false);
    assert.equal(await refusal(dialog), expected.value);
    assert.equal(await dialog.locator("p.error b").count(), 0);
    await shot(page, "import-refused");

    await fileInput().setInputFiles([
      { name: "programs.csv", mimeType: "text/csv", buffer: Buffer.from(SMALL_PROGRAMS) },
      { name: "conferences.csv", mimeType: "text/csv", buffer: Buffer.from(SMALL_CONFERENCES) },
    ]);
    await dialog.locator(".file-list li", { hasText: "conferences.csv" }).waitFor();
    await dialog.getByRole("button", { name: "Import", exact: true }).click();
    await dialog.waitFor({ state: "detached" });
    await page.locator(".toast", { hasText: "Universe imported" }).filter({ hasText: "Small <b>League</b> · 8 schools" }).waitFor();
    const row = page.getByRole("row", { name: /Small <b>League<\/b>/ });
    await row.getByText("Your files").waitFor();
    assert.equal(await row.getAttribute("class").then((c) => c.includes("selected")), true);
    // The new universe is chosen and the field fits its eight schools.
    await page.locator(".summary dd", { hasText: /^Small <b>League<\/b>$/ }).waitFor();
    await page.locator(".summary div", { hasText: "Field" }).getByText("8", { exact: true }).waitFor();
    await shot(page, "import-listed");

    // A refusal of create_save shows under the Start Game button in the backend's words.
    assert.equal((await backendAnswer(own, "create_save", { name: "Taken", universe: null, rules: null })).ok, true);
    assert.equal((await backendAnswer(own, "close_save")).ok, true);
    const taken = await backendAnswer(own, "create_save", { name: "Taken", universe: null, rules: null });
    assert.equal(taken.ok, false);
    await page.getByLabel("Save name").fill("Taken");
    await page.getByRole("button", { name: "Start Game" }).click();
    assert.equal(await refusal(page.locator(".start-form")), taken.value);
    assert.equal(await page.getByRole("button", { name: "Start Game" }).isEnabled(), true);
    await page.close();
  } finally {
    stop();
  }
});
