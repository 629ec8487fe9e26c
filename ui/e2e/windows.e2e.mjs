// The screens a player decides on, at the default window (1400×900) and the smallest (1024×680),
// against the real backend: one save played through the commands and visited at each stop — live Game
// Day (with the season's hint held), Standings, the Conference page and the Roster in the season,
// Career at the season review (two earlier graded seasons written into the save), Budget, the
// recruiting board and Signing Day. Each is measured rather than looked at: a name in a table is not
// cut below a readable width nor without its full name as its tooltip (the Roster's not at all), the
// deciding columns, the Game Day controls and the dugout's change lie inside the window, a hint takes
// no room from the screen and covers none of it, every tab can be clicked, the navigation's foot is in
// view and its list scrolls where it overflows. The screenshots stay in e2e-artifacts.
import assert from "node:assert/strict";
import { execFileSync } from "node:child_process";
import { navTo, openNewSave, reopen, saveFile, shot, step } from "./harness.mjs";
import { coveredBy, cutWholeNames, unreadableNames } from "./layout.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const SIZES = [
  [1400, 900],
  [1024, 680],
];

// Each size in turn, the checks run after the layout has settled; back to the default size after.
async function atBothSizes(page, name, check) {
  for (const [width, height] of SIZES) {
    await page.setViewportSize({ width, height });
    await page.waitForTimeout(250);
    await check(`${width}×${height}`);
    await shot(page, `windows-${name}-${width}`);
  }
  await page.setViewportSize({ width: 1400, height: 900 });
}

// The elements not wholly inside the window, by their names.
async function outOfWindow(page, named) {
  const view = page.viewportSize();
  const found = [];
  for (const [name, locator] of Object.entries(named)) {
    const box = await locator.boundingBox();
    if (!box || box.x < -0.5 || box.y < -0.5 || box.x + box.width > view.width + 0.5 || box.y + box.height > view.height + 0.5) found.push(name);
  }
  return found;
}

// The named columns of a table that lie outside its screen's width, or that need a sideways scroll.
function columnsOutOfView(table, labels) {
  return table.evaluate((el, wanted) => {
    const area = el.closest(".screen").getBoundingClientRect();
    const wrap = el.closest(".table-wrap");
    const found = [];
    if (wrap.scrollWidth > wrap.clientWidth) found.push(`the table scrolls sideways by ${wrap.scrollWidth - wrap.clientWidth} px`);
    for (const label of wanted) {
      const th = [...el.querySelectorAll("thead th")].find((h) => h.textContent.trim().toLowerCase() === label.toLowerCase());
      if (!th || getComputedStyle(th).display === "none") {
        found.push(`${label} is not shown`);
        continue;
      }
      const box = th.getBoundingClientRect();
      if (box.left < area.left - 0.5 || box.right > area.right + 0.5) found.push(`${label} lies outside the screen`);
    }
    return found;
  }, labels);
}

// What a held hint takes from the screen: a band of the window's height, or any row or control it
// covers.
async function hintMisfit(page, hint) {
  const found = await coveredBy(hint);
  const room = await page.locator("main.screen").evaluate((el) => window.innerHeight - el.getBoundingClientRect().bottom);
  if (room > 0.5) found.push(`the screen ends ${room} px above the window's foot`);
  return found;
}

// The buttons of a group that lie outside their screen or under something else, so that a click
// would miss them.
function unclickable(group) {
  return group.evaluate((el) => {
    const area = el.closest(".screen").getBoundingClientRect();
    return [...el.querySelectorAll("button")].flatMap((button) => {
      const box = button.getBoundingClientRect();
      const x = box.left + box.width / 2;
      const y = box.top + box.height / 2;
      if (box.left < area.left - 0.5 || box.right > area.right + 0.5) return [`${button.textContent} lies outside the screen`];
      return button.contains(document.elementFromPoint(x, y)) ? [] : [`${button.textContent} is covered`];
    });
  });
}

