// The scoreboard's filters over a week's national games and the game its box score shows.
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import type { NationalGame } from "../../shared/api/resultsAnswers";

export function isFinal(game: Pick<NationalGame, "home_runs" | "away_runs">): boolean {
  return game.home_runs !== null && game.away_runs !== null;
}

// The weekdays that have games, in day order.
export function gameDays(games: readonly NationalGame[]): string[] {
  const days = new Map<number, string>();
  for (const g of games) days.set(g.day, g.weekday);
  return [...days.entries()].sort(([a], [b]) => a - b).map(([, weekday]) => weekday);
}

// Each program's conference abbreviation, from the standings.
export function conferenceOf(standings: readonly StandingsConference[]): Map<number, string> {
  const map = new Map<number, string>();
  for (const c of standings) for (const row of c.rows) map.set(row.program_id, c.abbrev);
  return map;
}

export interface GameFilter {
  // A weekday, or null for all days.
  day: string | null;
  // A conference abbreviation, or null for all conferences.
  conference: string | null;
  search: string;
}

export function filterGames(games: readonly NationalGame[], filter: GameFilter, conferences: ReadonlyMap<number, string>): NationalGame[] {
  const text = filter.search.trim().toLowerCase();
  return games.filter(
    (g) =>
      (filter.day === null || g.weekday === filter.day) &&
      (filter.conference === null || conferences.get(g.home_id) === filter.conference || conferences.get(g.away_id) === filter.conference) &&
      (text === "" || g.home.toLowerCase().includes(text) || g.away.toLowerCase().includes(text)),
  );
}

// The final game whose box score shows: the one picked while it is in view, else the user's
// final game in view, else the first final game in view.
export function shownGame(games: readonly NationalGame[], picked: number | null, userProgramId: number | null): NationalGame | null {
  const finals = games.filter(isFinal);
  return finals.find((g) => g.id === picked) ?? finals.find((g) => g.home_id === userProgramId || g.away_id === userProgramId) ?? finals[0] ?? null;
}
