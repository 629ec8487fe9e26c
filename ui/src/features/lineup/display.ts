// What the lineup screen shows of a hitter and a day: glove groups, season rates, day labels and
// the card's summary tiles.
import { oneDecimal } from "../../shared/format/format";
import {
  avg as average,
  fieldingPct as fieldingShare,
  obp as onBase,
  ops as onBasePlusSlugging,
  rateText,
  slg as slugging,
} from "../../shared/stats/derivedStats";
import type { BattingRow } from "../../shared/api/statsAnswers";
import { positionIndex } from "./depth";
import type { Card, FieldingLine, HitterEntry } from "../../shared/api/lineupAnswers";

const WEEKDAYS = ["Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"] as const;

export function gameDay(day: number): { weekday: string; week: number } {
  return { weekday: WEEKDAYS[((day % 7) + 7) % 7]!, week: Math.floor(day / 7) + 1 };
}

// The glove a position uses (index into c_glove, if_glove, of_glove; null at DH).
export function gloveIndex(position: string): 0 | 1 | 2 | null {
  if (position === "C") return 0;
  if (position === "1B" || position === "2B" || position === "SS" || position === "3B") return 1;
  if (position === "LF" || position === "CF" || position === "RF") return 2;
  return null;
}

export const GLOVE_LABELS = ["C Glove", "IF Glove", "OF Glove"] as const;

export function armCounts(position: string): boolean {
  return position !== "1B" && position !== "DH";
}

// The glove of the position's group (the catcher glove at DH, shown off) and the arm.
export function gloveAndArm(hitter: HitterEntry, position: string): { glove: number; gloveOff: boolean; arm: number; armOff: boolean } {
  const g = gloveIndex(position);
  return { glove: hitter.fielding[g ?? 0] ?? 0, gloveOff: g === null, arm: hitter.fielding[3] ?? 0, armOff: !armCounts(position) };
}

export function ovrAt(hitter: Pick<HitterEntry, "ovr_at">, position: string): number {
  return hitter.ovr_at[positionIndex(position)] ?? 0;
}

export function lastName(name: string): string {
  const space = name.indexOf(" ");
  return space < 0 ? name : name.slice(space + 1);
}

// The season rates; each reads "---" when it has no denominator, OPS when either part has none.
export function avg(line: BattingRow): string {
  return rateText(average(line));
}

const onBaseChances = (line: BattingRow) => line.ab + line.bb + line.hbp + line.sf;

export function obp(line: BattingRow): string {
  return rateText(onBaseChances(line) > 0 ? onBase(line) : null);
}

export function slg(line: BattingRow): string {
  return rateText(line.ab > 0 ? slugging(line) : null);
}

export function ops(line: BattingRow): string {
  return rateText(onBaseChances(line) > 0 && line.ab > 0 ? onBasePlusSlugging(line) : null);
}

// Fielding runs with one decimal, "+" in front from 0.05 up.
export function fieldingRuns(value: number): string {
  return (value >= 0.05 ? "+" : "") + oneDecimal(value);
}

export function fieldingPct(line: Pick<FieldingLine, "po" | "a" | "e">): string {
  return rateText(fieldingShare(line));
}

export function fieldingAt(hitter: HitterEntry, position: string): FieldingLine | undefined {
  return hitter.fielding_stats.find((f) => f.position === position);
}

// The lineup's tiles: the mean OVR at the nine positions, the starters playing away from their
// listed position (DH aside) and the hitters on the bench.
export function lineupTiles(card: Card, hitters: readonly HitterEntry[]): { ovr: number; outOfPosition: number; bench: number } {
  const byId = new Map(hitters.map((h) => [h.player_id, h]));
  let sum = 0;
  let out = 0;
  for (const slot of card.order) {
    const h = byId.get(slot.player_id);
    sum += h ? ovrAt(h, slot.position) : 0;
    if (h && slot.position !== "DH" && h.listed !== slot.position) out++;
  }
  const starters = new Set(card.order.map((s) => s.player_id));
  return {
    ovr: card.order.length ? Math.round(sum / card.order.length) : 0,
    outOfPosition: out,
    bench: hitters.filter((h) => !starters.has(h.player_id)).length,
  };
}

export function bench(card: Card, hitters: readonly HitterEntry[]): HitterEntry[] {
  const starters = new Set(card.order.map((s) => s.player_id));
  return hitters.filter((h) => !starters.has(h.player_id));
}

// Hitters by their OVR at a position, best first, then by id.
export function byOvrAt<H extends HitterEntry>(hitters: readonly H[], position: string): H[] {
  return [...hitters].sort((a, b) => ovrAt(b, position) - ovrAt(a, position) || a.player_id - b.player_id);
}
