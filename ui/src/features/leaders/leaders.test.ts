import { describe, expect, it } from "vitest";
import type { RecordRow } from "../../shared/api/historyAnswers";
import {
  BATTING_CATEGORIES,
  boardRating,
  categoryAfterGroup,
  filtersSet,
  inCategoryOrder,
  listedPositions,
  NO_FILTERS,
  NO_RATINGS_FILTERS,
  pageOf,
  type RankingFilters,
  PITCHING_CATEGORIES,
  potentialValue,
  rankingMatches,
  rankingOrder,
  ratesNote,
  ratingsRows,
  scopeFromKey,
  scopeKey,
  shownYear,
  spanFor,
} from "./leaders";
import { ratingsRow } from "./leaderFixtures";

function row(rank: number, name: string, school: string, over: Partial<RecordRow> = {}): RecordRow {
  return { rank, player_id: rank, name, program_id: 1, school, position: "SS", years: "2027", value: 1, pa: 100, outs: 0, ...over };
}

describe("groups and categories", () => {
  it.each([
    ["HR", "pitching", "WAR"],
    ["HR", "ratings", null],
    [null, "pitching", null],
    ["ERA", "batting", "WAR"],
  ] as const)("open %j, group %s opens %j", (open, group, next) => expect(categoryAfterGroup(open, group)).toBe(next));
});

describe("boards", () => {
  it("show in the order of their group's categories, whatever order they came in", () => {
    const boards = (stats: string[]) => stats.map((stat) => ({ stat }));
    const batting = ["WAR", "Fld", "ISO", "BABIP", "BB%", "K%", "AVG", "OBP", "SLG", "OPS", "HR", "RBI", "H", "R", "2B", "SB"];
    expect(inCategoryOrder(boards(batting), "batting").map((b) => b.stat)).toEqual([...BATTING_CATEGORIES]);
    const pitching = ["WAR", "HR/9", "K/BB", "ERA", "FIP", "WHIP", "K/9", "BB/9", "SO", "W", "SV", "IP"];
    expect(inCategoryOrder(boards(pitching), "pitching").map((b) => b.stat)).toEqual([...PITCHING_CATEGORIES]);
    expect(inCategoryOrder(boards(["New", "HR", "WAR"]), "batting").map((b) => b.stat)).toEqual(["WAR", "HR", "New"]);
  });
});

describe("scopes as keys", () => {
  it.each([
    [{ kind: "national" }, "n"],
    [{ kind: "conference", id: 4 }, "c:4"],
    [{ kind: "program", id: 17 }, "p:17"],
  ] as const)("%o is %s and back", (scope, key) => {
    expect(scopeKey(scope)).toBe(key);
    expect(scopeFromKey(key)).toEqual(scope);
  });
  it("reads a broken key as national", () => expect(scopeFromKey("c:x")).toEqual({ kind: "national" }));
});

describe("spans and seasons", () => {
  it.each([
    ["leaderboards", "career", 2028, { kind: "season", year: 2028 }],
    ["leaderboards", "season", null, null],
    ["records", "best_seasons", null, { kind: "best_seasons" }],
    ["records", "career", 2028, { kind: "career" }],
  ] as const)("%s %s %j", (mode, kind, year, span) => expect(spanFor(mode, kind, year)).toEqual(span));
  it.each([
    [[2028, 2027], null, 2028],
    [[2028, 2027], 2027, 2027],
    [[2028, 2027], 2025, 2028],
    [[], 2025, null],
  ])("years %j, chosen %j shows %j", (years, chosen, year) => expect(shownYear(years, chosen)).toBe(year));
  it("says what rates need", () => {
    expect(ratesNote("ratings", "season").text).toBe("Current roster ratings");
    expect(ratesNote("batting", "career").text).toBe("Rates: 300 PA or 100 IP");
    expect(ratesNote("pitching", "best_seasons").text).toBe("Rates: 2 PA or 1 IP per team game");
  });
});

// A full ranking's rows as the screen shows them: sorted, then filtered.
function ranked(rows: readonly RecordRow[], f: RankingFilters, userProgram: number | null) {
  return rankingMatches(rankingOrder(rows, f.sort), f, userProgram);
}

describe("full ranking", () => {
  const rows = [
    row(1, "Zed Abel", "Home U", { program_id: 7 }),
    row(2, "Al Bow", "Far State", { position: "CF", years: "2026-2028" }),
    row(3, "Al Bow", "Able Tech", { position: "C" }),
  ];
  it.each([
    [{}, [1, 2, 3]],
    [{ search: "far" }, [2]],
    [{ search: "2026" }, [2]],
    [{ search: "AL B" }, [2, 3]],
    [{ position: "C" }, [3]],
    [{ mine: true }, [1]],
    [{ sort: "player" }, [2, 3, 1]],
    [{ sort: "school" }, [3, 2, 1]],
  ] as const)("%o keeps %j", (f, ranks) => expect(ranked(rows, { ...NO_FILTERS, ...f }, 7).map((r) => r.rank)).toEqual(ranks));
  it("lists the positions sorted, and knows when a filter is set", () => {
    expect(listedPositions(rows)).toEqual(["C", "CF", "SS"]);
    expect(filtersSet(NO_FILTERS)).toBe(false);
    expect(filtersSet({ ...NO_FILTERS, sort: "school" })).toBe(true);
  });
});

