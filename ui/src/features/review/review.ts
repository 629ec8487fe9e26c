// The rules of the season review screens: the season order of rows, the mandate's verdict, the
// quartile colour of a rank, prestige movers, the National Review's filters and the conference
// summary's movements and spots.
import type { Goal } from "../../shared/api/careerAnswers";
import type { SeasonRow } from "../../shared/api/historyAnswers";
import type { ConferenceSummaryRow } from "../../shared/api/leagueAnswers";
import type { BattingRow, PitchingRow } from "../../shared/api/statsAnswers";
import { rewrite } from "../../shared/season/naming";
import { finishLabel } from "../../shared/season/phases";
import { finishDepth, FINISHES, reachedOmaha, reachedTournament } from "../history/history";

const NO_RANK = Number.MAX_SAFE_INTEGER;

// Deepest finish first, then the best RPI rank (none last), then the school's name.
export function compareSeasons(a: SeasonRow, b: SeasonRow): number {
  return finishDepth(b.finish) - finishDepth(a.finish) || (a.rpi_rank ?? NO_RANK) - (b.rpi_rank ?? NO_RANK) || a.school.localeCompare(b.school);
}

export function seasonOrder(rows: readonly SeasonRow[]): SeasonRow[] {
  return [...rows].sort(compareSeasons);
}

// "National Champions", the finish's label, or "No Postseason".
export function heroTitle(finish: string): string {
  if (finish === "champion") return "National Champions";
  return finishLabel(finish) || "No Postseason";
}

export function mandateMet(goal: Goal, row: Pick<SeasonRow, "finish" | "rpi_rank">): boolean {
  switch (goal.kind) {
    case "omaha":
      return reachedOmaha(row.finish);
    case "super":
      return finishDepth(row.finish) >= finishDepth("super");
    case "tournament":
      return reachedTournament(row.finish);
    case "rpi":
      return row.rpi_rank !== null && row.rpi_rank <= goal.rpi;
    default:
      return false;
  }
}

// Good in the top quarter, bad in the bottom quarter.
export function quartileTone(rank: number, teams: number): "good" | "bad" | undefined {
  if (rank <= Math.ceil(teams / 4)) return "good";
  if (rank > Math.floor((3 * teams) / 4)) return "bad";
  return undefined;
}

// The three largest rises and falls of prestige, ties in season order.
export function prestigeMovers(rows: readonly SeasonRow[]): { gains: SeasonRow[]; drops: SeasonRow[] } {
  const ordered = seasonOrder(rows);
  const change = (r: SeasonRow) => r.prestige_after - r.prestige_before;
  const gains = ordered.filter((r) => change(r) > 0).sort((a, b) => change(b) - change(a));
  const drops = ordered.filter((r) => change(r) < 0).sort((a, b) => change(a) - change(b));
  return { gains: gains.slice(0, 3), drops: drops.slice(0, 3) };
}

// The National Review's filters.
export interface NationalFilters {
  search: string;
  conference: string; // "" for all
  finish: string; // "" for all, "tournament", "omaha" or a finish
}

export const NO_NATIONAL_FILTERS: NationalFilters = { search: "", conference: "", finish: "" };

export const FINISH_FILTERS: { value: string; label: string }[] = [
  { value: "", label: "All finishes" },
  { value: "tournament", label: "National tournament" },
  { value: "omaha", label: "Omaha teams" },
];

export function finishFilterOptions(): { value: string; label: string }[] {
  return [...FINISH_FILTERS, ...[...FINISHES].reverse().map((f) => ({ value: f, label: f === "none" ? "No postseason" : finishLabel(f) }))];
}

export function nationalRows(rows: readonly SeasonRow[], f: NationalFilters): SeasonRow[] {
  const text = f.search.trim().toLowerCase();
  return seasonOrder(rows).filter(
    (r) =>
      (text === "" || r.school.toLowerCase().includes(text)) &&
      (f.conference === "" || r.conference === f.conference) &&
      (f.finish === "" || (f.finish === "tournament" ? reachedTournament(r.finish) : f.finish === "omaha" ? reachedOmaha(r.finish) : r.finish === f.finish)),
  );
}

// Team Review's standouts: the six best by WAR among the batting and pitching lines.
export type Standout = { kind: "batting"; line: BattingRow } | { kind: "pitching"; line: PitchingRow };

export function standouts(batting: readonly BattingRow[], pitching: readonly PitchingRow[]): Standout[] {
  const all: Standout[] = [...batting.map((line) => ({ kind: "batting" as const, line })), ...pitching.map((line) => ({ kind: "pitching" as const, line }))];
  return all
    .map((s, i) => ({ s, i }))
    .sort((a, b) => b.s.line.war - a.s.line.war || a.i - b.i)
    .slice(0, 6)
    .map(({ s }) => s);
}

// A conference's movement in the rankings.
export type Movement = { kind: "out" } | { kind: "new" } | { kind: "up" | "down"; size: number } | { kind: "same" };

export function movement(row: Pick<ConferenceSummaryRow, "rank" | "rank_before">): Movement {
  if (row.rank === null) return { kind: "out" };
  if (row.rank_before === null) return { kind: "new" };
  const change = row.rank_before - row.rank;
  if (change === 0) return { kind: "same" };
  return { kind: change > 0 ? "up" : "down", size: Math.abs(change) };
}

export interface SummarySpots {
  climb: { row: ConferenceSummaryRow; rise: number } | null;
  raise: { row: ConferenceSummaryRow; change: number } | null;
  cut: { row: ConferenceSummaryRow; change: number } | null;
}

// The biggest climb among ranked rows, the largest payout raise and the largest cut; the first
// row in the order given wins a tie.
export function summarySpots(rows: readonly ConferenceSummaryRow[]): SummarySpots {
  let climb: SummarySpots["climb"] = null;
  let raise: SummarySpots["raise"] = null;
  let cut: SummarySpots["cut"] = null;
  for (const row of rows) {
    const m = movement(row);
    if (m.kind === "up" && (!climb || m.size > climb.rise)) climb = { row, rise: m.size };
    if (row.payout === null || row.payout_before === null) continue;
    const change = row.payout - row.payout_before;
    if (change > 0 && (!raise || change > raise.change)) raise = { row, change };
    if (change < 0 && (!cut || change < cut.change)) cut = { row, change };
  }
  return { climb, raise, cut };
}

// The scale of the payout bars: the largest current or previous payout, at least 1.
export function payoutScale(rows: readonly ConferenceSummaryRow[]): number {
  return Math.max(1, ...rows.flatMap((r) => [r.payout ?? 0, r.payout_before ?? 0]));
}

// The "Season" cell of a conference row.
export function seasonCell(row: Pick<ConferenceSummaryRow, "members_before" | "bids" | "omaha" | "best_finish">): {
  text: string;
  champion: boolean;
} | null {
  if (row.members_before === 0) return null;
  const parts = [`${row.bids} ${row.bids === 1 ? "bid" : "bids"}`];
  if (row.omaha > 0) parts.push(`${row.omaha} ${rewrite("Omaha")}`);
  if (row.best_finish === "champion") return { text: parts.join(" · "), champion: true };
  if (finishDepth(row.best_finish) > finishDepth("conference")) parts.push(`Best: ${finishLabel(row.best_finish)}`);
  return { text: parts.join(" · "), champion: false };
}
