// The Development screen's rules: each player's gain over the offseason, the tiles, the three
// highlight lists, the table by class and the order of the full list.
import type { DevelopmentEntry } from "../../shared/api/historyAnswers";
import { oneDecimal, signedNumber } from "../../shared/format/format";
import { HITTER_RATINGS, PITCHER_RATINGS } from "../../shared/format/ratings";

export const gain = (e: Pick<DevelopmentEntry, "ovr_before" | "ovr_after">) => e.ovr_after - e.ovr_before;

// A signed value with one decimal: "+1.4", "−0.6", "0.0".
export function signedTenth(value: number): string {
  const text = oneDecimal(value);
  return value >= 0.05 ? `+${text}` : text;
}

function average(rows: readonly DevelopmentEntry[]): number {
  let sum = 0;
  for (const r of rows) sum += gain(r);
  return rows.length > 0 ? sum / rows.length : 0;
}

export interface DevelopmentTiles {
  players: number;
  average: string;
  improved: string;
  best: string;
}

export function developmentTiles(rows: readonly DevelopmentEntry[]): DevelopmentTiles {
  const improved = rows.filter((r) => gain(r) > 0).length;
  const best = rows.length > 0 ? Math.max(...rows.map(gain)) : null;
  return {
    players: rows.length,
    average: signedTenth(average(rows)),
    improved: `${improved} of ${rows.length}`,
    best: best === null ? "--" : signedNumber(best),
  };
}

// Largest gain first; equal gains by id.
export function byGain(rows: readonly DevelopmentEntry[]): DevelopmentEntry[] {
  return [...rows].sort((a, b) => gain(b) - gain(a) || a.player_id - b.player_id);
}

const HIGHLIGHT_SIZE = 3;

export interface Highlight {
  title: string;
  note: string;
  rows: DevelopmentEntry[];
}

export function highlights(rows: readonly DevelopmentEntry[]): Highlight[] {
  const sorted = byGain(rows);
  const stalled = [...rows].filter((r) => gain(r) <= 0).sort((a, b) => gain(a) - gain(b) || a.player_id - b.player_id);
  return [
    { title: "Biggest jumps", note: "By OVR gained", rows: sorted.slice(0, HIGHLIGHT_SIZE) },
    { title: "Freshman breakouts", note: "By OVR gained", rows: sorted.filter((r) => r.class === "FR").slice(0, HIGHLIGHT_SIZE) },
    { title: "Stalled", note: "Flat or down", rows: stalled.slice(0, HIGHLIGHT_SIZE) },
  ];
}

const CLASSES = ["FR", "SO", "JR", "SR"] as const;

// The average gain per class in class order; empty unless more than one class has players.
export function classTable(rows: readonly DevelopmentEntry[]): { cls: string; players: number; average: string }[] {
  const table = CLASSES.map((cls) => rows.filter((r) => r.class === cls))
    .map((members, i) => ({ cls: CLASSES[i]!, players: members.length, average: signedTenth(average(members)) }))
    .filter((r) => r.players > 0);
  return table.length > 1 ? table : [];
}

// The line of a highlight entry: position, class and potential, then the OVR before and after.
export function highlightLine(e: DevelopmentEntry): string {
  return `${[e.position, e.class, e.potential].join(" \u00b7 ")} \u00b7 ${e.ovr_before} \u2192 ${e.ovr_after}`;
}

// A rating as the report names it (its column, "c_glove") by its long label ("Catcher glove").
export function ratingLongName(name: string): string {
  return [...HITTER_RATINGS, ...PITCHER_RATINGS].find(([key]) => key === name)?.[2] ?? name;
}
