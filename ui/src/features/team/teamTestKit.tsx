// What the team screens' tests share: the user's program and the shell's own answers around the
// roster, with the screen's commands added.
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { fakeBackend, type Answers } from "../../shared/testing/fakeBackend";

export const TEST_PROGRAM: ProgramListEntry = {
  id: 7,
  school: "Home U",
  nickname: "Owls",
  conference: "MWC",
  city: "",
  state: "",
  prestige: 61,
  team_ovr: 50,
  colors: { primary: "#7a1020", secondary: "#f2c14e" },
};

// The shell's loads for the user's program; each roster load is noted in `calls`.
export function teamBackend(roster: () => RosterPlayer[], calls: string[], answers: Answers) {
  return fakeBackend({
    list_programs: () => [TEST_PROGRAM],
    roster: () => {
      calls.push("roster");
      return { program: TEST_PROGRAM, players: roster() };
    },
    standings: () => [],
    take_unlocks: () => [],
    ...answers,
  });
}
