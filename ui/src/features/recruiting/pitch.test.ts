import { describe, expect, it } from "vitest";
import type { PitchCard, PitchSessionView } from "../../shared/api/recruitingAnswers";
import {
  bankLabel,
  budgetCells,
  budgetPreview,
  bustChance,
  bustText,
  cardName,
  ladder,
  lastPlayText,
  pitchReceipt,
  projectStanding,
  resultHead,
  resultLadder,
  resultMove,
  standingText,
  type StartSnapshot,
} from "./pitch";

const card = (lo: number, hi: number, elo = 2, ehi = 6): PitchCard => ({ cost: { min: lo, max: hi }, effect: { min: elo, max: ehi } });

function view(extra: Partial<PitchSessionView>): PitchSessionView {
  return {
    recruit_id: 1,
    coach_id: 2,
    budget: 10,
    remaining: 10,
    gained: 0,
    status: "open",
    hand: [card(1, 3), card(4, 6), card(7, 9)],
    plays: [],
    result: null,
    ...extra,
  };
}

describe("cards", () => {
  it.each([
    [1, 5, "Phone Call"],
    [2, 4, "Phone Call"],
    [3, 4, "Film Session"],
    [4, 5, "Film Session"],
    [5, 6, "Campus Visit"],
    [5, 7, "Campus Visit"],
    [6, 7, "Home Visit"],
    [7, 8, "Home Visit"],
    [7, 9, "Official Visit"],
  ])("a card costing %i to %i is a %s", (lo, hi, name) => {
    expect(cardName(card(lo, hi))).toBe(name);
  });

  it.each([
    [2, 4, 3, 1 / 3, "33%"],
    [4, 6, 3, 1, "Busts"],
    [1, 3, 3, 0, "Safe"],
    [2, 6, 3, 3 / 5, "60%"],
    [3, 3, 3, 0, "Safe"],
  ])("a card costing %i to %i with %i left busts at %d: %s", (lo, hi, r, chance, text) => {
    expect(bustChance(lo, hi, r)).toBeCloseTo(chance, 10);
    expect(bustText(bustChance(lo, hi, r))).toBe(text);
  });

  it.each([
    [2, 4, 10, "6\u20138 left"],
    [2, 4, 3, "0\u20131 left, or bust"],
    [4, 6, 3, "busts"],
  ])("previewing a card costing %i to %i with %i left reads %j", (lo, hi, r, text) => {
    expect(budgetPreview(card(lo, hi), r)).toBe(text);
  });
});

// Ten other schools listed, interest 100 down to 55 by fives.
const ten = Array.from({ length: 10 }, (_, i) => ({ program_id: 100 + i, school: `S${i + 1}`, total: 100 - 5 * i }));

describe("standing projection", () => {
  it("a recruit ranked 14th with no pass is outside the top 10", () => {
    const start: StartSnapshot = { interest: 40, rank: 14, schools: ten };
    expect(projectStanding(start, 10).rank).toBeNull();
    expect(standingText(start, 10).rank).toBe("Outside top 10");
    expect(resultMove(start, 10)).toEqual({ text: "Outside top 10", up: 0 });
    // Beating the lowest listed total makes the rank known: 56 beats 55.
    expect(projectStanding(start, 16).rank).toBe(10);
    expect(standingText(start, 16)).toEqual({ rank: "14th \u2192 10th", goal: "+5 to pass S9" });
  });

  it.each([
    // gain, rank, target, leads, passed
    [0, 3, { school: "S2", need: 6 }, null, []],
    // An equal total is still at or above him.
    [5, 3, { school: "S2", need: 1 }, null, []],
    [6, 2, { school: "S1", need: 10 }, null, ["S2"]],
    [15, 2, { school: "S1", need: 1 }, null, ["S2"]],
    [16, 1, null, { school: "S1", by: 1 }, ["S1", "S2"]],
  ])("from 85 (3rd) a gain of %i ranks %i", (gain, rank, target, leads, passed) => {
    const start: StartSnapshot = { interest: 85, rank: 3, schools: ten.slice(0, 3).map((s, i) => ({ ...s, total: [100, 90, 80][i]! })) };
    const s = projectStanding(start, gain);
    expect([s.rank, s.target, s.leads, s.passed.map((p) => p.school)]).toEqual([rank, target, leads, passed]);
  });

  it("the ladder puts You after a school with an equal total and the result shows one above to one past the last passed", () => {
    const start: StartSnapshot = { interest: 60, rank: 9, schools: ten };
    const rungs = ladder(start, 10).map((r) => (r.you ? "You" : `${r.school}${r.passed ? "*" : ""}`));
    expect(rungs).toEqual(["S1", "S2", "S3", "S4", "S5", "S6", "S7", "You", "S8*", "S9*", "S10"]);
    expect(resultLadder(start, 10).map((r) => (r.you ? "You" : r.school))).toEqual(["S7", "You", "S8", "S9", "S10"]);
    expect(resultMove(start, 10)).toEqual({ text: "Up to 8th", up: 1 });
    expect(resultMove(start, 16)).toEqual({ text: "Up to 6th", up: 3 });
    expect(resultMove(start, 0)).toEqual({ text: "Holds 9th", up: 0 });
  });

  it("the ladder of a leader puts You first", () => {
    const start: StartSnapshot = { interest: 99, rank: 2, schools: ten.slice(0, 2) };
    expect(ladder(start, 5).map((r) => (r.you ? "You" : r.school))).toEqual(["You", "S1", "S2"]);
    expect(resultLadder(start, 5).map((r) => (r.you ? "You" : r.school))).toEqual(["You", "S1", "S2"]);
  });
});

