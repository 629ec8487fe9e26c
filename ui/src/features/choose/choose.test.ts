import { describe, expect, it } from "vitest";
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import { bandCounts, canTakeOver, conferenceOptions, filterPrograms, pointsToPlace, takeOverBlock } from "./programFilter";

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
    ["Dana", "Reyes", [34, 33, 33], null],
    ["Dana", "Reyes", [50, 49, 1], null],
    ["Dana", "Reyes", [50, 49, 2], "Give back 1 point"],
    ["Dana", "Reyes", [50, 50, 10], "Give back 10 points"],
    ["Dana", "Reyes", [33, 33, 33], "Place 1 more point"],
    ["", "", [1, 1, 1], "Place 97 more points"],
    ["  ", "Reyes", [34, 33, 33], "Name your coach: first and last name"],
    ["Dana", " ", [34, 33, 33], "Name your coach: first and last name"],
  ])("%j %j with %j may take over unless: %s", (first, last, ratings, reason) => {
    expect(takeOverBlock(first, last, ratings)).toBe(reason);
    expect(canTakeOver(first, last, ratings)).toBe(reason === null);
  });

  it("counts the points still to place, negative when over", () => {
    expect(pointsToPlace([34, 33, 33])).toBe(0);
    expect(pointsToPlace([1, 1, 1])).toBe(97);
    expect(pointsToPlace([50, 50, 2])).toBe(-2);
  });
});
