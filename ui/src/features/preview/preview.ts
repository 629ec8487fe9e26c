// The Season Preview's display rules: odds as betting lines, the reading of the win-total curve,
// the goals the odds list names, and the short texts of the tiles, units and lists.
import type { Rules } from "../../shared/api/leagueAnswers";
import type { PreviewSeries, SeasonPreview, SeasonProjection } from "../../shared/api/previewAnswers";
import { ordinal, signedNumber } from "../../shared/format/format";
import { finishLabel } from "../../shared/season/phases";
import { rewrite } from "../../shared/season/naming";

const MINUS = "\u2212";
const EN_DASH = "\u2013";

// The step a line is rounded to grows with its size.
const LINE_STEPS: readonly [below: number, step: number][] = [
  [200, 5],
  [500, 10],
  [1_000, 25],
  [2_000, 50],
  [5_000, 100],
  [10_000, 250],
  [25_000, 500],
];

export function roundLine(n: number): number {
  const step = LINE_STEPS.find(([below]) => n < below)?.[1] ?? 1_000;
  return Math.round(n / step) * step;
}

// A probability as a money line: "−150" for a favourite, "+300" for an underdog, "EVEN" near a
// coin flip, "OTB" when it cannot happen; favourites are capped at −10000, underdogs at +50000.
export function bettingLine(p: number): string {
  if (!(p > 0)) return "OTB";
  const favourite = p >= 0.5;
  const n = favourite ? Math.min(roundLine((100 * p) / (1 - p)), 10_000) : Math.min(roundLine((100 * (1 - p)) / p), 50_000);
  if (n <= 100) return "EVEN";
  return `${favourite ? MINUS : "+"}${n}`;
}

export type LineTone = "favourite" | "faint" | "";

export function lineTone(line: string): LineTone {
  if (line.startsWith(MINUS)) return "favourite";
  return line === "OTB" ? "faint" : "";
}

// The standard normal distribution through the error function of Abramowitz and Stegun, 7.1.26.
export function normalCdf(z: number): number {
  const x = Math.abs(z) / Math.SQRT2;
  const t = 1 / (1 + 0.3275911 * x);
  const poly = t * (0.254829592 + t * (-0.284496736 + t * (1.421413741 + t * (-1.453152027 + t * 1.061405429))));
  const erf = 1 - poly * Math.exp(-x * x);
  return z >= 0 ? 0.5 * (1 + erf) : 0.5 * (1 - erf);
}

export interface WinCurve {
  mean: number;
  spread: number;
  start: number;
  end: number;
  last: number | null;
  // 61 points of the normal curve over the range, as [wins, density].
  points: [number, number][];
  title: string;
  likely: string;
}

const CURVE_POINTS = 61;

// The distribution of the win total: the projected mean, a spread of at least two wins, the range
// plotted (wide enough for last season's wins too) and the reading under it.
export function winCurve(projection: Pick<SeasonProjection, "wins" | "win_counts">, lastWins: number | null): WinCurve {
  const m = projection.wins;
  const counts = projection.win_counts;
  let total = 0;
  let squares = 0;
  counts.forEach((count, n) => {
    total += count;
    squares += count * (n - m) * (n - m);
  });
  const s = Math.max(total > 0 ? Math.sqrt(squares / total) : 0, 2);
  const low = lastWins === null ? m - 3 * s : Math.min(m - 3 * s, lastWins - 2);
  const high = lastWins === null ? m + 3 * s : Math.max(m + 3 * s, lastWins + 2);
  const start = Math.max(0, Math.floor(low));
  const end = counts.length > 0 ? Math.min(counts.length - 1, Math.ceil(high)) : Math.ceil(high);
  const points: [number, number][] = [];
  for (let i = 0; i < CURVE_POINTS; i++) {
    const x = start + ((end - start) * i) / (CURVE_POINTS - 1);
    const z = (x - m) / s;
    points.push([x, Math.exp(-0.5 * z * z) / (s * Math.sqrt(2 * Math.PI))]);
  }
  const lo = Math.max(start, Math.round(m - s));
  const hi = Math.min(end, Math.round(m + s));
  return { mean: m, spread: s, start, end, last: lastWins, points, title: `${Math.round(m)} wins`, likely: `projected \u00b7 likely ${lo}${EN_DASH}${hi}` };
}