describe("pitch texts", () => {
  const start: StartSnapshot = { interest: 60, rank: 9, schools: ten };
  it.each([
    [0, "End Pitch"],
    [7, "Bank +7"],
  ])("banking with %i gained reads %j", (gained, label) => {
    expect(bankLabel(gained)).toBe(label);
  });

  it("a pitch busted on its first card lost a gain of 0", () => {
    const busted = view({ status: "busted", remaining: -2, gained: 5, plays: [{ card: card(7, 12), cost: 12, effect: 5 }], hand: null, result: 0 });
    expect(resultHead(busted, start)).toEqual({ title: "Busted", sub: "+0 lost \u00b7 holds 9th" });
    expect(resultHead(busted, { ...start, rank: 14 })).toEqual({ title: "Busted", sub: "+0 lost" });
    const receipt = pitchReceipt(busted, start, "Al Coach", 1);
    expect(receipt).toEqual({
      coach: "Pitch \u00b7 Al Coach",
      head: "Busted",
      move: "Holds 9th",
      gain: 0,
      lost: true,
      spent: 10,
      budget: 10,
      left: "1 pitch left with Al Coach",
    });
  });

  it("a banked pitch reads its result and the move in the receipt", () => {
    const banked = view({ status: "banked", remaining: 4, gained: 10, plays: [{ card: card(5, 7), cost: 6, effect: 10 }], hand: null, result: 10 });
    expect(resultHead(banked, start)).toEqual({ title: "+10", sub: "Interest" });
    expect(resultHead({ ...banked, status: "exhausted" }, start)).toEqual({ title: "+10", sub: "Budget spent" });
    expect(pitchReceipt(banked, start, "Al Coach", 3)).toMatchObject({
      head: "+10 interest",
      move: "9th \u2192 8th",
      spent: 6,
      left: "3 pitches left with Al Coach",
    });
    expect(lastPlayText(banked)).toBe("Campus Visit +10 for 6");
    expect(lastPlayText(view({}))).toBe("Pick a card");
  });

  it("marks the budget cells spent, by the last card, previewed and overspent", () => {
    const played = view({
      remaining: 5,
      plays: [
        { card: card(1, 3), cost: 2, effect: 3 },
        { card: card(2, 4), cost: 3, effect: 4 },
      ],
    });
    expect(budgetCells(played, card(2, 4))).toEqual(["spent", "spent", "last", "last", "last", "sure", "sure", "maybe", "maybe", "left"]);
    const bust = view({ status: "busted", budget: 4, remaining: -10, plays: [{ card: card(9, 14), cost: 14, effect: 3 }] });
    expect(budgetCells(bust, null)).toEqual(["last", "last", "last", "last", ...Array(8).fill("over")]);
  });
});
