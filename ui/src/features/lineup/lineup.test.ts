import { describe, expect, it } from "vitest";
import { assignReliever, assignStarter, clearRole, dropPlace, isDirty, moveSlot, putHitter, setBackup, setPosition, setRestLine, takeDepth } from "./card";
import { benchStarts, expectedStarts, predictSits, restLineText, restMarks, startPips, startsText } from "./depth";
import { fieldingRuns, gameDay, lineupTiles, ops } from "./display";
import { readinessWord, roleText, staffOvr } from "./pitching";
import { fixedText, whip } from "../../shared/stats/derivedStats";
import type { BattingRow } from "../../shared/api/statsAnswers";
import type { Card, Depth, HitterEntry, PitcherEntry } from "../../shared/api/lineupAnswers";

const POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"];

// Hitters 1 to 9 start at C … DH in that order; 10 and 11 sit on the bench.
function card(depth: Depth[] = []): Card {
  return {
    order: POSITIONS.map((position, i) => ({ player_id: i + 1, position })),
    rotation: [20, 21, 22, 23],
    closer: 24,
    setup: 25,
    depth,
  };
}

const ids = (c: Card) => c.order.map((s) => `${s.player_id}:${s.position}`).join(" ");

describe("editing the batting order", () => {
  it("is dirty only while it differs from the card in force", () => {
    const saved = card();
    const moved = moveSlot(saved, 0, 3);
    expect(isDirty(moved, saved)).toBe(true);
    expect(isDirty(moveSlot(moved, 3, 0), saved)).toBe(false);
    expect(isDirty(setPosition(setPosition(saved, 8, "1B"), 8, "DH"), saved)).toBe(false);
  });

  it.each([
    ["a hitter moves with his position", moveSlot(card(), 0, 2), "2:1B 3:2B 1:C 4:SS 5:3B 6:LF 7:CF 8:RF 9:DH"],
    ["moving to the same place changes nothing", moveSlot(card(), 4, 4), "1:C 2:1B 3:2B 4:SS 5:3B 6:LF 7:CF 8:RF 9:DH"],
    ["a starter put in another slot trades slots, each slot keeping its position", putHitter(card(), 0, 3), "3:C 2:1B 1:2B 4:SS 5:3B 6:LF 7:CF 8:RF 9:DH"],
    ["the DH moved to first base makes the first baseman the DH", setPosition(card(), 8, "1B"), "1:C 2:DH 3:2B 4:SS 5:3B 6:LF 7:CF 8:RF 9:1B"],
  ])("%s", (_, edited, order) => {
    expect(ids(edited)).toBe(order);
  });

  it("a bench hitter subbed in takes the slot, and the spots he backed up fall to the man he replaced", () => {
    const before = card([
      { position: "SS", backup: 10, rest_below: 70 },
      { position: "2B", backup: 11, rest_below: 50 },
    ]);
    const after = putHitter(before, 2, 10);
    expect(after.order[2]).toEqual({ player_id: 10, position: "2B" });
    expect(after.depth).toEqual([
      { position: "SS", backup: 3, rest_below: 70 },
      { position: "2B", backup: 11, rest_below: 50 },
    ]);
    expect(before.order[2]!.player_id).toBe(3);
  });

  it.each([
    // from, over, after → place
    [0, 3, false, 2],
    [0, 3, true, 3],
    [5, 1, false, 1],
    [5, 1, true, 2],
    [4, 4, true, 4],
  ])("a row dragged from %i onto %i (after: %s) lands at %i", (from, over, after, place) => {
    expect(dropPlace(from, over, after)).toBe(place);
  });
});

describe("editing the depth chart", () => {
  const staff: Depth[] = [
    { position: "SS", backup: 10, rest_below: 72 },
    { position: "C", backup: 11, rest_below: 55 },
  ];

  it.each([
    ["the staff's backup for a spot without one brings the staff's rest line", card(), "SS", 10, 72],
    ["another backup keeps the rest line", card([{ position: "SS", backup: null, rest_below: 40 }]), "SS", 11, 40],
    ["a spot the card leaves out starts at never", card(), "2B", 10, 0],
    ["the staff's backup replacing another keeps the rest line", card([{ position: "SS", backup: 11, rest_below: 30 }]), "SS", 10, 30],
  ])("%s", (_, before, position, backup, line) => {
    const after = setBackup(before, position, backup, staff);
    expect(after.depth.find((d) => d.position === position)).toEqual({ position, backup, rest_below: line });
  });

  it("clearing a backup and setting a rest line touch only their spot", () => {
    const before = card([
      { position: "SS", backup: 10, rest_below: 70 },
      { position: "C", backup: 11, rest_below: 50 },
    ]);
    const after = setRestLine(setBackup(before, "SS", null, staff), "C", 80);
    expect(after.depth).toEqual([
      { position: "SS", backup: null, rest_below: 70 },
      { position: "C", backup: 11, rest_below: 80 },
    ]);
    expect(takeDepth(before, staff).depth).toEqual(staff);
  });
});

