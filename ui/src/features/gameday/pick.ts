// The pregame pick: today's batting order as the user changes it from his card, and the groups of
// arms he picks his starter from.
import { LINEUP_POSITIONS } from "../../shared/format/ratings";
import type { GameDayView, GamePlayer, PlayerOdds } from "../../shared/api/gameDayAnswers";
import type { Slot } from "../../shared/api/lineupAnswers";

export function player(view: GameDayView, id: number): GamePlayer | undefined {
  return view.players[String(id)];
}

// His value at a lineup position (C .. DH); pitchers carry none.
export function ovrAt(p: GamePlayer | undefined, position: string): number | undefined {
  const i = LINEUP_POSITIONS.indexOf(position as (typeof LINEUP_POSITIONS)[number]);
  return i < 0 ? undefined : p?.ovr[i];
}

export function reachOf(list: readonly PlayerOdds[], id: number): number | undefined {
  return list.find((o) => o.id === id)?.odds.reach;
}

export function sameOrder(a: readonly Slot[], b: readonly Slot[]): boolean {
  return a.length === b.length && a.every((s, i) => s.player_id === b[i]!.player_id && s.position === b[i]!.position);
}

// Hitters of the card who are not in today's order.
export function sitting(card: readonly Slot[], order: readonly Slot[]): Slot[] {
  const playing = new Set(order.map((s) => s.player_id));
  return card.filter((s) => !playing.has(s.player_id));
}

// A benched card hitter back in the slot of his card position.
export function startHim(order: readonly Slot[], cardSlot: Slot): Slot[] {
  return order.map((s) => (s.position === cardSlot.position ? { ...s, player_id: cardSlot.player_id } : s));
}

// The hitter of slot `index` one place up (-1) or down (+1) the order, keeping his position.
export function moveInOrder(order: readonly Slot[], index: number, by: -1 | 1): Slot[] {
  const other = index + by;
  if (other < 0 || other >= order.length) return [...order];
  const next = [...order];
  next[index] = order[other]!;
  next[other] = order[index]!;
  return next;
}

// The hitter of slot `index` takes `position`; the hitter who had it takes his.
export function swapPositions(order: readonly Slot[], index: number, position: string): Slot[] {
  const mine = order[index]!.position;
  return order.map((s, i) => {
    if (i === index) return { ...s, position };
    if (s.position === position) return { ...s, position: mine };
    return s;
  });
}

// `playerId` bats in slot `index` at its position; a starter there trades slots with the hitter
// who had it, a bench player sends him to the bench.
export function putInSlot(order: readonly Slot[], index: number, playerId: number): Slot[] {
  const current = order[index]!.player_id;
  return order.map((s, i) => {
    if (i === index) return { ...s, player_id: playerId };
    if (s.player_id === playerId) return { ...s, player_id: current };
    return s;
  });
}

export interface SlotCandidate {
  id: number;
  slot: number | null; // his slot today when he starts
  position: string | null; // his position today when he starts
  ovr: number | undefined;
}

// Who can bat in slot `index`: the other starters and the bench, best at the slot's position first.
export function slotCandidates(view: GameDayView, order: readonly Slot[], bench: readonly number[], index: number): SlotCandidate[] {
  const position = order[index]!.position;
  const starters = order
    .map((s, i): SlotCandidate => ({ id: s.player_id, slot: i, position: s.position, ovr: ovrAt(player(view, s.player_id), position) }))
    .filter((c) => c.slot !== index);
  const playing = new Set(order.map((s) => s.player_id));
  const reserves = bench
    .filter((id) => !playing.has(id))
    .map((id): SlotCandidate => ({ id, slot: null, position: null, ovr: ovrAt(player(view, id), position) }));
  return [...starters, ...reserves].sort((a, b) => (b.ovr ?? -1) - (a.ovr ?? -1) || a.id - b.id);
}

export interface StarterGroups {
  scheduled: number[];
  rested: number[];
  notReady: number[];
}

// The scheduled starter, the other arms able to start today, and the rest, in the view's order.
export function starterGroups(view: GameDayView, scheduled: number | null): StarterGroups {
  const groups: StarterGroups = { scheduled: [], rested: [], notReady: [] };
  for (const id of view.starters) {
    if (id === scheduled) groups.scheduled.push(id);
    else if (player(view, id)?.readiness?.start_available) groups.rested.push(id);
    else groups.notReady.push(id);
  }
  return groups;
}

// "6R · 2L · 1S", leaving out the hands nobody bats with.
export function handCounts(hands: readonly string[]): string {
  return (["R", "L", "S"] as const)
    .map((h) => [hands.filter((x) => x === h).length, h] as const)
    .filter(([n]) => n > 0)
    .map(([n, h]) => `${n}${h}`)
    .join(" \u00b7 ");
}

export function percent(chance: number | undefined): string {
  return chance === undefined ? "\u2014" : `${Math.round(chance * 100)}%`;
}
