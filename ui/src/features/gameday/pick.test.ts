import { describe, expect, it } from "vitest";
import { handCounts, moveInOrder, putInSlot, sitting, slotCandidates, startHim, starterGroups, swapPositions } from "./pick";
import type { GameDayView, GamePlayer } from "../../shared/api/gameDayAnswers";
import type { Slot } from "../../shared/api/lineupAnswers";

const POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"];
// Hitters 1..9 on the card at C .. DH in that order.
const card: Slot[] = POSITIONS.map((position, i) => ({ player_id: i + 1, position }));
const ids = (order: Slot[]) => order.map((s) => s.player_id);
const positions = (order: Slot[]) => order.map((s) => s.position);

function hitter(ovr: number[]): GamePlayer {
  return { name: "", last: "", listed: "C", hand: "R", ratings: [], ovr, condition: 100, readiness: null, limit: null, batting: null, pitching: null };
}

function arm(startAvailable: boolean): GamePlayer {
  const readiness = {
    percent: startAvailable ? 100 : 40,
    pitches_7_days: 0,
    consecutive_days: 0,
    pitched_today: false,
    start_available: startAvailable,
    relief_available: true,
    start_ready_in: 0,
    relief_ready_in: 0,
  };
  return { ...hitter([50, 50]), readiness };
}

function view(players: Record<number, GamePlayer>, starters: number[] = []): GameDayView {
  return { players: Object.fromEntries(Object.entries(players)), starters } as unknown as GameDayView;
}

describe("today's batting order", () => {
  it("a bench player put in a slot sends its hitter to the bench, where he sits", () => {
    const order = putInSlot(card, 2, 20);
    expect(ids(order)).toEqual([1, 2, 20, 4, 5, 6, 7, 8, 9]);
    expect(positions(order)).toEqual(POSITIONS);
    expect(sitting(card, order)).toEqual([{ player_id: 3, position: "2B" }]);
  });

  it("two starters trade slots and keep the slots' positions", () => {
    const order = putInSlot(card, 0, 9);
    expect(ids(order)).toEqual([9, 2, 3, 4, 5, 6, 7, 8, 1]);
    expect(positions(order)).toEqual(POSITIONS);
    expect(sitting(card, order)).toEqual([]);
  });

  it("a hitter who sits starts again in the slot of his card position, wherever it moved", () => {
    const moved = moveInOrder(putInSlot(card, 2, 20), 2, -1);
    expect(ids(moved)).toEqual([1, 20, 2, 4, 5, 6, 7, 8, 9]);
    const back = startHim(moved, { player_id: 3, position: "2B" });
    expect(ids(back)).toEqual([1, 3, 2, 4, 5, 6, 7, 8, 9]);
    expect(sitting(card, back)).toEqual([]);
  });

  it.each([
    [0, -1, [1, 2, 3]],
    [8, 1, [1, 2, 3]],
    [1, -1, [2, 1, 3]],
    [0, 1, [2, 1, 3]],
  ] as const)("moving slot %i by %i keeps the order inside its ends", (index, by, firstThree) => {
    const order = moveInOrder(card, index, by);
    expect(ids(order).slice(0, 3)).toEqual(firstThree);
    expect(order.find((s) => s.player_id === 1)?.position).toBe("C");
  });

  it("a position change trades positions with the hitter who had it", () => {
    const order = swapPositions(card, 0, "SS");
    expect(positions(order)).toEqual(["SS", "1B", "2B", "C", "3B", "LF", "CF", "RF", "DH"]);
    expect(ids(order)).toEqual(ids(card));
  });

  it("candidates for a slot are the other starters and the unused bench, best at its position first", () => {
    const players: Record<number, GamePlayer> = {};
    for (let id = 1; id <= 9; id++) players[id] = hitter(POSITIONS.map(() => 40 + id));
    players[20] = hitter(POSITIONS.map((p) => (p === "SS" ? 70 : 30)));
    players[21] = hitter(POSITIONS.map(() => 45));
    const list = slotCandidates(view(players), card, [20, 21], 3);
    expect(list.map((c) => c.id)).toEqual([20, 9, 8, 7, 6, 5, 21, 3, 2, 1]);
    expect(list[1]).toMatchObject({ slot: 8, position: "DH" });
    expect(list[0]).toMatchObject({ slot: null, position: null, ovr: 70 });
  });
});

describe("starter groups", () => {
  const players = { 31: arm(true), 32: arm(true), 33: arm(false), 34: arm(false) };

  it("parts the arms into the scheduled starter, the rested and the not ready", () => {
    expect(starterGroups(view(players, [31, 32, 33, 34]), 31)).toEqual({ scheduled: [31], rested: [32], notReady: [33, 34] });
  });

  it("a tired arm stays not ready when picked; the scheduled starter keeps his group", () => {
    expect(starterGroups(view(players, [31, 32, 33, 34]), 32)).toEqual({ scheduled: [32], rested: [31], notReady: [33, 34] });
  });
});

describe("their lineup's hands", () => {
  it.each([
    [["R", "R", "L", "S", "R"], "3R \u00b7 1L \u00b7 1S"],
    [["L", "L"], "2L"],
    [["S", "R"], "1R \u00b7 1S"],
  ])("%j reads %s", (hands, text) => {
    expect(handCounts(hands)).toBe(text);
  });
});
