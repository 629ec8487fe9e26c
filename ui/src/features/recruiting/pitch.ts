// The rules of the pitch dialog: card names, bust chances, the budget preview, the projection of
// the user's standing for a gain and the ladder of schools, and the texts of the result and the
// receipt.
import type { PitchCard, PitchSessionView } from "../../shared/api/recruitingAnswers";
import { ordinal } from "../../shared/format/format";

const EN_DASH = "\u2013";

// A card's name by its mean cost.
export function cardName(card: PitchCard): string {
  const mean = (card.cost.min + card.cost.max) / 2;
  if (mean < 3.5) return "Phone Call";
  if (mean < 5) return "Film Session";
  if (mean < 6.5) return "Campus Visit";
  if (mean < 8) return "Home Visit";
  return "Official Visit";
}

// The chance that a card costing lo to hi busts a remaining budget r.
export function bustChance(lo: number, hi: number, r: number): number {
  if (lo > r) return 1;
  if (hi <= r) return 0;
  return (hi - r) / (hi - lo + 1);
}

export function bustText(chance: number): string {
  if (chance === 0) return "Safe";
  if (chance === 1) return "Busts";
  return `${Math.round(chance * 100)}%`;
}

export function bustStyle(chance: number): "safe" | "risky" | "bust" {
  return chance === 0 ? "safe" : chance === 1 ? "bust" : "risky";
}

// What the budget head adds while a card is previewed.
export function budgetPreview(card: PitchCard, r: number): string {
  const { min: lo, max: hi } = card.cost;
  if (lo > r) return "busts";
  if (hi <= r) return `${r - hi}${EN_DASH}${r - lo} left`;
  return `${Math.max(0, r - hi)}${EN_DASH}${r - lo} left, or bust`;
}

// A school's interest line at the start of a pitch.
export interface SchoolLine {
  program_id: number;
  school: string;
  total: number;
}

export interface StartSnapshot {
  interest: number;
  rank: number;
  // The other schools listed for the recruit (the user's own line left out).
  schools: SchoolLine[];
}

export interface Standing {
  total: number;
  // The user's rank, or null when it is not known (outside the ten listed).
  rank: number | null;
  // The last school still at or above him and the points he needs to pass it.
  target: { school: string; need: number } | null;
  // When no school is at or above him: the first school below and his lead over it.
  leads: { school: string; by: number } | null;
  passed: SchoolLine[];
}

function byTotal(schools: readonly SchoolLine[]): SchoolLine[] {
  return [...schools].sort((a, b) => b.total - a.total || a.program_id - b.program_id);
}

// The user's standing should he gain `gain` interest.
export function projectStanding(start: StartSnapshot, gain: number): Standing {
  const total = start.interest + gain;
  const others = byTotal(start.schools);
  const lowest = others.length > 0 ? others[others.length - 1]!.total : -Infinity;
  const known = start.rank <= 10 || others.length < 10 || total > lowest;
  const above = others.filter((s) => s.total >= total);
  const below = others.filter((s) => s.total < total);
  const last = above[above.length - 1];
  const first = below[0];
  return {
    total,
    rank: known ? 1 + above.length : null,
    target: last ? { school: last.school, need: last.total - total + 1 } : null,
    leads: !last && first ? { school: first.school, by: total - first.total } : null,
    passed: others.filter((s) => s.total >= start.interest && s.total < total),
  };
}

export type LadderRung = { you: true; total: number } | { you: false; school: string; total: number; passed: boolean };

// The schools and "You" by total, "You" after a school with an equal total.
export function ladder(start: StartSnapshot, gain: number): LadderRung[] {
  const standing = projectStanding(start, gain);
  const passed = new Set(standing.passed.map((s) => s.program_id));
  const rungs: LadderRung[] = [];
  let placed = false;
  for (const s of byTotal(start.schools)) {
    if (!placed && s.total < standing.total) {
      rungs.push({ you: true, total: standing.total });
      placed = true;
    }
    rungs.push({ you: false, school: s.school, total: s.total, passed: passed.has(s.program_id) });
  }
  if (!placed) rungs.push({ you: true, total: standing.total });
  return rungs;
}

// The result's ladder: from one place above the user to the last school he passed and one more.
export function resultLadder(start: StartSnapshot, gain: number): LadderRung[] {
  const rungs = ladder(start, gain);
  const you = rungs.findIndex((r) => r.you);
  let end = you;
  rungs.forEach((r, i) => {
    if (!r.you && r.passed) end = i;
  });
  return rungs.slice(Math.max(0, you - 1), Math.min(rungs.length, end + 2));
}