describe("predicted sits", () => {
  const conditions = (c: Record<number, number>) => (id: number) => c[id] ?? 100;

  it.each([
    ["a tired starter below his line sits for a fresher backup", 70, 75, 90, 1],
    ["a backup no fresher than the starter leaves him in", 70, 75, 60, 0],
    ["a starter at his line plays", 75, 75, 90, 0],
    ["a rest line of 0 never rests him", 10, 0, 90, 0],
  ])("%s", (_, starter, line, backup, sits) => {
    const c = card([{ position: "SS", backup: 10, rest_below: line }]);
    expect(predictSits(c, conditions({ 4: starter, 10: backup })).length).toBe(sits);
  });

  it("one bench hitter backing up two tired starters rests only the first in the spot order", () => {
    const c = card([
      { position: "2B", backup: 10, rest_below: 80 },
      { position: "SS", backup: 10, rest_below: 80 },
    ]);
    expect(predictSits(c, conditions({ 3: 50, 4: 50, 10: 95 }))).toEqual([{ player_id: 4, replaced_by: 10, position: "SS" }]);
  });

  it("a backup who starts elsewhere never replaces", () => {
    const c = card([{ position: "SS", backup: 5, rest_below: 80 }]);
    expect(predictSits(c, conditions({ 4: 40 }))).toEqual([]);
  });
});

describe("expected starts and the rest-line slider", () => {
  const weekly = POSITIONS.map((_, p) => Array.from({ length: 101 }, (_, line) => 4 - (line / 100) * (p === 3 ? 1.5 : 1)));

  it("counts four starts without a backup and the calibration at the rest line with one", () => {
    const c = card([
      { position: "SS", backup: 10, rest_below: 60 },
      { position: "C", backup: null, rest_below: 90 },
    ]);
    expect(expectedStarts(c, "C", weekly)).toBe(4);
    expect(expectedStarts(c, "SS", weekly)).toBeCloseTo(3.1);
    expect(benchStarts(c, weekly)).toBeCloseTo(0.9);
  });

  it.each([
    [4, "4"],
    [0.9000000001, "0.9"],
    [2.96, "3"],
    [3.25, "3.3"],
  ])("bench starts %f read %s", (value, text) => expect(startsText(value)).toBe(text));

  it.each([
    [4, ["lit", "lit", "lit", "lit"]],
    [3.5, ["lit", "lit", "lit", "half"]],
    [2.3, ["lit", "lit", "half", "dark"]],
    [0.1, ["dark", "dark", "dark", "dark"]],
  ])("%f starts light the pips %j", (starts, pips) => expect(startPips(starts)).toEqual(pips));

  it("reads a rest line of 0 as never", () => {
    expect(restLineText(0)).toBe("Never");
    expect(restLineText(65)).toBe("65%");
  });

  it.each([
    [70, 75, [{ value: 73, label: "Now \u00b7 Staff" }]],
    [
      60,
      72,
      [
        { value: 60, label: "Now" },
        { value: 72, label: "Staff" },
      ],
    ],
    [null, 72, [{ value: 72, label: "Staff" }]],
    [88, null, [{ value: 88, label: "Now" }]],
  ])("marks now %s and staff %s", (now, staff, marks) => expect(restMarks(now, staff)).toEqual(marks));
});

