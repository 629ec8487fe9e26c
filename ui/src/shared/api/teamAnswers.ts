// The answers of the roster, position board, training and player commands.
import type { Colors, ProgramListEntry } from "./programAnswers";
import type { BattingRow, PitchingRow } from "./statsAnswers";

export interface RosterPlayer {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  class: string;
  bats: string;
  throws: string;
  hometown: string;
  home_state: string;
  ovr: number;
  potential: string | null;
  // Eight hitter ratings or five pitcher ratings, in the shared rating order.
  ratings: number[];
}

export interface Roster {
  program: ProgramListEntry;
  players: RosterPlayer[];
}

// A row of the preseason position board (`position_board`, `relist_player`).
export interface BoardRow {
  id: number;
  name: string;
  class: string;
  potential: string | null;
  listed: string;
  original: string;
  ovr_at: number[];
  trained: boolean;
}

export interface TrainingSummary {
  used: number;
  max: number;
}

// A season's line of a player: the season line without its player, his name and position.
export type SeasonBattingLine = Omit<BattingRow, "player_id" | "name" | "position" | "war">;
export type SeasonPitchingLine = Omit<PitchingRow, "player_id" | "name" | "position" | "war">;

export interface ProfileSeason {
  year: number;
  batting?: SeasonBattingLine | null;
  pitching?: SeasonPitchingLine | null;
  war?: number | null;
}

export interface Honor {
  kind: string;
  year: number;
  conference?: string | null;
  slot?: string | null;
  team?: number | null;
}

// `player_profile`: who he is, where he plays, his ratings, his seasons and his honours.
export interface PlayerProfile {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  playing: string | null;
  class: string;
  status: string;
  bats: string;
  throws: string;
  hometown: string;
  home_state: string;
  program: { id: number; school: string; colors: Colors } | null;
  potential: string | null;
  ovr: number | null;
  ratings: number[] | null;
  seasons: ProfileSeason[];
  honors?: Honor[] | null;
}

// One season of `player_history`.
export interface SeasonOvr {
  year: number;
  ovr: number;
}
