// @vitest-environment jsdom
import { afterEach, describe, expect, it } from "vitest";
import type { GameLogEntry, Honor, PlayerProfile, RatingHistoryEntry } from "../../shared/api/teamAnswers";
import { installNaming } from "../../shared/season/naming";
import {
  CAREER_TAB_KEY,
  careerTabs,
  gameGroups,
  groupSummary,
  honorGroups,
  ratingChange,
  recruitRankLine,
  seasonTableRows,
  shownCareerTab,
  shownGroupIndex,
  storedCareerTab,
  type CareerTab,
} from "./playerPage";
import { game } from "./playerFixtures";

type TabInput = Parameters<typeof careerTabs>[0];
const season = { year: 2027, program_id: 1, school: "Home U", class: "FR" };
const fieldingRow = { year: 2027, program_id: 1, position: "SS", g: 1, pa: 4, outs: 3, po: 1, a: 1, e: 0, oaa: 0, fld: 0 };
const history: RatingHistoryEntry = { year: 2027, class: "FR", ovr: 50, ratings: [] };

const bat = (over: Partial<NonNullable<GameLogEntry["batting"]>> = {}) => ({
  position: "SS",
  ab: 4,
  r: 0,
  h: 1,
  doubles: 0,
  triples: 0,
  hr: 0,
  rbi: 0,
  bb: 0,
  so: 0,
  sb: 0,
  ...over,
});
const pitch = (over: Partial<NonNullable<GameLogEntry["pitching"]>> = {}) => ({
  started: true,
  outs: 18,
  h: 4,
  r: 2,
  er: 2,
  bb: 1,
  so: 7,
  hr: 0,
  pitches: 90,
  decision: "W",
  ...over,
});

afterEach(() => {
  localStorage.clear();
  installNaming(null);
});

describe("career tabs", () => {
  const cases: [string, TabInput, CareerTab[]][] = [
    ["nothing played or rated", { position: "SS", seasons: [], fielding: [], rating_history: [] }, []],
    [
      "a hitter with fielding and history",
      { position: "SS", seasons: [season], fielding: [fieldingRow], rating_history: [history] },
      ["standard", "advanced", "fielding", "ratings"],
    ],
    ["a pitcher never has fielding", { position: "SP", seasons: [season], fielding: [fieldingRow], rating_history: [] }, ["standard", "advanced"]],
    ["a history alone still shows the control", { position: "C", seasons: [], fielding: null, rating_history: [history] }, ["standard", "advanced", "ratings"]],
  ];
  it.each(cases)("%s", (_, profile, tabs) => expect(careerTabs(profile)).toEqual(tabs));

  it("reads an unknown stored tab as standard and keeps a missing one stored", () => {
    localStorage.setItem(CAREER_TAB_KEY, "bogus");
    expect(storedCareerTab()).toBe("standard");
    localStorage.setItem(CAREER_TAB_KEY, "fielding");
    const stored = storedCareerTab();
    expect(shownCareerTab(stored, ["standard", "advanced"])).toBe("standard");
    expect(shownCareerTab(stored, ["standard", "advanced", "fielding"])).toBe("fielding");
    expect(localStorage.getItem(CAREER_TAB_KEY)).toBe("fielding");
  });
});

describe("season rows", () => {
  it.each([
    [0, 0],
    [1, 1],
    [3, 4],
  ])("%i seasons make %i rows", (n, rows) => {
    const seasons = Array.from({ length: n }, (_, i) => ({ ...season, year: 2027 + i }));
    const table = seasonTableRows(seasons);
    expect(table).toHaveLength(rows);
    expect(table.filter((r) => r.season === null).map((r) => r.lines.length)).toEqual(n > 1 ? [n] : []);
  });
});

