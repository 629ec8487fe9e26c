// How a game of the season is named and read: its label, whether it is finished and who won.
import type { ScheduleGame } from "../api/scheduleAnswers";
import { stageLabel } from "./phases";

export type GameWhen = Pick<ScheduleGame, "stage" | "week" | "weekday">;
export type GameScore = Pick<ScheduleGame, "runs_for" | "runs_against">;

export function isRegularSeason(game: Pick<ScheduleGame, "stage">): boolean {
  return game.stage === "regular";
}

// "Week 3" in the regular season, the stage label ("Regional") otherwise.
export function weekOrStage(game: Pick<ScheduleGame, "stage" | "week">): string {
  return isRegularSeason(game) ? `Week ${game.week}` : stageLabel(game.stage);
}

// "Wk 3 · Tue" in the regular season, "Regional · Sat" otherwise.
export function gameLabel(game: GameWhen): string {
  const when = isRegularSeason(game) ? `Wk ${game.week}` : stageLabel(game.stage);
  return `${when} \u00b7 ${game.weekday}`;
}

export function isFinished(game: GameScore): boolean {
  return game.runs_for !== null && game.runs_for !== undefined && game.runs_against !== null && game.runs_against !== undefined;
}

export function isWon(game: GameScore): boolean {
  return isFinished(game) && game.runs_for! > game.runs_against!;
}

// The finished games in the order given.
export function finishedGames<G extends GameScore>(games: readonly G[]): G[] {
  return games.filter(isFinished);
}

// "W 5-3" or "L 2-7", the user's runs first; empty for a game still to play.
export function resultText(game: GameScore): string {
  if (!isFinished(game)) return "";
  return `${isWon(game) ? "W" : "L"} ${game.runs_for}-${game.runs_against}`;
}

// "vs" at home, "at" on the road.
export function venue(game: Pick<ScheduleGame, "home">): "vs" | "at" {
  return game.home ? "vs" : "at";
}
