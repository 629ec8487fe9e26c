import { describe, expect, it } from "vitest";
import type { PlaceEntry, RecruitingState } from "../../shared/api/recruitingAnswers";
import {
  anyFilter,
  boardLists,
  capRows,
  gainedTitle,
  gapText,
  inList,
  lineCell,
  needLevel,
  NO_FILTERS,
  orderRows,
  passesFilters,
  revealChange,
  staffWeekDone,
  coachesByRating,
} from "./board";
import { recruitRow } from "./recruitingTestKit";

describe("need levels", () => {
  it.each([
    [1, "High"],
    [0.7, "High"],
    [0.69, "Med"],
    [0.35, "Med"],
    [0.34, "Low"],
    [0.1, "Low"],
  ])("a need of %d is %s", (need, level) => {
    expect(needLevel(need)).toBe(level);
  });
});

describe("lists", () => {
  it.each([
    [1, ["all", "favorites", "scouted", "unscouted", "pitched"]],
    [4, ["all", "favorites", "scouted", "unscouted", "pitched"]],
    [5, ["leading", "signed", "favorites", "unsigned"]],
    [6, ["signed", "unsigned"]],
  ])("week %i lists %j and starts on the first", (week, lists) => {
    expect(boardLists(week)).toEqual(lists);
  });

  const mine = recruitRow({ signed_with: "Home U", pitches: 2, favorite: true, scouted: true });
  const theirs = recruitRow({ signed_with: "Other U", pitches: 1 });
  const led = recruitRow({ leading: true });
  const pitched = recruitRow({ pitches: 1 });
  it.each([
    ["all", [false, false, true, true]],
    ["pitched", [false, false, false, true]],
    ["leading", [false, false, true, false]],
    ["signed", [true, false, false, false]],
    ["unsigned", [false, false, true, true]],
    ["favorites", [true, false, false, false]],
    ["scouted", [true, false, false, false]],
    ["unscouted", [false, true, true, true]],
  ] as const)("the %s list", (list, member) => {
    expect([mine, theirs, led, pitched].map((r) => inList(r, list, "Home U"))).toEqual(member);
  });
});

describe("filters", () => {
  const row = recruitRow({
    position: "SP",
    stars: 4,
    rank: 12,
    miles: 240,
    need: 0.4,
    pitched_this_week: true,
    line: null,
    hometown: "Waco",
    home_state: "TX",
  });
  it.each([
    [{}, 2, true],
    [{ position: "pit" }, 2, true],
    [{ position: "bat" }, 2, false],
    [{ position: "SP" }, 2, true],
    [{ position: "RP" }, 2, false],
    [{ stars: 4 }, 2, true],
    [{ stars: 5 }, 2, false],
    [{ reach: 25 }, 2, true],
    [{ reach: 10 }, 2, false],
    // In signing the reach is the line place, and no line counts as 9999.
    [{ reach: 100 }, 5, false],
    [{ distance: 250 }, 2, true],
    [{ distance: 100 }, 2, false],
    [{ need: "med" }, 2, true],
    [{ need: "high" }, 2, false],
    [{ unpitched: true }, 2, false],
    [{ unpitched: true }, 5, true],
    [{ search: "waco" }, 2, true],
    [{ search: "jay waco" }, 2, false],
    [{ search: "recruit1 waco" }, 2, true],
    [{ search: " tx " }, 2, true],
  ] as const)("%j in week %i keeps him: %s", (filters, week, kept) => {
    expect(passesFilters(row, { ...NO_FILTERS, ...filters }, week)).toBe(kept);
  });

  it("knows when a filter is set", () => {
    expect(anyFilter(NO_FILTERS)).toBe(false);
    expect(anyFilter({ ...NO_FILTERS, search: "  " })).toBe(false);
    expect(anyFilter({ ...NO_FILTERS, need: "high" })).toBe(true);
  });
});