describe("a full ranking of many seasons", () => {
  // 300,000 lines of 4,000 players (numbered 5000 to 8999, no year in their names) at 310 programs
  // over 75 years, some names alike but for their case.
  const many = Array.from({ length: 300_000 }, (_, i) =>
    row(i + 1, `${i % 2 === 0 ? "Al" : "al"} Player${5000 + (i % 4000)}`, `School ${i % 310}`, {
      player_id: i % 4000,
      program_id: i % 310,
      position: ["C", "SS", "CF"][i % 3],
      years: String(2027 + (i % 75)),
    }),
  );
  const inOrder = (list: readonly RecordRow[], key: (r: RecordRow) => string) =>
    list.every((r, i) => i === 0 || key(list[i - 1]!).localeCompare(key(r)) < 0 || (key(list[i - 1]!) === key(r) && list[i - 1]!.rank < r.rank));

  it("sorts every row by player or school, the rank between equal names", () => {
    for (const [sort, key] of [
      ["player", (r: RecordRow) => r.name],
      ["school", (r: RecordRow) => r.school],
    ] as const) {
      const sorted = rankingOrder(many, sort);
      expect(sorted).toHaveLength(many.length);
      expect(inOrder(sorted, key)).toBe(true);
    }
    expect(rankingOrder(many, "rank")).toBe(many);
  });

  it("filters the whole list and keeps the order it is given", () => {
    const mine = ranked(many, { ...NO_FILTERS, mine: true }, 7);
    expect(mine).toHaveLength(many.filter((r) => r.program_id === 7).length);
    expect(mine.every((r, i) => r.program_id === 7 && (i === 0 || mine[i - 1]!.rank < r.rank))).toBe(true);
    // Player5100 to Player5199, each in 75 lines.
    const found = ranked(many, { ...NO_FILTERS, search: " PLAYER51 ", sort: "player" }, 7);
    expect(found).toHaveLength(100 * 75);
    expect(inOrder(found, (r) => r.name)).toBe(true);
    const year = ranked(many, { ...NO_FILTERS, search: "2101", position: "CF" }, 7);
    expect(year).toHaveLength(4000);
    expect(year.map((r) => r.rank)).toEqual(many.filter((r) => r.years === "2101" && r.position === "CF").map((r) => r.rank));
    const last = pageOf(ranked(many, NO_FILTERS, 7), 100, Number.MAX_SAFE_INTEGER);
    expect([last.page, last.pages, last.first, last.last, last.rows.at(-1)!.rank]).toEqual([2999, 3000, 299_901, 300_000, 300_000]);
  });
});

describe("pages", () => {
  const rows = Array.from({ length: 60 }, (_, i) => i + 1);
  it.each([
    [0, 0, 3, 1, 25],
    [2, 2, 3, 51, 60],
    [9, 2, 3, 51, 60],
  ])("page %i shows page %i of %i, rows %i to %i", (asked, page, pages, first, last) => {
    const p = pageOf(rows, 25, asked);
    expect([p.page, p.pages, p.first, p.last]).toEqual([page, pages, first, last]);
  });
  it("has one empty page without rows", () => expect(pageOf([], 25, 3)).toEqual({ page: 0, pages: 1, rows: [], first: 0, last: 0 }));
});

describe("ratings board", () => {
  it.each([
    ["A+", 12],
    ["A", 11],
    ["A-", 10],
    ["B+", 9],
    ["D", 2],
    ["E", 1],
    [null, 0],
  ])("potential %j sorts as %i", (grade, value) => expect(potentialValue(grade)).toBe(value));

  it("gives a pitcher no hitter ratings and a hitter no pitcher ratings", () => {
    const pitcher = ratingsRow({ position: "SP", ratings: [60, 61, 62, 63, 64] });
    expect([boardRating(pitcher, 0), boardRating(pitcher, 8), boardRating(pitcher, 12)]).toEqual([null, 60, 64]);
    expect([boardRating(ratingsRow({}), 7), boardRating(ratingsRow({}), 8)]).toEqual([47, null]);
  });
  it.each([
    [{ kind: "national" }, {}, [1, 2, 3]],
    [{ kind: "conference", id: 2 }, {}, [1, 2]],
    [{ kind: "program", id: 9 }, {}, [2]],
    [{ kind: "national" }, { search: "far" }, [2]],
    [{ kind: "national" }, { search: "sea" }, [3]],
    [{ kind: "national" }, { position: "SP" }, [3]],
    [{ kind: "national" }, { cls: "--" }, [2]],
  ] as const)("scope %o and filters %o keep %j", (scope, f, ids) => {
    const rows = [
      ratingsRow({ id: 1 }),
      ratingsRow({ id: 2, program_id: 9, school: "Far State", class: "--" }),
      ratingsRow({ id: 3, conference: "SEA", conference_id: 3, position: "SP" }),
    ];
    expect(ratingsRows(rows, scope, { ...NO_RATINGS_FILTERS, ...f }).map((r) => r.id)).toEqual(ids);
  });
});
