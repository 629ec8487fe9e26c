// The answers of the save, game state, settings, achievement and crash commands.

export interface Naming {
  playoff: string;
  series: string;
  series_short: string;
  series_trip: string;
  finals: string;
  player_of_year: string;
  pitcher_of_year: string;
  freshman_of_year: string;
  coach_of_year: string;
  all_american: string;
  all_conference: string;
  gold_glove: string;
  silver_slugger: string;
}

export type Phase =
  | "preseason"
  | "regular_season"
  | "postseason"
  | "postseason_wrap"
  | "program_investment"
  | "roster_attrition"
  | "recruiting"
  | "class_rankings"
  | "development";

export interface GameDayStatus {
  game_id: number;
  started: boolean;
}

export type Standing = "alive" | "out" | "champion";

// `game_state`, and every command that moves the season on.
export interface GameState {
  naming: Naming;
  save_id: string;
  name: string;
  year: number;
  phase: Phase | string;
  user_program_id: number | null;
  transfers_enabled?: boolean;
  next_day: number | null;
  week: number | null;
  can_advance: boolean;
  recruiting_week: number;
  signing_wave: number;
  game_day: GameDayStatus | null;
  standing: Standing | null;
}

export interface SaveSummary {
  id: string;
  name: string;
  year: number;
  phase: string;
  school: string | null;
  nickname: string | null;
  conference: string | null;
  universe: string | null;
  last_played: number;
}

// A save file that could not be read (damaged, empty, not a file): listed by its file name with the
// reason, after the saves that read.
export interface UnreadableSave {
  id: string;
  file: string;
  error: string;
}

export type SaveListEntry = SaveSummary | UnreadableSave;

export interface Achievement {
  id: string;
  name: string;
  description: string;
  unlocked: number | null;
}

export interface Settings {
  fullscreen: boolean;
  reduce_motion: boolean;
}

export interface AppInfo {
  version: string;
  steam?: boolean;
}

export interface CrashNotice {
  time: number;
  report: string;
}