describe("honour groups", () => {
  const honors: Honor[] = [
    { kind: "all_conference", year: 2027, conference: "SEC", slot: "1B" },
    { kind: "pitcher_of_year", year: 2028, conference: null },
    { kind: "player_of_year", year: 2029, conference: "SEC" },
    { kind: "all_american", year: 2029, team: 2, slot: "SS" },
    { kind: "gold_glove", year: 2028, conference: null, slot: "SS" },
  ];
  it("keeps the group order, newest first, with the details", () => {
    installNaming({ all_american: "All-National", gold_glove: "Fielding Award" });
    expect(honorGroups(honors).map((g) => [g.title, g.major, g.items.map((i) => `${i.honor.year} ${i.detail}`)])).toEqual([
      ["Player of the Year", true, ["2029 SEC", "2028 National Pitcher"]],
      ["All-National", true, ["2029 second team · SS"]],
      ["Fielding Award", false, ["2028 SS"]],
      ["All-Conference", false, ["2027 SEC · 1B"]],
    ]);
  });
  it("has no groups without honours", () => expect(honorGroups(null)).toEqual([]));
});

describe("rating change", () => {
  const entry = (ovr: number, ratings: (number | null)[]): RatingHistoryEntry => ({ year: 2027, class: "FR", ovr, ratings });
  it.each([
    ["one season has none", [entry(50, [40])], null],
    [
      "last minus first; a missing rating leaves a gap",
      [entry(50, [40, 30, null]), entry(52, [41, 29, 33]), entry(57, [45, 30, 35])],
      { ovr: 7, ratings: [5, 0, null] },
    ],
  ])("%s", (_, h, change) => expect(ratingChange(h)).toEqual(change));
});

describe("game log groups", () => {
  const log = [
    game({ game_id: 1, week: 1 }),
    game({ game_id: 2, week: 1, runs_for: 1, runs_against: 2 }),
    game({ game_id: 3, week: 2, runs_for: 2, runs_against: 2 }),
    game({ game_id: 4, week: 9, stage: "conference" }),
    game({ game_id: 5, week: 9, stage: "conference" }),
  ];
  it("groups by week, then by stage, with the record", () => {
    expect(gameGroups(log).map((g) => [g.key, g.label, g.short, `${g.w}-${g.l}`, g.games.length])).toEqual([
      ["week-1", "Week 1", "1", "1-1", 2],
      ["week-2", "Week 2", "2", "0-1", 1],
      ["conference", "Conference Tournament", "CT", "2-0", 2],
    ]);
  });
  it("opens on the last group, or the remembered one while it is there", () => {
    const groups = gameGroups(log);
    expect(shownGroupIndex(groups, null)).toBe(2);
    expect(shownGroupIndex(groups, "week-2")).toBe(1);
    expect(shownGroupIndex(groups, "cws")).toBe(2);
  });
  it("names the later stages by their short labels", () => {
    installNaming({ series_short: "Trip" });
    const stages = ["regional", "super", "cws", "final"].map((stage, i) => game({ game_id: i, stage }));
    expect(gameGroups(stages).map((g) => g.short)).toEqual(["Reg", "Sup", "Trip", "Fin"]);
  });
});

describe("group summaries", () => {
  const cases: [string, GameLogEntry[], boolean, string][] = [
    ["no lines", [game({})], false, ""],
    ["hits for at bats only", [game({ batting: bat({ h: 2, ab: 4 }) }), game({ batting: bat({ h: 0, ab: 3 }) })], false, "2-for-7"],
    ["the non-zero extras in order", [game({ batting: bat({ h: 2, ab: 4, hr: 1, rbi: 3, sb: 2 }) })], false, "2-for-4, 1 HR, 3 RBI, 2 SB"],
    [
      "a pitcher's innings",
      [game({ pitching: pitch({ outs: 16 }) }), game({ pitching: pitch({ outs: 3, er: 0, so: 1, bb: 0 }) })],
      true,
      "6.1 IP, 2 ER, 8 SO, 1 BB",
    ],
    ["a pitcher without pitching lines", [game({ batting: bat() })], true, ""],
  ];
  it.each(cases)("%s", (_, games, pitcher, text) => expect(groupSummary(games, pitcher)).toBe(text));
});

describe("recruit rank line", () => {
  const base: Pick<PlayerProfile, "position" | "position_rank" | "national_rank"> = { position: "SS", position_rank: 3, national_rank: 41 };
  it.each([
    [base, "#3 SS · #41 overall"],
    [{ ...base, national_rank: null }, null],
  ])("%o", (p, text) => expect(recruitRankLine(p)).toBe(text));
});
