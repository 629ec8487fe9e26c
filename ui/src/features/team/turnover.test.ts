import { afterEach, describe, expect, it } from "vitest";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { DEFAULT_NAMING, installNaming } from "../../shared/season/naming";
import { careerSummary, honorsNewestFirst, honorText, type Honor, type ProfileSeason } from "./careerLines";
import { releaseToast, turnoverCounts, turnoverPlayers } from "./turnover";
import { rosterPlayer } from "../../shared/testing/shellFixtures";

function player(id: number, position: string, cls: string, last = `L${id}`, first = "Al"): RosterPlayer {
  return rosterPlayer({ id, first_name: first, last_name: last, position, class: cls });
}

afterEach(() => installNaming(DEFAULT_NAMING));

describe("roster turnover", () => {
  it("counts departing seniors, returning players and the open slots up to 34, never below 0", () => {
    const roster = (seniors: number, others: number) => [
      ...Array.from({ length: seniors }, (_, i) => player(i, "C", "SR")),
      ...Array.from({ length: others }, (_, i) => player(100 + i, "C", ["FR", "SO", "JR", "IN"][i % 4]!)),
    ];
    const cases: [number, number, [number, number, number]][] = [
      [5, 30, [5, 30, 4]],
      [2, 36, [2, 36, 0]],
      [0, 34, [0, 34, 0]],
      [8, 0, [8, 0, 34]],
    ];
    for (const [seniors, others, [departing, returning, open]] of cases) {
      expect(turnoverCounts(roster(seniors, others)), `${seniors}+${others}`).toEqual({ departing, returning, open });
    }
  });

  it("lists a group in position order, then by name and id", () => {
    const roster = [
      player(1, "RP", "SR"),
      player(2, "SS", "SR", "Moss"),
      player(3, "C", "JR"),
      player(4, "SS", "SR", "Kane", "Bo"),
      player(5, "SS", "SR", "Kane", "Al"),
      player(6, "1B", "SR"),
      player(7, "SP", "SR"),
    ];
    expect(turnoverPlayers(roster, "departing").map((p) => p.id)).toEqual([6, 5, 4, 2, 7, 1]);
    expect(turnoverPlayers(roster, "returning").map((p) => p.id)).toEqual([3]);
  });

  it("announces a release with the player's position, class and OVR", () => {
    expect(releaseToast({ first_name: "Sam", last_name: "Reyes", position: "LF", class: "SO", ovr: 47 })).toEqual({
      title: "Released Sam Reyes",
      body: "LF \u00b7 SO \u00b7 47 OVR",
    });
  });
});