// The sidebar: its foot's buttons in the window, and a navigation taller than its room that scrolls
// (with the current view's entry in sight) rather than running under the foot.
async function sidebarMisfit(page) {
  const sidebar = page.locator(".sidebar");
  const found = await outOfWindow(page, {
    "Main Menu": sidebar.getByRole("button", { name: "Main Menu" }),
    Settings: sidebar.getByRole("button", { name: "Settings" }),
    Larger: sidebar.getByRole("button", { name: "Larger" }),
  });
  const nav = await sidebar.locator(".nav").evaluate((el) => {
    const current = el.querySelector('[aria-current="page"]')?.getBoundingClientRect();
    const box = el.getBoundingClientRect();
    return {
      overflows: el.scrollHeight > el.clientHeight + 1,
      scrolls: ["auto", "scroll"].includes(getComputedStyle(el).overflowY),
      currentShown: !current || (current.top >= box.top - 0.5 && current.bottom <= box.bottom + 0.5),
    };
  });
  if (nav.overflows && !nav.scrolls) found.push("the navigation overflows without scrolling");
  if (!nav.currentShown) found.push("the current view's entry is out of sight");
  return found;
}

// Two graded seasons before the save's first, written while the save is closed: a failed one (−14)
// and one that met the mandate (+3).
function writeEarlierSeasons(file, programId, year) {
  const p = programId;
  const coach = `(SELECT id FROM coaches WHERE program_id = ${p} AND role = 'head')`;
  execFileSync("sqlite3", [
    file,
    [
      `UPDATE coaches SET hired_year = ${year - 2} WHERE id = ${coach}`,
      `INSERT INTO seasons (program_id, year, w, l, conf_w, conf_l, conf_rank, rpi_rank, finish, prestige_before, prestige_after)
         VALUES (${p}, ${year - 2}, 20, 36, 8, 16, 9, 170, 'none', 80, 78), (${p}, ${year - 1}, 38, 20, 16, 8, 3, 30, 'regional', 78, 80)`,
      `INSERT INTO evaluations (coach_id, year, program_id, expectation, score, grade, security, seasons, outcome, points)
         VALUES (${coach}, ${year - 2}, ${p}, 80, 66, -14, 40, 1, 'kept', 0), (${coach}, ${year - 1}, ${p}, 78, 81, 3, 46, 2, 'kept', 0)`,
    ].join(";\n"),
  ]);
}

