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
  PITCHING_CATEGORIES,
  potentialValue,
  rankingRows,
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
  ] as const)("%o keeps %j", (f, ranks) => expect(rankingRows(rows, { ...NO_FILTERS, ...f }, 7).map((r) => r.rank)).toEqual(ranks));
  it("lists the positions sorted, and knows when a filter is set", () => {
    expect(listedPositions(rows)).toEqual(["C", "CF", "SS"]);
    expect(filtersSet(NO_FILTERS)).toBe(false);
    expect(filtersSet({ ...NO_FILTERS, sort: "school" })).toBe(true);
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