describe("the pitching staff", () => {
  it.each([
    ["the closer made the Friday starter sends the old Friday starter to close", assignStarter(card(), 0, 24), [24, 21, 22, 23], 20, 25],
    ["the setup man made the Tuesday starter", assignStarter(card(), 3, 25), [20, 21, 22, 25], 24, 23],
    ["two starters trade places", assignStarter(card(), 0, 22), [22, 21, 20, 23], 24, 25],
    ["a bullpen arm takes a place and its starter goes to the bullpen", assignStarter(card(), 1, 30), [20, 30, 22, 23], 24, 25],
    ["the setup man made closer trades the two roles", assignReliever(card(), "closer", 25), [20, 21, 22, 23], 25, 24],
    ["a bullpen arm made closer", assignReliever(card(), "closer", 30), [20, 21, 22, 23], 30, 25],
    ["clearing the closer leaves the setup man", clearRole(card(), "closer"), [20, 21, 22, 23], null, 25],
  ])("%s", (_, after, rotation, closer, setup) => {
    expect([after.rotation, after.closer, after.setup]).toEqual([rotation, closer, setup]);
  });

  it("a short rotation takes a new starter at its end", () => {
    const short = { ...card(), rotation: [20, 21] };
    expect(assignStarter(short, 3, 30).rotation).toEqual([20, 21, 30]);
  });

  function pitcher(id: number, sp: number, rp: number): PitcherEntry {
    const readiness = {
      percent: 100,
      pitches_7_days: 0,
      consecutive_days: 0,
      pitched_today: false,
      start_available: true,
      relief_available: true,
      start_ready_in: 0,
      relief_ready_in: 0,
    };
    return {
      player_id: id,
      name: `P ${id}`,
      listed: "SP",
      sp,
      rp,
      stamina: 50,
      pitching: [50, 50, 50, 50, 50],
      stats: null,
      readiness,
      start_limit: 95,
      relief_limit: 40,
    };
  }

  it("rates the rotation by SP and everyone else by RP, 0 without a bullpen", () => {
    const staff = [pitcher(20, 60, 40), pitcher(21, 55, 40), pitcher(22, 50, 40), pitcher(23, 46, 40), pitcher(24, 30, 70), pitcher(30, 30, 51)];
    expect(staffOvr(card(), staff)).toEqual({ rotation: 53, bullpen: 61 });
    expect(staffOvr(card(), staff.slice(0, 4)).bullpen).toBe(0);
  });

  it.each([
    [20, "Fri SP"],
    [23, "Tue SP"],
    [24, "Closer"],
    [25, "Setup"],
    [30, "Relief"],
  ])("pitcher %i reads %s", (id, text) => expect(roleText(card(), id)).toBe(text));

  it("reads WHIP from outs", () => {
    expect(fixedText(whip({ h: 5, bb: 4, outs: 27 }), 2)).toBe("1.00");
    expect(fixedText(whip({ h: 1, bb: 0, outs: 0 }), 2)).toBe("---");
  });

  it.each([
    [100, true, "Fresh"],
    [80, true, "Available"],
    [40, false, "Resting"],
  ])("readiness %i%% (relief %s) reads %s", (percent, relief, word) => {
    expect(
      readinessWord({
        percent,
        pitches_7_days: 0,
        consecutive_days: 0,
        pitched_today: false,
        start_available: false,
        relief_available: relief,
        start_ready_in: 2,
        relief_ready_in: 0,
      }),
    ).toBe(word);
  });
});

describe("what the batting order shows", () => {
  const line = (over: Partial<BattingRow>): BattingRow => ({
    player_id: 1,
    name: "A B",
    position: "C",
    war: 0,
    g: 1,
    pa: 0,
    ab: 0,
    r: 0,
    h: 0,
    doubles: 0,
    triples: 0,
    hr: 0,
    rbi: 0,
    bb: 0,
    so: 0,
    hbp: 0,
    sb: 0,
    sf: 0,
    cs: 0,
    ...over,
  });

  it.each([
    ["no at bats", line({ bb: 3, pa: 3 }), "---"],
    ["no plate appearances", line({}), "---"],
    ["a single and a walk in two", line({ ab: 1, h: 1, bb: 1 }), "2.000"],
    ["a homer in four at bats", line({ ab: 4, h: 1, hr: 1 }), "1.250"],
    ["a double in three at bats and a sacrifice fly", line({ ab: 3, h: 1, doubles: 1, sf: 1 }), ".917"],
  ])("OPS with %s", (_, l, text) => expect(ops(l)).toBe(text));

  it.each([
    [0.04, "0.0"],
    [0.05, "+0.1"],
    [2.34, "+2.3"],
    [-1.26, "\u22121.3"],
  ])("fielding runs %f read %s", (value, text) => expect(fieldingRuns(value)).toBe(text));

  it.each([
    [0, "Mon", 1],
    [8, "Tue", 2],
    [20, "Sun", 3],
  ])("day %i is %s of week %i", (day, weekday, week) => expect(gameDay(day)).toEqual({ weekday, week }));

  it("tiles: mean OVR at the slots' positions, out of position not counting the DH, the bench", () => {
    const hitter = (id: number, listed: string, ovr: number): HitterEntry => ({
      player_id: id,
      name: `H ${id}`,
      listed,
      bats: "R",
      ovr_at: POSITIONS.map(() => ovr),
      batting: [50, 50, 50, 50],
      fielding: [50, 50, 50, 50],
      stats: null,
      fielding_stats: [],
      condition: 100,
    });
    const hitters = POSITIONS.map((p, i) => hitter(i + 1, i === 0 ? "1B" : i === 8 ? "LF" : p, 50 + i)).concat([hitter(10, "C", 40)]);
    expect(lineupTiles(card(), hitters)).toEqual({ ovr: 54, outOfPosition: 1, bench: 1 });
  });
});
