// The game state, the user's program and a roster player most screen tests start from: a regular
// season in week 3 of 2027 with program 7, Home U, chosen; each test changes what it needs.
import type { ProgramListEntry } from "../api/programAnswers";
import type { GameState } from "../api/saveAnswers";
import type { RosterPlayer } from "../api/teamAnswers";
import { DEFAULT_NAMING } from "../season/naming";

export function gameState(over: Partial<GameState> = {}): GameState {
  return {
    naming: DEFAULT_NAMING,
    save_id: "s",
    name: "Save",
    year: 2027,
    phase: "regular_season",
    user_program_id: 7,
    next_day: 14,
    week: 3,
    can_advance: false,
    recruiting_week: 0,
    signing_wave: 0,
    game_day: null,
    standing: null,
    ...over,
  };
}

export function homeProgram(over: Partial<ProgramListEntry> = {}): ProgramListEntry {
  return {
    id: 7,
    school: "Home U",
    nickname: "Owls",
    conference: "MWC",
    city: "",
    state: "",
    prestige: 61,
    team_ovr: 50,
    colors: { primary: "#7a1020", secondary: "#f2c14e" },
    ...over,
  };
}

// A junior catcher of OVR 50 without ratings, named after his id.
export function rosterPlayer(over: Partial<RosterPlayer> & { id: number }): RosterPlayer {
  return {
    first_name: "Al",
    last_name: `L${over.id}`,
    position: "C",
    class: "JR",
    bats: "R",
    throws: "R",
    hometown: "",
    home_state: "",
    ovr: 50,
    potential: "B",
    ratings: [],
    ...over,
  };
}
