import { describe, expect, it } from "vitest";
import type { CoachEffects, CoachRecord } from "../../shared/api/careerAnswers";
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import { bump, canAdd, canRemove, effectParts, nextStepText, NO_INCREMENTS, placeLabel, pointsLeft, type Triple } from "../../shared/coach/coachPoints";
import { bandCounts, canTakeOver, conferenceOptions, filterPrograms, pointsToPlace } from "./programFilter";

function program(id: number, school: string, conference: string, prestige: number, city = "Town"): ProgramListEntry {
  return { id, school, nickname: "Owls", conference, city, state: "KS", prestige, team_ovr: 50, colors: { primary: "#000000", secondary: "#ffffff" } };
}

const PROGRAMS = [
  program(1, "Lake State", "MWC", 85),
  program(2, "River Tech", "MWC", 62, "Wichita"),
  program(3, "Hill College", "SEA", 79),
  program(4, "Plains U", "SEA", 59),
  program(5, "Bay City", "ACC", 80),
  program(6, "Dune A&M", "MWC", 85),
];

describe("the program list", () => {
  it("prestige counts follow the conference but not the search", () => {
    expect(bandCounts(PROGRAMS, "")).toEqual({ all: 6, elite: 3, contender: 2, build: 1 });
    expect(bandCounts(PROGRAMS, "MWC")).toEqual({ all: 3, elite: 2, contender: 1, build: 0 });
  });

  it.each([
    [{ search: "", conference: "", band: "all" as const }, [1, 6, 5, 3, 2, 4]],
    [{ search: "wich", conference: "", band: "all" as const }, [2]],
    [{ search: " OWLS town ", conference: "SEA", band: "all" as const }, [3, 4]],
    [{ search: "", conference: "", band: "contender" as const }, [3, 2]],
    [{ search: "", conference: "SEA", band: "build" as const }, [4]],
    [{ search: "nowhere", conference: "", band: "all" as const }, []],
  ])("filter %j gives %j, highest prestige first", (filter, ids) => {
    expect(filterPrograms(PROGRAMS, filter).map((p) => p.id)).toEqual(ids);
  });

  it("lists conferences alphabetically after all of them, with their counts", () => {
    expect(conferenceOptions(PROGRAMS).map((o) => `${o.label} ${o.count}`)).toEqual(["All conferences 6", "ACC 1", "MWC 3", "SEA 2"]);
  });

  it.each([
    ["Dana", "Reyes", [34, 33, 33], true],
    ["Dana", "Reyes", [50, 49, 1], true],
    ["Dana", "Reyes", [50, 49, 2], false],
    ["Dana", "Reyes", [33, 33, 33], false],
    ["  ", "Reyes", [34, 33, 33], false],
    ["Dana", " ", [34, 33, 33], false],
  ])("%j %j with %j may take over: %s", (first, last, ratings, ok) => {
    expect(canTakeOver(first, last, ratings)).toBe(ok);
  });

  it("counts the points still to place, negative when over", () => {
    expect(pointsToPlace([34, 33, 33])).toBe(0);
    expect(pointsToPlace([1, 1, 1])).toBe(97);
    expect(pointsToPlace([50, 50, 2])).toBe(-2);
  });
});

describe("the coach points panel", () => {
  const coach = (recruiting: number, points: number): CoachRecord => ({ recruiting, scouting: 40, development: 40, points });

  it("a rating of 98 with points left takes one more point, then no more", () => {
    const c = coach(98, 5);
    expect(canAdd(c, NO_INCREMENTS, 0)).toBe(true);
    const once = bump(NO_INCREMENTS, 0, 1);
    expect(canAdd(c, once, 0)).toBe(false);
    expect(canAdd(c, once, 1)).toBe(true);
    expect(canRemove(once, 0)).toBe(true);
    expect(canRemove(once, 1)).toBe(false);
  });

  it("stops every + when the points are placed", () => {
    const c = coach(40, 2);
    const pending: Triple = [1, 0, 1];
    expect(pointsLeft(c, pending)).toBe(0);
    expect([0, 1, 2].map((i) => canAdd(c, pending, i))).toEqual([false, false, false]);
    expect(placeLabel(pending)).toBe("Place 2 Points");
    expect(placeLabel([0, 1, 0])).toBe("Place 1 Point");
  });

  const effects = (pitches: number, budget: number, scouts: number, picks: number, next: CoachEffects["next"]): CoachEffects => ({ pitches, budget, scouts, picks, next });

  it.each([
    [0, effects(3, 28, 2, 2, [50, 68, 50]), effects(4, 30, 2, 2, [75, 68, 50]), "4 pitches a week+ · 30-point budget+", " · next pitch at 75"],
    [1, effects(3, 28, 1, 2, [50, 34, 50]), effects(3, 28, 1, 2, [50, 34, 50]), "1 scouting a week", " · next scouting at 34"],
    [2, effects(3, 28, 2, 1, [50, 68, 25]), effects(3, 28, 2, 2, [50, 68, null]), "2 training picks+ · player growth", ""],
  ])("rating %i reads its effects after the increments, marking what rises", (i, now, after, parts, next) => {
    expect(effectParts(i, now, after).map((p) => p.text + (p.good ? "+" : "")).join(" · ")).toBe(parts);
    expect(nextStepText(i, after)).toBe(next);
  });
});