describe("college career", () => {
  const batting = (g: number, ab: number, h: number, extra: Partial<Record<string, number>> = {}) => ({
    g,
    pa: ab,
    ab,
    h,
    doubles: 0,
    triples: 0,
    hr: 0,
    r: 0,
    rbi: 0,
    bb: 0,
    hbp: 0,
    sf: 0,
    so: 0,
    sb: 0,
    ...extra,
  });
  const pitching = (g: number, extra: Partial<Record<string, number>> = {}) => ({
    g,
    gs: 0,
    w: 0,
    l: 0,
    sv: 0,
    outs: 0,
    h: 0,
    er: 0,
    bb: 0,
    hbp: 0,
    so: 0,
    hr: 0,
    ...extra,
  });

  it("sums a hitter's seasons into AVG, OBP, SLG, HR, RBI and WAR", () => {
    const seasons: ProfileSeason[] = [
      { year: 2025, batting: batting(40, 100, 30, { doubles: 5, triples: 1, hr: 4, rbi: 20, bb: 10, hbp: 2, sf: 3 }), war: 1.24 },
      { year: 2026, batting: batting(50, 150, 45, { doubles: 10, hr: 6, rbi: 31, bb: 15 }), war: 0.8 },
    ];
    const summary = careerSummary({ seasons }, false);
    // 75 hits in 250; on base 75 + 25 + 2 of 280; total bases 75 + 15 + 2 + 30 = 122.
    expect(summary).toEqual({
      seasons: 2,
      tiles: [
        ["AVG", ".300"],
        ["OBP", ".364"],
        ["SLG", ".488"],
        ["HR", "10"],
        ["RBI", "51"],
        ["WAR", "2.0"],
      ],
    });
  });

  it("sums a pitcher's seasons into W-L, ERA, SO, IP, SV and WAR", () => {
    const seasons: ProfileSeason[] = [
      { year: 2025, pitching: pitching(12, { w: 4, l: 2, sv: 1, outs: 100, er: 12, so: 40 }), war: -0.3 },
      { year: 2026, pitching: pitching(15, { w: 6, l: 3, sv: 0, outs: 131, er: 20, so: 66 }), war: 1.1 },
      { year: 2027, pitching: null, war: null },
    ];
    expect(careerSummary({ seasons }, true)).toEqual({
      seasons: 3,
      tiles: [
        ["W-L", "10-5"],
        ["ERA", "3.74"],
        ["SO", "106"],
        ["IP", "77.0"],
        ["SV", "1"],
        ["WAR", "0.8"],
      ],
    });
  });

  it("has no career without college games", () => {
    const cases: [ProfileSeason[] | undefined, boolean][] = [
      [undefined, false],
      [[], true],
      [[{ year: 2027, batting: batting(0, 0, 0) }], false],
      // A hitter's career counts his batting games only.
      [[{ year: 2027, pitching: pitching(3) }], false],
    ];
    for (const [seasons, pitcher] of cases) expect(careerSummary({ seasons }, pitcher)).toBeNull();
  });

  it("reads OBP and SLG as .000 for a hitter with games and no at bats", () => {
    const summary = careerSummary({ seasons: [{ year: 2027, batting: batting(2, 0, 0) }] }, false);
    expect(summary?.tiles.slice(0, 3)).toEqual([
      ["AVG", "---"],
      ["OBP", ".000"],
      ["SLG", ".000"],
    ]);
  });

  it("words each honour with the save's names for the awards", () => {
    const cases: [Honor, string][] = [
      [{ kind: "player_of_year", year: 2026 }, "National Player of the Year"],
      [{ kind: "pitcher_of_year", year: 2026, conference: "ACC" }, "ACC Pitcher of the Year"],
      [{ kind: "freshman_of_year", year: 2025, conference: "SEC" }, "SEC Freshman of the Year"],
      [{ kind: "gold_glove", year: 2026, slot: "SS" }, "National Fielding Award, SS"],
      [{ kind: "silver_slugger", year: 2026, conference: "SEC", slot: "DH" }, "SEC Hitting Award, DH"],
      [{ kind: "all_american", year: 2026, team: 2, slot: "CF" }, "All-National, second team, CF"],
      [{ kind: "all_conference", year: 2026, conference: "Big 12", slot: "1B" }, "Big 12 All-Conference, 1B"],
    ];
    for (const [honor, text] of cases) expect(honorText(honor), honor.kind).toBe(text);
    installNaming({ ...DEFAULT_NAMING, all_american: "All-Star", gold_glove: "Gold Glove" });
    expect(honorText({ kind: "all_american", year: 2026, team: 1, slot: "C" })).toBe("All-Star, first team, C");
    expect(honorText({ kind: "gold_glove", year: 2026, conference: "SEC", slot: "C" })).toBe("SEC Gold Glove, C");
  });

  it("lists honours newest first, keeping the order within a year", () => {
    const honors: Honor[] = [
      { kind: "all_conference", year: 2025 },
      { kind: "all_american", year: 2027 },
      { kind: "gold_glove", year: 2026 },
      { kind: "silver_slugger", year: 2027 },
    ];
    expect(honorsNewestFirst(honors).map((h) => h.kind)).toEqual(["all_american", "silver_slugger", "gold_glove", "all_conference"]);
    expect(honorsNewestFirst(null)).toEqual([]);
  });
});
