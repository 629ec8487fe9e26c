import { describe, expect, it } from "vitest";
import type { Bracket } from "../../shared/api/postseasonAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { ViewKey } from "../../shared/game/views";
import { missedTheField, phaseActions, simResultToast, type ActionInputs } from "./phaseActions";

describe("phase actions", () => {
  const state: ActionInputs["state"] = {
    phase: "regular_season",
    year: 2027,
    week: 3,
    can_advance: false,
    recruiting_week: 0,
    game_day: null,
    standing: null,
  };
  const inputs = (over: Partial<ActionInputs["state"]> = {}, rest: Partial<Omit<ActionInputs, "state">> = {}) =>
    phaseActions({ state: { ...state, ...over }, view: "home", trainingPicks: 0, budgetDirty: false, coachPoints: 0, ...rest });

  it("shows only Game Day while a game day is on, and nothing on Game Day itself", () => {
    expect(inputs({ game_day: { game_id: 1, started: false } }).map((a) => [a.label, a.view])).toEqual([["Game Day", "game"]]);
    expect(inputs({ game_day: { game_id: 1, started: true } })[0]!.label).toBe("Resume Game");
    expect(inputs({ game_day: { game_id: 1, started: false } }, { view: "game" })).toEqual([]);
    expect(inputs({ game_day: { game_id: 1, started: true } }, { view: "game" })).toEqual([]);
  });

  it("leave the final Game Day screen to its Done button", () => {
    // The game is recorded: the game day is over, and the season's sims would show beside Done.
    expect(inputs({ game_day: null }, { view: "game" })).toEqual([]);
    expect(inputs({ game_day: null, phase: "postseason" }, { view: "game" })).toEqual([]);
  });

  it("offers the regular season's sims with their confirmations", () => {
    const actions = inputs();
    expect(actions.map((a) => a.label)).toEqual(["Sim to End", "Play Next Game", "Sim Week 3"]);
    expect(actions[0]).toMatchObject({ confirm: "Sim Rest of Season", command: { name: "sim", scope: "phase" } });
    expect(actions[2]).toMatchObject({ primary: true, command: { name: "sim", scope: "week" } });
    expect(inputs({ can_advance: true }).map((a) => a.label)).toEqual(["Start Postseason"]);
  });

  it("asks before starting the season with unused picks", () => {
    expect(inputs({ phase: "preseason" }, { trainingPicks: 1 })[0]!.confirm).toBe("Start With 1 Pick Unused");
    expect(inputs({ phase: "preseason" }, { trainingPicks: 3 })[0]!.confirm).toBe("Start With 3 Picks Unused");
    expect(inputs({ phase: "preseason" })[0]!.confirm).toBeUndefined();
  });

  it("offers Play Next Game in the postseason only while the team is alive", () => {
    expect(inputs({ phase: "postseason", standing: "alive" }).map((a) => a.label)).toEqual(["Sim to End", "Sim this Round", "Play Next Game", "Sim Day"]);
    expect(inputs({ phase: "postseason", standing: "out" }).map((a) => a.label)).toEqual(["Sim to End", "Sim this Round", "Sim Day"]);
  });

  it("walks the season review screens, then continues or asks for a job", () => {
    const wrap = (view: ViewKey, over: Partial<ActionInputs["state"]> = {}, points = 0) =>
      inputs({ phase: "postseason_wrap", ...over }, { view, coachPoints: points })[0]!;
    expect(wrap("phase")).toMatchObject({ label: "National Review", view: "national" });
    expect(wrap("national")).toMatchObject({ label: "Conference Summary", view: "conference-summary" });
    expect(wrap("conference-summary")).toMatchObject({ label: "Awards", view: "awards" });
    expect(wrap("awards")).toMatchObject({ label: "Evaluation", view: "evaluation" });
    expect(wrap("home", { can_advance: true }, 1)).toMatchObject({
      label: "Continue to Budget",
      confirm: "Continue With 1 Point Unplaced",
      tooltip: "Your coach has rating points to place",
    });
    expect(wrap("evaluation")).toMatchObject({ label: "Take a Job to Continue", disabled: true });
    expect(wrap("home")).toMatchObject({ label: "Choose Your Next Job", view: "evaluation" });
  });

  it("covers the offseason phases", () => {
    expect(inputs({ phase: "program_investment" }, { budgetDirty: true })[0]).toMatchObject({
      label: "Continue to Roster Turnover",
      confirm: "Drop Unset Budget and Continue",
    });
    expect(inputs({ phase: "roster_attrition" })[0]).toMatchObject({ label: "Continue to Cut Players", view: "cuts" });
    expect(inputs({ phase: "roster_attrition" }, { view: "cuts" })[0]).toMatchObject({ label: "Start Recruiting", command: { name: "advance" } });
    expect(inputs({ phase: "recruiting", recruiting_week: 2 })[0]).toMatchObject({ label: "End Week 2", command: { name: "end_recruiting_week" } });
    expect(inputs({ phase: "recruiting", recruiting_week: 0 })).toEqual([
      { label: "End Week", command: { name: "end_recruiting_week" }, primary: true, disabled: true, tooltip: "The recruiting class is not out yet" },
    ]);
    expect(inputs({ phase: "recruiting", recruiting_week: 5 })[0]).toMatchObject({ label: "Auto-Sign Rest", primary: false, confirm: "Staff Signs the Rest" });
    expect(inputs({ phase: "recruiting", recruiting_week: 6, can_advance: true })[0]!.label).toBe("Continue to Class Rankings");
    expect(inputs({ phase: "class_rankings" })[0]!.label).toBe("Continue to Development");
    expect(inputs({ phase: "development" })[0]!.label).toBe("Start 2028 Preseason");
  });
});

