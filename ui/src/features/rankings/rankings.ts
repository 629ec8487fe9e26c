// The Rankings screen's lists: every program by national RPI rank, the preseason poll, the choice
// between them and the per-game figures.
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";

export type RankingChoice = "rpi-top" | "rpi-all" | "poll-top" | "poll-all";

export const TOP = 25;

// A standings row tagged with its conference.
export interface NationalRow extends StandingsRow {
  conference: string;
  conference_name: string;
}

// Every program, by RPI rank (unranked last), then by school, then by id.
export function nationalRows(conferences: readonly StandingsConference[]): NationalRow[] {
  const rows = conferences.flatMap((c) => c.rows.map((r) => ({ ...r, conference: c.abbrev, conference_name: c.name })));
  const rank = (r: NationalRow) => r.rpi_rank ?? Number.POSITIVE_INFINITY;
  return rows.sort((a, b) => rank(a) - rank(b) || a.school.localeCompare(b.school) || a.program_id - b.program_id);
}

export function anyRanked(rows: readonly Pick<StandingsRow, "rpi_rank">[]): boolean {
  return rows.some((r) => r.rpi_rank !== null);
}

// The choices offered: the poll's only when it has rows.
export function rankingChoices(pollRows: number): { value: RankingChoice; label: string }[] {
  const choices: { value: RankingChoice; label: string }[] = [
    { value: "rpi-top", label: "RPI Top 25" },
    { value: "rpi-all", label: "RPI, all programs" },
  ];
  if (pollRows > 0) {
    choices.push({ value: "poll-top", label: "Preseason Top 25" }, { value: "poll-all", label: "Preseason, all programs" });
  }
  return choices;
}

// The user's choice while it is offered; until then the poll while no program has an RPI rank and
// the poll has rows, otherwise the RPI top 25.
export function shownChoice(chosen: RankingChoice | null, ranked: boolean, pollRows: number): RankingChoice {
  if (chosen && rankingChoices(pollRows).some((c) => c.value === chosen)) return chosen;
  return !ranked && pollRows > 0 ? "poll-top" : "rpi-top";
}

export function isPollChoice(choice: RankingChoice): boolean {
  return choice === "poll-top" || choice === "poll-all";
}

// The RPI top 25 keeps the rows ranked 25 or better.
export function rpiTable(rows: readonly NationalRow[], choice: RankingChoice): NationalRow[] {
  return choice === "rpi-top" ? rows.filter((r) => r.rpi_rank !== null && r.rpi_rank <= TOP) : [...rows];
}

// The poll's top 25 keeps its first 25 rows.
export function pollTable<R>(rows: readonly R[], choice: RankingChoice): R[] {
  return choice === "poll-top" ? rows.slice(0, TOP) : [...rows];
}

// Runs per game over wins and losses, at least one game.
export function perGame(runs: number, row: Pick<StandingsRow, "w" | "l">): number {
  return runs / Math.max(1, row.w + row.l);
}

// Last season's share of wins, for sorting; a program without a last season sorts below any.
export function winShare(last: { w: number; l: number } | null): number {
  if (!last) return -1;
  return last.w + last.l > 0 ? last.w / (last.w + last.l) : 0;
}
