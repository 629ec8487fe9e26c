// The derived statistics of a season line. A quotient whose denominator is zero or negative has
// no value (null), except on-base and slugging, which read 0 then.
import { rate } from "../format/format";
import type { BattingRow, FieldingRow, PitchingRow } from "../api/statsAnswers";

function quotient(numerator: number, denominator: number): number | null {
  return denominator > 0 ? numerator / denominator : null;
}

export function avg(b: BattingRow): number | null {
  return quotient(b.h, b.ab);
}

export function obp(b: BattingRow): number {
  return quotient(b.h + b.bb + b.hbp, b.ab + b.bb + b.hbp + b.sf) ?? 0;
}

function extraBases(b: BattingRow): number {
  return b.doubles + 2 * b.triples + 3 * b.hr;
}

export function slg(b: BattingRow): number {
  return quotient(b.h + extraBases(b), b.ab) ?? 0;
}

export function ops(b: BattingRow): number {
  return obp(b) + slg(b);
}

export function iso(b: BattingRow): number | null {
  return quotient(extraBases(b), b.ab);
}

export function babip(b: BattingRow): number | null {
  return quotient(b.h - b.hr, b.ab - b.so - b.hr + b.sf);
}

export function walkRate(b: BattingRow): number | null {
  return quotient(b.bb, b.pa);
}

export function strikeoutRate(b: BattingRow): number | null {
  return quotient(b.so, b.pa);
}

export function era(p: PitchingRow): number | null {
  return quotient(27 * p.er, p.outs);
}

export function whip(p: Pick<PitchingRow, "bb" | "h" | "outs">): number | null {
  return quotient(3 * (p.bb + p.h), p.outs);
}

export function fip(p: PitchingRow): number | null {
  return quotient(3 * (13 * p.hr + 3 * (p.bb + p.hbp) - 2 * p.so + p.fip_base), p.outs);
}

// Strikeouts, walks or home runs per nine innings.
export function perNine(count: number, p: PitchingRow): number | null {
  return quotient(27 * count, p.outs);
}

export function strikeoutsPerWalk(p: PitchingRow): number | null {
  return p.outs > 0 ? quotient(p.so, p.bb) : null;
}

export function fieldingPct(f: Pick<FieldingRow, "po" | "a" | "e">): number | null {
  return quotient(f.po + f.a, f.po + f.a + f.e);
}

const MISSING = "---";

// ".312", "1.000"; "---" without a value.
export function rateText(value: number | null): string {
  return value === null ? MISSING : rate(value, 1);
}

export function fixedText(value: number | null, decimals: number): string {
  return value === null ? MISSING : value.toFixed(decimals);
}

// "12.5%".
export function percentText(value: number | null): string {
  return value === null ? MISSING : `${(value * 100).toFixed(1)}%`;
}
