// The depth chart's arithmetic: who sits in the next game, expected starts per week and the marks
// of the rest-line slider.
import { LINEUP_POSITIONS } from "../../shared/format/ratings";
import { depthEntry } from "./card";
import type { Card, HitterEntry, Sit } from "../../shared/api/lineupAnswers";

// The order in which spots are walked one by one.
export const SPOT_ORDER = ["C", "SS", "CF", "2B", "3B", "RF", "LF", "1B", "DH"] as const;

export const POSITION_NAMES: Readonly<Record<string, string>> = {
  C: "Catcher",
  "1B": "First Base",
  "2B": "Second Base",
  SS: "Shortstop",
  "3B": "Third Base",
  LF: "Left Field",
  CF: "Center Field",
  RF: "Right Field",
  DH: "Designated Hitter",
};

export function positionIndex(position: string): number {
  return (LINEUP_POSITIONS as readonly string[]).indexOf(position);
}

// Who the card rests in the next game: a position's backup plays instead of its starter when the
// backup is not already playing, the starter's condition is below the rest line and the backup is
// fresher; a backup used once counts as playing.
export function predictSits(card: Card, condition: (playerId: number) => number): Sit[] {
  const playing = new Set(card.order.map((s) => s.player_id));
  const sits: Sit[] = [];
  for (const position of SPOT_ORDER) {
    const slot = card.order.find((s) => s.position === position);
    const { backup, rest_below } = depthEntry(card, position);
    if (!slot || backup === null || playing.has(backup)) continue;
    const starter = condition(slot.player_id);
    if (starter < rest_below && condition(backup) > starter) {
      sits.push({ player_id: slot.player_id, replaced_by: backup, position });
      playing.add(backup);
    }
  }
  return sits;
}

export function conditionOf(hitters: readonly HitterEntry[]): (playerId: number) => number {
  const byId = new Map(hitters.map((h) => [h.player_id, h.condition]));
  return (id) => byId.get(id) ?? 100;
}

// A starter's expected starts in a 4-game week: all four without a backup, otherwise the
// calibration at his rest line.
export function expectedStarts(card: Card, position: string, weeklyStarts: readonly (readonly (number | null)[])[]): number {
  const { backup, rest_below } = depthEntry(card, position);
  if (backup === null) return 4;
  const value = weeklyStarts[positionIndex(position)]?.[rest_below];
  return typeof value === "number" ? value : 4;
}

// The starts the bench makes in a week over the nine positions.
export function benchStarts(card: Card, weeklyStarts: readonly (readonly (number | null)[])[]): number {
  return LINEUP_POSITIONS.reduce((sum, position) => sum + (4 - expectedStarts(card, position, weeklyStarts)), 0);
}

// Whole numbers plain, others with one decimal.
export function startsText(value: number): string {
  const tenths = Math.round(value * 10) / 10;
  return Number.isInteger(tenths) ? String(tenths) : tenths.toFixed(1);
}

// Four pips, each lit, half lit or dark, for starts rounded to the half.
export function startPips(starts: number): ("lit" | "half" | "dark")[] {
  const halves = Math.round(Math.min(4, Math.max(0, starts)) * 2);
  return [0, 1, 2, 3].map((i) => (halves >= 2 * i + 2 ? "lit" : halves === 2 * i + 1 ? "half" : "dark"));
}

export function restLineText(value: number): string {
  return value === 0 ? "Never" : `${value}%`;
}

export interface SliderMark {
  value: number;
  label: string;
}

// "Now" at the starter's condition and "Staff" at the staff's rest line; two marks less than 12
// apart become one "Now · Staff" at their rounded mean.
export function restMarks(now: number | null, staff: number | null): SliderMark[] {
  if (now !== null && staff !== null && Math.abs(now - staff) < 12) {
    return [{ value: Math.round((now + staff) / 2), label: "Now \u00b7 Staff" }];
  }
  const marks: SliderMark[] = [];
  if (now !== null) marks.push({ value: now, label: "Now" });
  if (staff !== null) marks.push({ value: staff, label: "Staff" });
  return marks.sort((a, b) => a.value - b.value);
}
