// The season schedule's rows: the running record, what the Play column holds and which game's
// box score shows beside the table.
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { isFinished, isRegularSeason, isWon } from "../../shared/season/games";
import { stageLabel } from "../../shared/season/phases";

export interface ScheduleLine {
  game: ScheduleGame;
  won: boolean | null; // null while unplayed
  record: string; // wins-losses after this game, empty for an unplayed game
}

// Every game in schedule order with the record after it; unplayed games are skipped in the count.
export function scheduleLines(games: readonly ScheduleGame[]): ScheduleLine[] {
  let wins = 0;
  let losses = 0;
  return games.map((game) => {
    if (!isFinished(game)) return { game, won: null, record: "" };
    const won = isWon(game);
    if (won) wins += 1;
    else losses += 1;
    return { game, won, record: `${wins}-${losses}` };
  });
}

// The week number in the regular season, the stage label otherwise.
export function weekCell(game: Pick<ScheduleGame, "stage" | "week">): string {
  return isRegularSeason(game) ? String(game.week) : stageLabel(game.stage);
}

// An unplayed game has a checkbox; a played game reads "Played" when it was managed, else nothing.
export type PlayCell = "checkbox" | "played" | "none";

export function playCell(game: Pick<ScheduleGame, "runs_for" | "runs_against" | "managed">): PlayCell {
  if (!isFinished(game)) return "checkbox";
  return game.managed ? "played" : "none";
}

// The game whose box score shows: the clicked one while it is a played game of the list, else the
// latest played game; null before any game is played.
export function shownGame(games: readonly ScheduleGame[], clicked: number | null): number | null {
  const played = games.filter(isFinished);
  if (clicked !== null && played.some((g) => g.id === clicked)) return clicked;
  return played.length > 0 ? played[played.length - 1]!.id : null;
}

// The schedule with one game's managed flag changed.
export function withManaged(games: readonly ScheduleGame[], gameId: number, managed: boolean): ScheduleGame[] {
  return games.map((g) => (g.id === gameId ? { ...g, managed } : g));
}
