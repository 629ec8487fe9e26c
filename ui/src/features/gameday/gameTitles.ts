// The titles of a Game Day: the matchup and when it is played.
import type { GameDayView } from "../../shared/api/gameDayAnswers";
import { weekOrStage } from "../../shared/season/games";

// "Week 3 · Tue", or the stage instead of the week outside the regular season.
export function gameWhen(view: Pick<GameDayView, "stage" | "week" | "weekday">): string {
  return `${weekOrStage(view)} \u00b7 ${view.weekday}`;
}

export function matchTitle(view: Pick<GameDayView, "teams">): string {
  return `${view.teams[0].school} at ${view.teams[1].school}`;
}