describe("sim results", () => {
  let next = 1;
  const game = (runs: [number, number] | null, home = true, opponent = "Rival"): ScheduleGame => ({
    id: next++,
    day: 0,
    week: 1,
    weekday: "Mon",
    stage: "regular",
    home,
    conference: false,
    opponent_id: 2,
    opponent,
    runs_for: runs ? runs[0] : null,
    runs_against: runs ? runs[1] : null,
    managed: false,
  });

  it("shows one home win with its score", () => {
    const g = game(null, true, "State");
    const played = { ...g, runs_for: 5, runs_against: 3 };
    expect(simResultToast([g], [played])).toEqual({ title: "W 5-3 vs State", body: "1-0 overall", tone: "good" });
  });

  it("shows a road loss and counts the season so far", () => {
    const old = game([4, 1]);
    const g = game(null, false, "Tech");
    expect(simResultToast([old, g], [old, { ...g, runs_for: 2, runs_against: 6 }])).toEqual({
      title: "L 2-6 at Tech",
      body: "1-1 overall",
      tone: "bad",
    });
  });

  it("sums a week without a tone when even, and says nothing for no games", () => {
    const games = Array.from({ length: 6 }, () => game(null));
    const after = games.map((g, i) => ({ ...g, runs_for: i < 3 ? 5 : 1, runs_against: 2 }));
    expect(simResultToast(games, after)).toEqual({ title: "Went 3-3", body: "3-3 overall" });
    expect(simResultToast(games, games)).toBeNull();
  });
});

describe("a postseason without the user's team", () => {
  const bracket = (stage: string, teams: number[]): Bracket => ({
    id: teams[0]!,
    stage,
    number: 1,
    name: stage,
    format: "double_elim",
    champion_id: null,
    teams: teams.map((program_id, i) => ({ seed: i + 1, program_id, school: `S${program_id}`, w: 0, l: 0 })),
    games: [],
  });
  it.each([
    ["no bracket drawn yet", [], false],
    ["in his conference's tournament, won or lost, the field still to come", [bracket("conference", [7, 8])], false],
    ["out of his conference's tournament, the field still to come", [bracket("conference", [8, 9])], true],
    ["in the national field", [bracket("conference", [8, 9]), bracket("regional", [7, 9])], false],
    ["left out of the national field", [bracket("conference", [7, 8]), bracket("regional", [8, 9])], true],
  ] as const)("%s: missed the field %s", (_, brackets, missed) => {
    expect(missedTheField(brackets, 7)).toBe(missed);
  });
});