test("the decision screens at 1400×900 and 1024×680: names, deciding columns and Game Day controls in view", async (env) => {
  const { bridge, page, program } = await openNewSave(env, "Windows");
  try {
    await page.evaluate(() => {
      localStorage.setItem("gameday.speed", "instant");
      localStorage.setItem("signing-primer-seen", "1");
    });

    // A week played, then the team's next game managed and under way.
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "week" });
    const next = (await step(bridge, "schedule", { programId: program.id })).find((g) => g.runs_for === null);
    await step(bridge, "set_managed", { gameId: next.id, on: true });
    if (!(await step(bridge, "game_state")).game_day) await step(bridge, "sim", { scope: "week" });
    await step(bridge, "start_game", { pick: { order: null, starter: null } });
    await step(bridge, "game_action", { action: { kind: "call", call: "normal" } });
    // The season's hint shows again on opening, and stays until dismissed.
    await page.evaluate(() => {
      localStorage.removeItem("hints.off");
      localStorage.removeItem("hints.seen.regular_season");
    });
    await reopen(page);
    const hint = page.getByRole("note", { name: "Regular season" });
    await hint.waitFor();

    // Live Game Day with the hint held: the board, the field, the batter, the pitcher, the call and
    // the dugout without scrolling, the button of a change in the dugout too once a player is chosen,
    // and the tally in the field's corner clear of the center fielder's name.
    await page.getByRole("button", { name: "Next Batter" }).waitFor();
    const dugout = page.locator(".gd-dugout");
    await atBothSizes(page, "gameday-live", async (size) => {
      const misfit = await outOfWindow(page, {
        "Next Batter": page.getByRole("button", { name: "Next Batter" }),
        Play: page.getByRole("button", { name: "Play", exact: true }),
        "Sim Inning": page.getByRole("button", { name: "Sim Inning" }),
        "Sim to End": page.getByRole("button", { name: "Sim to End" }),
        board: page.getByRole("region", { name: "Board" }),
        field: page.getByTestId("field"),
        "At bat": page.getByRole("region", { name: "At bat" }),
        Pitching: page.getByRole("region", { name: "Pitching" }),
        Call: page.getByRole("group", { name: "Call" }),
        "the dugout's tabs": dugout.getByRole("group", { name: "Dugout" }),
        "the dugout's first player": dugout.locator("table.data tbody tr").first(),
      });
      assert.deepEqual(misfit, [], size);
      assert.deepEqual(await hintMisfit(page, hint), [], size);
      await dugout.locator("table.data tbody tr").first().click();
      assert.deepEqual(await outOfWindow(page, { "the dugout's change": dugout.locator(".gd-dugout-actions").getByRole("button").first() }), [], size);
      const centerHidden = await page.getByTestId("field").evaluate((field) => {
        const tally = field.querySelector(".ballfield-tally").getBoundingClientRect();
        const cf = [...field.querySelectorAll(".marker.fielder")].find((m) => m.textContent.startsWith("CF"));
        const label = cf.querySelector("text").getBoundingClientRect();
        return tally.right > label.left && label.right > tally.left && tally.bottom > label.top && label.bottom > tally.top;
      });
      assert.equal(centerHidden, false, `${size}: the tally covers the center fielder`);
      assert.deepEqual(await sidebarMisfit(page), [], size);
    });
    await hint.getByRole("button", { name: "Dismiss" }).click();
    await hint.waitFor({ state: "detached" });

    // Standings while the game waits: every school readable, the odds in view.
    await navTo(page, "Standings");
    const standings = page.locator("main table.data");
    await standings.locator("tbody tr").first().waitFor();
    await standings.locator("tbody .odds-cell").first().waitFor();
    await atBothSizes(page, "standings", async (size) => {
      assert.deepEqual(await columnsOutOfView(standings, ["Team", "Title", "Field", "Omaha"]), [], size);
      assert.deepEqual(await unreadableNames(standings), [], size);
      const tallest = await standings.locator("tbody tr").evaluateAll((rows) => Math.max(...rows.map((r) => r.getBoundingClientRect().height)));
      assert.ok(tallest <= 40, `${size}: a row is ${tallest} px high`);
    });

    // The Conference page with the box score beside its scoreboard: every tab can be clicked.
    await page.locator(".school-block").getByText(program.conference, { exact: true }).click();
    const tabs = page.getByRole("group", { name: "Conference view" });
    await tabs.getByRole("button", { name: "Scoreboard" }).click();
    await page.locator("aside.detail .line-score").waitFor();
    await atBothSizes(page, "conference-scoreboard", async (size) => {
      assert.deepEqual(await unclickable(tabs), [], size);
    });
    await page.setViewportSize({ width: 1024, height: 680 });
    await tabs.getByRole("button", { name: "Awards" }).click();
    assert.equal(await tabs.getByRole("button", { name: "Awards" }).getAttribute("aria-pressed"), "true");
    await page.setViewportSize({ width: 1400, height: 900 });

    // The Roster: every name and hometown whole, the table scrolling sideways where it needs to.
    await navTo(page, "Roster");
    const hitters = page.getByRole("table", { name: "Hitters" });
    await hitters.locator("tbody tr").first().waitFor();
    await atBothSizes(page, "roster", async (size) => {
      assert.deepEqual(await cutWholeNames(hitters), [], size);
      assert.deepEqual(await columnsOutOfView(hitters, ["Name", "Yr"]).then((f) => f.filter((x) => !x.includes("scrolls sideways"))), [], size);
    });

    // The game finished by the staff: its final screen offers Done and nothing else.
    await navTo(page, "Game Day");
    await page.getByRole("button", { name: "Sim to End" }).click();
    await page.getByRole("button", { name: "Staff Finishes It" }).click();
    await page.getByRole("heading", { name: / · Final$/, level: 1 }).waitFor();
    await page.locator(".toast").first().waitFor();
    assert.equal(await page.locator(".phase-actions").count(), 0);
    await shot(page, "windows-gameday-final-1400");
    await page.getByRole("button", { name: "Done" }).click();
    await page.getByRole("heading", { name: "Home", level: 1 }).waitFor();

    // The season and the postseason played, then two earlier graded seasons written into the save.
    await step(bridge, "sim", { scope: "phase" });
    await step(bridge, "advance");
    await step(bridge, "sim", { scope: "phase" });
    const wrap = await step(bridge, "advance");
    assert.equal(wrap.phase, "postseason_wrap");
    await step(bridge, "close_save");
    writeEarlierSeasons(saveFile(bridge.home, wrap.save_id), program.id, wrap.year);
    await step(bridge, "open_save", { id: wrap.save_id });
    await reopen(page);

    // Career: each grade's bar as tall as its grade, the −14 one more than four times the +3 one.
    await navTo(page, "Career");
    const chart = page.getByRole("img", { name: /^Grade by season: / });
    await chart.waitFor();
    const grades = (await step(bridge, "coaching_career")).seasons.map((s) => [s.year, s.grade]).sort((a, b) => a[0] - b[0]);
    assert.deepEqual(
      grades.slice(0, 2).map(([, g]) => g),
      [-14, 3],
    );
    await atBothSizes(page, "career", async (size) => {
      const heights = await chart.locator("rect.grade-bar").evaluateAll((bars) => bars.map((b) => b.getBoundingClientRect().height));
      assert.equal(heights.length, grades.length, size);
      const perPoint = heights[0] / 14;
      assert.ok(heights[0] > 20, `${size}: the −14 bar is ${heights[0]} px high`);
      for (const [i, [year, grade]] of grades.entries()) {
        if (Math.abs(grade) < 1) continue;
        const expected = Math.abs(grade) * perPoint;
        assert.ok(Math.abs(heights[i] - expected) <= Math.max(1.5, expected * 0.1), `${size}: ${year}'s bar is ${heights[i]} px for ${grade}`);
      }
      assert.deepEqual(await sidebarMisfit(page), [], size);
    });

    // Budget: the sliders and Set Budget in view.
    await step(bridge, "advance");
    await reopen(page);
    await page.getByRole("heading", { name: "Budget", level: 1 }).waitFor();
    await page.getByRole("slider", { name: "Player development" }).waitFor();
    await atBothSizes(page, "budget", async (size) => {
      const misfit = await outOfWindow(page, {
        "Player development": page.getByRole("slider", { name: "Player development" }),
        Recruiting: page.getByRole("slider", { name: "Recruiting" }),
        "Set Budget": page.getByRole("button", { name: "Set Budget" }),
        "Continue to Roster Turnover": page.getByRole("button", { name: "Continue to Roster Turnover" }),
      });
      assert.deepEqual(misfit, [], size);
      assert.deepEqual(await sidebarMisfit(page), [], size);
    });

    // The recruiting board of week 1: the names and the deciding columns, and a panel that fits.
    await step(bridge, "advance");
    await step(bridge, "advance");
    await reopen(page);
    await page.getByRole("heading", { name: "Recruiting", level: 1 }).waitFor();
    const board = page.getByRole("table", { name: "Recruits" });
    await board.locator("tbody tr").first().waitFor();
    const panel = page.getByRole("region", { name: "Recruit" });
    await panel.getByRole("table", { name: "Interest" }).waitFor();
    await atBothSizes(page, "recruiting", async (size) => {
      assert.deepEqual(await columnsOutOfView(board, ["Recruit", "Stars", "OVR", "Interest", "Gap"]), [], size);
      assert.deepEqual(await unreadableNames(board), [], size);
      const panelSpill = await page.locator("aside.detail").evaluate((el) => el.scrollWidth - el.clientWidth);
      assert.equal(panelSpill, 0, `${size}: the recruit panel spills sideways`);
      assert.deepEqual(await sidebarMisfit(page), [], size);
    });

    // Signing Day opens at its top, with the deciding Line column in view.
    for (let week = 1; week <= 4; week++) await step(bridge, "end_recruiting_week");
    await reopen(page);
    await page.getByRole("heading", { name: "Signing Day", level: 1 }).waitFor();
    await board.locator("tbody tr").first().waitFor();
    await page.waitForTimeout(300);
    assert.equal(await page.locator("main.screen").evaluate((el) => el.scrollTop), 0);
    assert.deepEqual(
      await outOfWindow(page, {
        title: page.getByRole("heading", { name: "Signing Day", level: 1 }),
        "Auto-Sign Rest": page.getByRole("button", { name: "Auto-Sign Rest" }),
      }),
      [],
    );
    await atBothSizes(page, "signing-day", async (size) => {
      assert.deepEqual(await columnsOutOfView(board, ["Recruit", "Stars", "OVR", "Line"]), [], size);
      assert.deepEqual(await unreadableNames(board), [], size);
    });

    // Auto-Sign Rest: whom the staff signed, in the results dialog of a signing by hand.
    const ours = async () => (await step(bridge, "recruits")).filter((r) => r.signed_with === program.school).length;
    const before = await ours();
    await page.getByRole("button", { name: "Auto-Sign Rest" }).click();
    await page.getByRole("button", { name: "Staff Signs the Rest" }).click();
    const results = page.getByRole("dialog", { name: "Signing results" });
    await results.getByRole("heading", { name: "Signing Complete" }).waitFor();
    await page.keyboard.press("Space");
    assert.equal(await results.locator(".signed-card").count(), (await ours()) - before);
    await shot(page, "windows-auto-sign-results");
    await results.getByRole("button", { name: "Done" }).click();
    await results.waitFor({ state: "detached" });
  } finally {
    await page.close();
    bridge.stop();
  }
});