// Pointing at a total: the line on winning at least that many.
export function atLeastReading(curve: Pick<WinCurve, "mean" | "spread">, n: number): { title: string; line: string } {
  const p = 1 - normalCdf((n - 0.5 - curve.mean) / curve.spread);
  return { title: `${n}+ wins`, line: bettingLine(p) };
}

export interface OddsEntry {
  label: string;
  tip: string;
  p: number;
}

type OddsRules = Pick<Rules, "field" | "conference_tournaments">;

const withRegionals = (field: number) => field === 64 || field === 32;
const withSupers = (field: number) => field === 64 || field === 16;

// The goals of the season the league's rules allow, each with its probability.
export function oddsEntries(projection: SeasonProjection, rules: OddsRules): OddsEntry[] {
  const { field } = rules;
  const regionals = withRegionals(field);
  const seeds = regionals ? field / 4 : Math.min(8, field);
  const list: (OddsEntry | null)[] = [
    { label: "Conference title", tip: "Won or shared the regular-season title", p: projection.conf_title },
    rules.conference_tournaments === "none" ? null : { label: "Conference tournament", tip: "Won the conference tournament", p: projection.conf_tournament },
    { label: rewrite("NCAA field"), tip: `Made the field of ${field}`, p: projection.field },
    {
      label: "National seed",
      tip: regionals ? `A top-${seeds} seed, hosting a regional` : `A top-${seeds} seed`,
      p: projection.national_seed,
    },
    withSupers(field) ? { label: "Super regional", tip: regionals ? "Won a regional" : "Made the field", p: projection.super_regional } : null,
    { label: rewrite("Omaha"), tip: rewrite("Reached the College World Series"), p: projection.cws },
    { label: "National title", tip: rewrite("Won the CWS Finals"), p: projection.champion },
  ];
  return list.filter((e): e is OddsEntry => e !== null);
}

export function pollText(rank: number | null): string {
  return rank !== null && rank <= 25 ? `No. ${rank}` : "NR";
}

export function record(w: number, l: number): string {
  return `${Math.round(w)}-${Math.round(l)}`;
}

// The "Last season" tile: the record and the line under it.
export function lastSeasonTile(preview: Pick<SeasonPreview, "last" | "last_poll_rank">): { value: string; sub: string } {
  const last = preview.last;
  if (!last) return { value: "\u2014", sub: "First season" };
  const reach = last.finish !== "none" ? finishLabel(last.finish) : last.rpi_rank !== null ? `RPI ${last.rpi_rank}` : "";
  const poll = preview.last_poll_rank !== null && preview.last_poll_rank <= 25 ? `Preseason No. ${preview.last_poll_rank}` : "";
  return { value: `${last.w}-${last.l}`, sub: [reach, poll].filter(Boolean).join(" \u00b7 ") };
}

// A unit against last year's: even under half a point, else the change with one decimal.
export function unitChange(value: number, last: number | null): string | null {
  if (last === null) return null;
  const change = value - last;
  if (Math.abs(change) < 0.5) return "Even with last year";
  return `${signedNumber(change, 1)} from last year`;
}

export function nationalText(rank: number): string {
  return `${ordinal(rank)} nationally`;
}

export function seriesDays(days: readonly string[]): string {
  if (days.length === 0) return "";
  return days.length === 1 ? days[0]! : `${days[0]}${EN_DASH}${days[days.length - 1]}`;
}

// The series' record once a game of it is played, else its expected wins of its games.
export function expectedWinsText(series: Pick<PreviewSeries, "record" | "expected_wins" | "days">): string {
  if (series.record) return `${series.record[0]}-${series.record[1]}`;
  return `${series.expected_wins.toFixed(1)} of ${series.days.length}`;
}

// The foot of the player lists: who returns, who is new and the share of value back.
export function rosterFoot(preview: Pick<SeasonPreview, "returning" | "newcomers" | "war_returning">): string {
  const base = `${preview.returning} returning \u00b7 ${preview.newcomers.length} new`;
  if (preview.war_returning === null) return base;
  return `${base} \u00b7 ${Math.round(preview.war_returning * 100)}% of WAR back`;
}
