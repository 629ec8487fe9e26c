import { describe, expect, it } from "vitest";
import type { Campus, HometownPlayer } from "../api/recruitingAnswers";
import { nextInTown, placeTowns, playersInSpan, stateList, summaryTiles, tipOpensLeft, townRadius, yearsText, type Project } from "./hometown";

let nextId = 1;
function player(extra: Partial<HometownPlayer> = {}): HometownPlayer {
  const id = nextId++;
  return {
    id,
    first_name: "Al",
    last_name: `P${id}`,
    position: "SS",
    hometown: "Ames",
    home_state: "IA",
    lat: 42,
    lon: -93.6,
    miles: 100,
    first_year: 2030,
    last_year: 2031,
    current: true,
    ...extra,
  };
}

const campus: Campus = { city: "Ames", state: "IA", lat: 42, lon: -93.6 };
// A stand-in projection: the lower 48 only, by longitude and latitude.
const project: Project = (lon, lat) => (lon < -125 || lon > -66 || lat < 24 || lat > 50 ? null : [(lon + 125) * 10, (50 - lat) * 10]);

describe("town circles", () => {
  it.each([
    [1, 4],
    [2, 7.2],
    [5, 10.4],
    [26, 18],
    [40, 18],
  ])("%i players give radius %d", (players, radius) => {
    expect(townRadius(players)).toBeCloseTo(radius, 5);
  });
});

describe("towns", () => {
  it("groups by hometown and state, largest first, and leaves out a town outside the projection", () => {
    const players = [
      player({ hometown: "Ames", home_state: "IA" }),
      player({ hometown: "Paris", home_state: "TX", lon: -95.5, lat: 33.7 }),
      player({ hometown: "Ames", home_state: "IA" }),
      player({ hometown: "Paris", home_state: "FR", lon: 2.35, lat: 48.9 }),
      player({ hometown: "Ames", home_state: "IA", lon: 0, lat: 0 }),
    ];
    const towns = placeTowns(players, project);
    expect(towns.map((t) => [t.hometown, t.state, t.players.length])).toEqual([
      ["Ames", "IA", 3],
      ["Paris", "TX", 1],
    ]);
    // The town is where its first player's coordinates put it.
    expect([towns[0]!.x, towns[0]!.y]).toEqual(project(-93.6, 42));
    // The foreign player still counts in the tiles.
    expect(summaryTiles(campus, players)[0]!.value).toBe("5");
  });

  it("a click selects the next of the town's players, the first when none is selected", () => {
    const [town] = placeTowns([player(), player(), player()], project);
    const ids = town!.players.map((p) => p.id);
    expect(nextInTown(town!, null)).toBe(ids[0]);
    expect(nextInTown(town!, ids[0]!)).toBe(ids[1]);
    expect(nextInTown(town!, ids[2]!)).toBe(ids[0]);
    expect(nextInTown(town!, 999_999)).toBe(ids[0]);
  });

  it.each([
    [100, false],
    [604, false],
    [605, true],
    [900, true],
  ])("a tip at x %d opens to the left: %s", (x, left) => {
    expect(tipOpensLeft(x)).toBe(left);
  });
});

describe("years with the program", () => {
  it.each([
    [null, null, true, "Now"],
    [null, null, false, ""],
    [2031, 2031, false, "2031"],
    [2028, 2031, true, "2028\u201331"],
    [2098, 2102, false, "2098\u201302"],
  ])("first %s last %s current %s read %j", (first_year, last_year, current, text) => {
    expect(yearsText({ first_year, last_year, current })).toBe(text);
  });
});

describe("summary tiles", () => {
  it("counts players and states, shares in the campus state and within 250 miles, and the median", () => {
    const players = [
      player({ miles: 0 }),
      player({ miles: 250 }),
      player({ miles: 251, home_state: "MN" }),
      player({ miles: 1200, home_state: "TX" }),
      player({ miles: 40 }),
      player({ miles: 2500, home_state: "CA" }),
    ];
    expect(summaryTiles(campus, players)).toEqual([
      { label: "Players", value: "6", sub: "4 states" },
      { label: "In-state", value: "50%", sub: "3 from IA" },
      { label: "Within 250 mi", value: "50%", sub: "3 players" },
      // Sorted 0, 40, 250, 251, 1200, 2500: position 3.
      { label: "Median distance", value: "251 mi", sub: "Farthest 2,500 mi" },
    ]);
  });

  it("reads a dash for the shares without players", () => {
    expect(summaryTiles(campus, [])).toEqual([
      { label: "Players", value: "0", sub: "0 states" },
      { label: "In-state", value: "\u2013", sub: "0 from IA" },
      { label: "Within 250 mi", value: "\u2013", sub: "0 players" },
      { label: "Median distance", value: "\u2013", sub: "Farthest \u2013" },
    ]);
  });
});

describe("state list", () => {
  it("orders by players, then name, keeps the limit and scales the bars to the first", () => {
    const players = ["TX", "IA", "IA", "CA", "TX", "IA", "AZ"].map((home_state) => player({ home_state }));
    expect(stateList(players, 3)).toEqual([
      { state: "IA", players: 3, bar: 1 },
      { state: "TX", players: 2, bar: 2 / 3 },
      { state: "AZ", players: 1, bar: 1 / 3 },
    ]);
    expect(stateList([], 12)).toEqual([]);
  });
});

describe("History map spans", () => {
  const current = player({ current: true, first_year: null, last_year: null });
  const recent = player({ current: false, last_year: 2036 });
  const older = player({ current: false, last_year: 2031 });
  const old = player({ current: false, last_year: 2020 });
  const all = [current, recent, older, old];
  it.each([
    ["all", 2040, [current, recent, older, old]],
    ["roster", 2040, [current]],
    ["last10", 2040, [current, recent, older]],
    ["last5", 2040, [current, recent]],
    ["last5", null, [current, recent, older, old]],
  ] as const)("%s with award year %s", (span, year, kept) => {
    expect(playersInSpan(all, span, year)).toEqual(kept);
  });
});
