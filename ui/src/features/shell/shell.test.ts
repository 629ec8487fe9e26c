import { beforeEach, describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { ViewKey } from "../../shared/game/views";
import { DEFAULT_NAMING, installNaming, rewrite, rewriteWith, mergeNaming } from "../../shared/season/naming";
import { navItems, type NavInputs } from "./navItems";
import { phaseActions, simResultToast, type ActionInputs } from "./phaseActions";
import { headerLine, phaseLabel, stageLabel, finishLabel, weekShown } from "../../shared/season/phases";
import { back, goToView, openConference, openProgram, shownView, startPlaces, startView } from "./places";
import { addToast, type Toast } from "../../shared/widgets/toastQueue";

beforeEach(() => installNaming(null));

describe("naming rewrite", () => {
  const naming = mergeNaming({ series: "Diamond Series", finals: "Diamond Finals", series_trip: "the Diamond", series_short: "DS" });

  it("replaces round and award names in one left-to-right pass", () => {
    expect(rewriteWith(naming, "College World Series")).toBe("Diamond Series");
    expect(rewriteWith(naming, "CWS Finals")).toBe("Diamond Finals");
    expect(rewriteWith(naming, "College World Series (CWS)")).toBe("Diamond Series");
    expect(rewriteWith(naming, "Road to Omaha")).toBe("Road to the Diamond");
    expect(rewriteWith(naming, "CWS")).toBe("DS");
    expect(rewriteWith(naming, "3 All-Americans and a Gold Glove")).toBe("3 All-Nationals and a Fielding Award");
    expect(rewriteWith(naming, "NCAA field of 64")).toBe("National Tournament of 64");
    expect(rewriteWith(naming, "NCAA Tournament")).toBe("National Tournament");
  });

  it("does not rewrite its own output", () => {
    const odd = mergeNaming({ series: "CWS" });
    expect(rewriteWith(odd, "College World Series")).toBe("CWS");
  });

  it("lays a naming over the defaults and reads labels through it", () => {
    expect(mergeNaming({ playoff: "The Dance" }).series).toBe(DEFAULT_NAMING.series);
    installNaming({ ...DEFAULT_NAMING, series: "Diamond Series", finals: "Diamond Finals" });
    expect(stageLabel("cws")).toBe("Diamond Series");
    expect(stageLabel("final")).toBe("Diamond Finals");
    expect(finishLabel("cws")).toBe(DEFAULT_NAMING.series_short);
    expect(finishLabel("none")).toBe("");
    expect(rewrite("plain text")).toBe("plain text");
  });
});

describe("phases", () => {
  it("labels phases and shows an unknown one raw", () => {
    expect(phaseLabel("postseason_wrap")).toBe("Season Review");
    expect(phaseLabel("mystery")).toBe("mystery");
  });

  it("starts on Game Day, the phase view, the postseason or home", () => {
    expect(startView({ phase: "regular_season", game_day: { game_id: 3, started: false } })).toBe("game");
    expect(startView({ phase: "recruiting", game_day: null })).toBe("phase");
    expect(startView({ phase: "postseason", game_day: null })).toBe("postseason");
    expect(startView({ phase: "regular_season", game_day: null })).toBe("home");
  });

  it("falls back to home for views without a screen in the phase", () => {
    expect(shownView("phase", "regular_season")).toBe("home");
    expect(shownView("cuts", "preseason")).toBe("home");
    expect(shownView("cuts", "roster_attrition")).toBe("cuts");
    expect(shownView("training", "regular_season")).toBe("home");
    expect(shownView("class-rankings", "development")).toBe("class-rankings");
    expect(shownView("awards", "recruiting")).toBe("home");
    expect(shownView("standings", "recruiting")).toBe("standings");
  });

  const state = { year: 2027, phase: "recruiting", recruiting_week: 0, signing_wave: 0 };
  it("writes the header line", () => {
    expect(headerLine({ ...state, phase: "preseason" }, { w: 0, l: 0, conf_w: 0, conf_l: 0 })).toBe("2027 \u00b7 Preseason");
    expect(headerLine({ ...state, recruiting_week: 2 }, null)).toBe("2027 \u00b7 Recruiting \u00b7 Week 2");
    expect(headerLine({ ...state, recruiting_week: 5, signing_wave: 2 }, null)).toBe("2027 \u00b7 Recruiting \u00b7 Wave 3");
    expect(headerLine({ ...state, phase: "regular_season" }, { w: 12, l: 5, conf_w: 6, conf_l: 2 })).toBe("2027 \u00b7 Regular Season \u00b7 12-5 (6-2)");
  });

  it("opens Home on the week before the next one, held within 1 to 14", () => {
    expect(weekShown({ week: 5, phase: "regular_season" })).toBe(4);
    expect(weekShown({ week: 1, phase: "regular_season" })).toBe(1);
    expect(weekShown({ week: null, phase: "preseason" })).toBe(1);
    expect(weekShown({ week: null, phase: "recruiting" })).toBe(14);
    expect(weekShown({ week: 20, phase: "postseason" })).toBe(14);
  });
});

describe("navigation items", () => {
  const base: Omit<NavInputs, "phase"> = { hasGameDay: false, view: "home", trainingPicks: 0, coachPoints: 0 };
  const labels = (phase: string, extra = {}) => navItems({ ...base, phase, ...extra }).map((i) => i.label);

  it("lists the preseason's tasks before Home and its groups", () => {
    expect(labels("preseason")).toEqual([
      "Preview",
      "Positions",
      "Training",
      "Lineup & Staff",
      "Schedule",
      "Home",
      "Roster",
      "Stats",
      "Finances",
      "Scoreboard",
      "Standings",
      "Rankings",
      "Leaderboards",
      "Career",
      "History",
    ]);
  });

  it("offers the regular season no phase view and no postseason yet", () => {
    expect(labels("regular_season")).toEqual([
      "Home",
      "Schedule",
      "Roster",
      "Lineup",
      "Stats",
      "Finances",
      "Scoreboard",
      "Standings",
      "Rankings",
      "Leaderboards",
      "Career",
      "History",
    ]);
  });

  it("adds Game Day, the wrap-up tasks with badges and the later phases' items", () => {
    expect(labels("regular_season", { hasGameDay: true })[0]).toBe("Game Day");
    const wrap = navItems({ ...base, phase: "postseason_wrap", coachPoints: 3 });
    expect(wrap.slice(0, 5).map((i) => i.label)).toEqual(["Team Review", "National Review", "Conference Summary", "Awards", "Evaluation"]);
    expect(wrap[4]!.badge).toBe(3);
    expect(wrap.map((i) => i.label)).toContain("Postseason");
    expect(labels("program_investment")).not.toContain("Finances");
    expect(labels("roster_attrition").slice(0, 2)).toEqual(["Departing Players", "Cut Players"]);
    expect(labels("development")).toContain("Class Rankings");
    expect(navItems({ ...base, phase: "preseason", trainingPicks: 2 }).find((i) => i.label === "Training")!.badge).toBe(2);
  });
});

describe("places", () => {
  it("goes back through program and conference pages, then home", () => {
    let p = startPlaces("standings");
    p = openProgram(p, 7);
    p = openConference(p, "SEC");
    p = openProgram(p, 9);
    expect(p.stack.map((e) => e.view)).toEqual(["standings", "program", "conference"]);
    p = back(p);
    expect(p.place).toMatchObject({ view: "conference", conference: "SEC", tab: "overview" });
    p = back(p);
    expect(p.place).toMatchObject({ view: "program", program: 7 });
    p = back(p);
    expect(p.place.view).toBe("standings");
    p = back(p);
    expect(p.place.view).toBe("home");
  });

  it("pushes nothing for the page already shown and restarts the stack from other views", () => {
    let p = openProgram(startPlaces("home"), 4);
    expect(openProgram(p, 4)).toBe(p);
    p = goToView(p, "roster");
    p = openProgram(p, 5);
    expect(p.stack.map((e) => e.view)).toEqual(["roster"]);
  });
});

describe("toasts", () => {
  it("keeps the last three", () => {
    let toasts: Toast[] = [];
    for (let id = 1; id <= 4; id++) toasts = addToast(toasts, { id, title: `t${id}` });
    expect(toasts.map((t) => t.id)).toEqual([2, 3, 4]);
  });
});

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

  it("shows only Game Day while a game day is on", () => {
    expect(inputs({ game_day: { game_id: 1, started: false } }).map((a) => [a.label, a.view])).toEqual([["Game Day", "game"]]);
    expect(inputs({ game_day: { game_id: 1, started: true } })[0]!.label).toBe("Resume Game");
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