describe("order and cap", () => {
  const line = (place: number): PlaceEntry => ({ place, out: 0, ahead: [], next: null });
  const rows = [
    recruitRow({ id: 1, stars: 3, rank: 2 }),
    recruitRow({ id: 2, stars: 5, rank: 9, line: line(2) }),
    recruitRow({ id: 3, stars: 5, rank: 4 }),
    recruitRow({ id: 4, stars: 5, rank: 4, line: line(1) }),
  ];
  it.each([
    [2, [3, 4, 2, 1]],
    [5, [4, 2, 3, 1]],
  ])("week %i orders by stars, then (in signing) the line place, then the rank", (week, ids) => {
    expect(orderRows(rows, week).map((r) => r.id)).toEqual(ids);
  });

  it.each([
    [1200, 400, "Top 400 of 1,200"],
    [401, 400, "Top 400 of 401"],
    [400, 400, "400 recruits"],
    [0, 0, "0 recruits"],
  ])("%i rows show %i with %j", (n, shown, count) => {
    const many = Array.from({ length: n }, (_, i) => recruitRow({ id: i + 1 }));
    const capped = capRows(many);
    expect(capped.shown.length).toBe(shown);
    expect(capped.count).toBe(count);
  });
});

describe("cells", () => {
  it.each([
    [{ lo: 40, hi: 50 }, { lo: 47, hi: 51 }, "+4", "up"],
    [{ lo: 40, hi: 50 }, { lo: 44, hi: 48 }, "+1", "even"],
    [{ lo: 40, hi: 50 }, { lo: 43, hi: 47 }, "\u00b10", "even"],
    [{ lo: 40, hi: 50 }, { lo: 40, hi: 44 }, "\u22123", "down"],
    [null, { lo: 40, hi: 44 }, "\u00b10", "even"],
  ])("a reveal from %j to %j reads %s and flashes %s", (before, after, text, flash) => {
    expect(revealChange(before, after)).toEqual({ text, flash });
  });

  it.each([
    [5, "+5"],
    [0, "0"],
    [-7, "\u22127"],
  ])("a gap of %i reads %s", (gap, text) => {
    expect(gapText(gap)).toBe(text);
  });

  it.each([
    [1, 0, "1 pitch"],
    [3, 0, "3 pitches"],
    [3, 1, "3 pitches, 1 busted"],
  ])("%i pitches with %i busts read %j", (pitches, busts, text) => {
    expect(gainedTitle({ pitches, busts })).toBe(text);
  });

  const school = (name: string) => ({ school: name, colors: { primary: "#000000", secondary: "#ffffff" }, open: 1 });
  it.each([
    [null, { text: "Out", sub: "", title: "" }],
    [
      { place: 1, out: 2, ahead: [], next: school("Next U") },
      { text: "You're up", sub: "Next U next", title: "Next U gets him if you pass" },
    ],
    [
      { place: 1, out: 0, ahead: [], next: null },
      { text: "You're up", sub: "", title: "" },
    ],
    [
      { place: 6, out: 0, ahead: [school("A U"), school("B U"), school("C U")], next: null },
      { text: "5 ahead", sub: "A U", title: "Ahead of you: A U, B U, C U +2" },
    ],
    [
      { place: 2, out: 1, ahead: [school("A U")], next: null },
      { text: "1 ahead", sub: "A U", title: "Ahead of you: A U" },
    ],
  ])("the line %j", (line, cell) => {
    expect(lineCell(line)).toEqual(cell);
  });
});

describe("the staff", () => {
  const state = (coaches: [number, number][], scouts_used: number, scouts_max: number): RecruitingState => ({
    week: 2,
    wave: 0,
    coaches: coaches.map(([used, max], i) => ({ coach_id: i + 1, name: `C${i}`, role: i === 0 ? "head" : "assistant", recruiting: 50, used, max })),
    scouts_used,
    scouts_max,
    coverage: 100,
    open_slots: 5,
    recommended_signings: [],
    signed: 0,
    on_board: 0,
    class: null,
  });
  it.each([
    [
      [
        [6, 6],
        [4, 4],
      ],
      3,
      3,
      true,
    ],
    [
      [
        [6, 6],
        [3, 4],
      ],
      3,
      3,
      false,
    ],
    [
      [
        [6, 6],
        [4, 4],
      ],
      2,
      3,
      false,
    ],
    [[], 0, 0, true],
  ] as const)("coaches %j with scouting %i of %i: nothing left %s", (coaches, used, max, done) => {
    expect(
      staffWeekDone(
        state(
          coaches.map(([u, m]) => [u, m]),
          used,
          max,
        ),
      ),
    ).toBe(done);
  });

  it("sorts coaches by recruiting rating, best first, keeping staff order on ties", () => {
    const coaches = [
      { id: 1, recruiting: 50 },
      { id: 2, recruiting: 70 },
      { id: 3, recruiting: 50 },
    ];
    expect(coachesByRating(coaches).map((c) => c.id)).toEqual([2, 1, 3]);
  });
});
