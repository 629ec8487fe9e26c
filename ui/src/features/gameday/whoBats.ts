// Who bats: the away team (side 0) in the top of an inning, the home team (side 1) in the bottom;
// the other side fields. The user bats when his side is the batting side.
import type { GameDayView, LiveState, LiveTeam } from "../../shared/api/gameDayAnswers";

export type Side = 0 | 1;

export function battingSide(top: boolean): Side {
  return top ? 0 : 1;
}

export function fieldingSide(top: boolean): Side {
  return top ? 1 : 0;
}

export function userBats(view: Pick<GameDayView, "user_side"> & { state: Pick<LiveState, "top"> }): boolean {
  return battingSide(view.state.top) === view.user_side;
}

type Order = Pick<LiveTeam, "lineup" | "up">;
type Teams = { top: boolean; teams: readonly [Order, Order] };

// The lineup slot of the batter at the plate and of the one on deck.
export function batterUp(state: Teams): { id: number; position: string } | undefined {
  const team = state.teams[battingSide(state.top)];
  return team.lineup[team.up];
}

export function onDeck(state: Teams): { id: number; position: string } | undefined {
  const team = state.teams[battingSide(state.top)];
  return team.lineup[(team.up + 1) % team.lineup.length];
}
