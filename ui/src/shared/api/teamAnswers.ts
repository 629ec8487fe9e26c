// The answers of the roster, position board, training and player commands.
import type { Colors, ProgramListEntry } from "./programAnswers";
import type { BattingCounts, BattingRow, FieldingRow, PitchingCounts, PitchingRow } from "./statsAnswers";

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

// One training pick of the year: the rating's label ("C Glove") and its rise in whole points.
export interface TrainingPick {
  player_id: number;
  rating: string;
  gain: number;
}

// The user's picks of the current year (by player, then label), with the picks his staff allows now.
export interface TrainingSummary {
  used: number;
  max: number;
  picks: TrainingPick[];
}

// A season's line of a player: the season line without its player, his name and position.
export type SeasonBattingLine = Omit<BattingRow, "player_id" | "name" | "position" | "war">;
export type SeasonPitchingLine = Omit<PitchingRow, "player_id" | "name" | "position" | "war">;

export interface ProfileSeason {
  year: number;
  program_id?: number;
  school?: string;
  class?: string;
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

// A season's fielding at one program and position.
export type ProfileFielding = Omit<FieldingRow, "player_id" | "name">;

// His OVR and ratings as one season's development left them (a rating may be missing).
export interface RatingHistoryEntry {
  year: number;
  class: string;
  ovr: number;
  ratings: (number | null)[];
}

export interface GameLogBatting extends BattingCounts {
  position: string;
}

export interface GameLogPitching extends PitchingCounts {
  started: boolean;
  r: number;
  pitches: number;
  decision: string | null;
}

// One game of this year's game log, from his side.
export interface GameLogEntry {
  game_id: number;
  week: number;
  weekday: string;
  stage: string;
  home: boolean;
  opponent: string;
  opponent_id: number;
  runs_for: number;
  runs_against: number;
  batting: GameLogBatting | null;
  pitching: GameLogPitching | null;
}

// `player_profile`: who he is, where he plays, his ratings, his seasons, his honours and this
// year's games. A recruit's or unsigned prospect's ratings, potential and OVR are hidden (null).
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
  program: { id: number; school: string; nickname?: string; conference?: string; colors: Colors } | null;
  stars?: number | null;
  national_rank?: number | null;
  position_rank?: number | null;
  signed?: [number, number] | null;
  potential: string | null;
  ovr: number | null;
  ratings: number[] | null;
  seasons: ProfileSeason[];
  fielding?: ProfileFielding[] | null;
  games?: GameLogEntry[] | null;
  rating_history?: RatingHistoryEntry[] | null;
  honors?: Honor[] | null;
}

// One season of `player_history`.
export interface SeasonOvr {
  year: number;
  ovr: number;
}

// One rostered player of `player_ratings`: eight hitter or five pitcher ratings.
export interface PlayerRatingsRow {
  id: number;
  first_name: string;
  last_name: string;
  program_id: number;
  school: string;
  conference: string;
  conference_id: number;
  position: string;
  class: string;
  bats: string;
  throws: string;
  hometown: string;
  home_state: string;
  ovr: number;
  potential: string | null;
  ratings: number[];
}
