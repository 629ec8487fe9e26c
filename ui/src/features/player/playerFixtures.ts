// A game of the game log for the player page tests: a home win over Far State in week 1.
import type { GameLogEntry } from "../../shared/api/teamAnswers";

export function game(over: Partial<GameLogEntry>): GameLogEntry {
  return {
    game_id: 1,
    week: 1,
    weekday: "Fri",
    stage: "regular",
    home: true,
    opponent: "Far State",
    opponent_id: 9,
    runs_for: 5,
    runs_against: 3,
    batting: null,
    pitching: null,
    ...over,
  };
}
