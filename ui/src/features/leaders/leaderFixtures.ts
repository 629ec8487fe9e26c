// A rostered player of the ratings board for the leaders tests.
import type { PlayerRatingsRow } from "../../shared/api/teamAnswers";

export function ratingsRow(over: Partial<PlayerRatingsRow>): PlayerRatingsRow {
  return {
    id: 1,
    first_name: "Cal",
    last_name: "Rook",
    program_id: 7,
    school: "Home U",
    conference: "MWC",
    conference_id: 2,
    position: "SS",
    class: "FR",
    bats: "R",
    throws: "R",
    hometown: "Fargo",
    home_state: "ND",
    ovr: 50,
    potential: "B",
    ratings: [40, 41, 42, 43, 44, 45, 46, 47],
    ...over,
  };
}