// The standing line while the pitch is open: the rank (with the start rank when it improved) or
// "Outside top 10", and whom he leads or needs to pass.
export function standingText(start: StartSnapshot, gain: number): { rank: string; goal: string } {
  const s = projectStanding(start, gain);
  let rank = "Outside top 10";
  if (s.rank !== null) rank = s.rank < start.rank ? `${ordinal(start.rank)} \u2192 ${ordinal(s.rank)}` : ordinal(s.rank);
  let goal = "";
  if (s.target) goal = `+${s.target.need} to pass ${s.target.school}`;
  else if (s.leads) goal = `Leads ${s.leads.school} by ${s.leads.by}`;
  return { rank, goal };
}

// The gain a busted pitch lost: what it had banked before the busting card (whose effect the
// answer's `gained` includes).
export function lostGain(view: PitchSessionView): number {
  const last = view.plays[view.plays.length - 1];
  return Math.max(0, view.gained - (last?.effect ?? 0));
}

// The gain a closed pitch shows: the lost gain when busted, else its result.
export function shownGain(view: PitchSessionView): number {
  return view.status === "busted" ? lostGain(view) : (view.result ?? view.gained);
}

// The move of the result: "Up to <ordinal>" with the places gained, "Holds <ordinal>", or
// "Outside top 10".
export function resultMove(start: StartSnapshot, gain: number): { text: string; up: number } {
  const s = projectStanding(start, gain);
  if (s.rank === null) return { text: "Outside top 10", up: 0 };
  if (s.rank < start.rank) return { text: `Up to ${ordinal(s.rank)}`, up: start.rank - s.rank };
  // A pitch never costs places: without a gain in place he holds the place he started from.
  return { text: `Holds ${ordinal(start.rank)}`, up: 0 };
}

// The result head of a closed pitch.
export function resultHead(view: PitchSessionView, start: StartSnapshot): { title: string; sub: string } {
  if (view.status === "busted") {
    const holds = start.rank <= 10 ? ` \u00b7 holds ${ordinal(start.rank)}` : "";
    return { title: "Busted", sub: `+${lostGain(view)} lost${holds}` };
  }
  const gain = view.result ?? view.gained;
  return { title: `+${gain}`, sub: view.status === "exhausted" ? "Budget spent" : "Interest" };
}

// The budget cells: spent ones (those of the last card marked) and, while a card is previewed,
// its sure cost and its possible extra cost; after a bust up to eight cells of overspend.
export type BudgetCell = "left" | "spent" | "last" | "sure" | "maybe" | "over";

export function budgetCells(view: PitchSessionView, preview: PitchCard | null): BudgetCell[] {
  const left = Math.max(0, view.remaining);
  const spent = view.budget - left;
  const lastCost = view.plays.length > 0 ? view.plays[view.plays.length - 1]!.cost : 0;
  const cells: BudgetCell[] = [];
  for (let i = 0; i < view.budget; i++) {
    if (i < spent) cells.push(i >= spent - Math.min(lastCost, spent) ? "last" : "spent");
    else {
      const into = i - spent;
      if (preview && into < preview.cost.min) cells.push("sure");
      else if (preview && into < preview.cost.max) cells.push("maybe");
      else cells.push("left");
    }
  }
  const over = Math.min(8, Math.max(0, -view.remaining));
  for (let i = 0; i < over; i++) cells.push("over");
  return cells;
}

export function budgetLeft(view: PitchSessionView): number {
  return Math.max(0, view.remaining);
}

// The foot's line while open: the last card played, or "Pick a card".
export function lastPlayText(view: PitchSessionView): string {
  const last = view.plays[view.plays.length - 1];
  return last ? `${cardName(last.card)} +${last.effect} for ${last.cost}` : "Pick a card";
}

export function bankLabel(gained: number): string {
  return gained > 0 ? `Bank +${gained}` : "End Pitch";
}

// The receipt left on the recruit's panel.
export interface PitchReceipt {
  coach: string;
  head: string;
  move: string;
  gain: number;
  lost: boolean;
  spent: number;
  budget: number;
  left: string;
}

export function pitchReceipt(view: PitchSessionView, start: StartSnapshot, coach: string, pitchesLeft: number): PitchReceipt {
  const lost = view.status === "busted";
  const gain = shownGain(view);
  const now = projectStanding(start, lost ? 0 : gain);
  const from = ordinal(start.rank);
  const move = now.rank !== null && now.rank < start.rank ? `${from} \u2192 ${ordinal(now.rank)}` : `Holds ${ordinal(start.rank)}`;
  return {
    coach: `Pitch \u00b7 ${coach}`,
    head: lost ? "Busted" : `+${gain} interest`,
    move,
    gain,
    lost,
    spent: view.budget - Math.max(0, view.remaining),
    budget: view.budget,
    left: `${pitchesLeft} ${pitchesLeft === 1 ? "pitch" : "pitches"} left with ${coach}`,
  };
}
