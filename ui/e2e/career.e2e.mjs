// The coaching career against the real backend: a new save's mandate on Home, then a Season Review
// written into the save (two graded seasons, the last one a firing, a title the year before, and two
// programs whose posts are open offering the job): the Evaluation screen takes a job and places
// points, the Career screen draws the grades, and the main menu hangs the title's pennant. Its own
// bridge and data folder.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { invoke, openNewSave, saveFile, shot, toastShown } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

// The Season Review of the save's first year, written while the save is closed.
function writeSeasonReview(file, programId, year) {
  const p = programId;
  const coach = `(SELECT id FROM coaches WHERE program_id = ${p} AND role = 'head')`;
  // The two other programs of highest prestige lose their head coaches and offer the job.
  const openings = `(SELECT id FROM programs WHERE id != ${p} ORDER BY prestige DESC, id LIMIT 2)`;
  execFileSync("sqlite3", [
    file,
    [
      `UPDATE game SET phase = 'postseason_wrap' WHERE id = 1`,
      `UPDATE coaches SET hired_year = ${year - 2}, points = 5 WHERE id = ${coach}`,
      `INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, prestige_before, prestige_after)
         VALUES (${p}, ${year - 2}, 44, 14, 20, 4, 1, 2, 'champion', 80, 84), (${p}, ${year - 1}, 30, 26, 12, 12, 5, 60, 'regional', 84, 82),
                (${p}, ${year}, 22, 34, 8, 16, 9, 150, 'none', 82, 76)`,
      `INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, outcome, points)
         VALUES (${coach}, ${year - 2}, ${p}, 80, 99, 19, 85, 1, 'kept', 15), (${coach}, ${year - 1}, ${p}, 82, 70, -12, 50, 2, 'kept', 1),
                (${coach}, ${year}, ${p}, 84, 55, -29, 6, 3, 'fired', 0)`,
      `INSERT INTO brackets (id, year, stage, number, format, first_day, champion_id) VALUES (9001, ${year - 2}, 'final', 1, 'series', 90, ${p})`,
      `INSERT INTO bracket_teams (bracket_id, seed, program_id) VALUES (9001, 1, ${p})`,
      `INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, outcome, points)
         SELECT c.id, ${year}, c.program_id, 60, 40, -20, 5, 4, 'fired', 0 FROM coaches c WHERE c.role = 'head' AND c.program_id IN ${openings}`,
      `UPDATE coaches SET program_id = NULL, role = 'assistant' WHERE role = 'head' AND program_id IN ${openings}`,
      `INSERT INTO job_offers (year, program_id) SELECT ${year}, id FROM programs WHERE id IN ${openings}`,
    ].join(";\n"),
  ]);
}

test("career: the mandate, a Season Review taking a job and placing points, the career's grades and the pennant wall", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Career Road");
  try {
    // The mandate on Home while the preseason runs.
    await page.locator(".sidebar").getByRole("button", { name: "Home", exact: true }).click();
    await page.getByRole("heading", { name: "Home", level: 1 }).waitFor();
    const mandate = (await invoke(bridge, "mandate")).value;
    assert.equal(mandate.seasons, 1);
    const tile = page.locator(".tile.home-mandate");
    await tile.getByText(/^Mandate · /).waitFor();
    assert.match(await tile.textContent(), /Job security/);
    await shot(page, "career-mandate");

    // The save closed behind the page's back and a Season Review written into it.
    const state = (await invoke(bridge, "game_state")).value;
    assert.equal((await invoke(bridge, "close_save")).ok, true);
    writeSeasonReview(saveFile(bridge.home, state.save_id), program.id, state.year);
    assert.equal((await invoke(bridge, "open_save", { id: state.save_id })).ok, true);
    await page.reload();
    await page.getByRole("button", { name: "Continue" }).click();
    await page.getByTestId("header-line").waitFor();

    // Evaluation: the firing, two offers; taking the first toasts "Hired by".
    const answer = await invoke(bridge, "evaluation");
    assert.equal(answer.ok, true, JSON.stringify(answer.value));
    const evaluation = answer.value;
    assert.equal(evaluation.fired, true);
    assert.equal(evaluation.offers.length, 2);
    await page
      .getByRole("button", { name: /^Evaluation/ })
      .first()
      .click();
    await page.getByRole("heading", { name: "Fired", level: 2 }).waitFor();
    const offers = page.getByRole("region", { name: "Offers · Take one to continue" });
    await shot(page, "career-evaluation-fired");
    const first = evaluation.offers[0];
    await offers.getByRole("button", { name: "Take Job" }).first().click();
    await offers.getByRole("button", { name: `Leave ${program.school} for ${first.school}` }).click();
    await toastShown(page, `Hired by ${first.school}`);
    await page.getByRole("heading", { name: "New Job", level: 2 }).waitFor();
    // Hired, the coach has nothing left to take: the section is plain "Offers" now.
    await page.getByRole("region", { name: "Offers", exact: true }).getByText("Accepted").waitFor();
    const moved = (await invoke(bridge, "game_state")).value;
    assert.equal(moved.user_program_id, first.program_id);
    assert.equal(moved.can_advance, true);

    // Placing two of the five points on recruiting.
    const ratings = page.getByRole("region", { name: "Coach ratings" });
    await ratings.getByRole("button", { name: "More Recruiting" }).click();
    await ratings.getByRole("button", { name: "More Recruiting" }).click();
    await ratings.getByRole("button", { name: "Place 2 Points" }).click();
    // "3 points to place" shows while the two are still pending; the placement is in once the panel
    // holds the coach's new record, with nothing pending.
    await ratings.getByRole("button", { name: "Place 0 Points" }).waitFor();
    await ratings.getByText("3 points to place").waitFor();
    const spent = (await invoke(bridge, "coaching_career")).value.coach;
    assert.equal(spent.points, 3);
    assert.equal(spent.recruiting, 36);
    await shot(page, "career-evaluation-hired");

    // The career: three graded seasons on the chart, the stop at the new school and the old one.
    await page.getByRole("button", { name: "Career" }).first().click();
    await page.getByRole("heading", { name: "Coach Dana Reyes", level: 1 }).waitFor();
    await page.getByRole("img", { name: /^Grade by season: / }).waitFor();
    const stops = page.getByRole("table", { name: "Stops" }).getByRole("row");
    assert.equal(await stops.count(), 3);
    assert.match(await stops.nth(1).textContent(), new RegExp(first.school));
    assert.match(await stops.nth(2).textContent(), /Fired/);
    await shot(page, "career-page");

    // The pennant wall of the main menu holds the title.
    const pennants = (await invoke(bridge, "career_pennants")).value;
    assert.ok(pennants.some((p) => p.kind === "national" && p.year === state.year - 2 && p.school === program.school));
    await page.getByRole("button", { name: "Main Menu" }).click();
    await page.getByRole("button", { name: "Continue" }).waitFor();
    await page.locator(".pennant-wall").getByText("National Champions").first().waitFor();
    await shot(page, "career-pennants");
  } finally {
    await page.close();
    bridge.stop();
  }
});
