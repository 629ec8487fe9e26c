import { describe, expect, it } from "vitest";
import { navItems, type NavInputs } from "./navItems";
import { back, goToView, openConference, openProgram, shownView, startPlaces, startView } from "./places";
import { inPhases, type PhaseRule } from "./routes";

describe("views by phase", () => {
  it.each([
    [undefined, "recruiting", true],
    [{ only: ["preseason"] }, "preseason", true],
    [{ only: ["preseason"] }, "regular_season", false],
    [{ except: ["preseason"] }, "regular_season", true],
    [{ except: ["preseason"] }, "preseason", false],
    [{ except: ["preseason"] }, "mystery", true],
    [{ from: "postseason" }, "regular_season", false],
    [{ from: "postseason" }, "postseason", true],
    [{ from: "postseason" }, "development", true],
    [{ from: "postseason" }, "mystery", false],
  ] as [PhaseRule | undefined, string, boolean][])("the rule %j holds in %s: %s", (rule, phase, holds) => expect(inPhases(rule, phase)).toBe(holds));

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
