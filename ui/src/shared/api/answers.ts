// The shapes of the command results the interface reads. Fields the interface does not read are
// left out; screens that read more extend these.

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

export interface Colors {
  primary: string;
  secondary: string;
}

export interface ProgramListEntry {
  id: number;
  school: string;
  nickname: string;
  conference: string;
  city: string;
  state: string;
  prestige: number;
  team_ovr: number;
  colors: Colors;
}

export interface StandingsRow {
  program_id: number;
  school: string;
  conf_w: number;
  conf_l: number;
  w: number;
  l: number;
  rpi_rank: number | null;
}

export interface StandingsConference {
  conference_id: number;
  name: string;
  abbrev: string;
  berths: number;
  rows: StandingsRow[];
}

export interface ScheduleGame {
  id: number;
  day: number;
  week: number;
  weekday: string;
  stage: string;
  home: boolean;
  conference: boolean;
  opponent_id: number;
  opponent: string;
  runs_for: number | null;
  runs_against: number | null;
  managed: boolean;
}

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

export interface TrainingSummary {
  used: number;
  max: number;
}

export interface CoachingCareer {
  coach: { points: number };
}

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

// A row of the preseason position board.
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

export interface ConferenceRef {
  id: number;
  abbrev: string;
  name?: string;
}

export interface RecordsMeta {
  conferences: ConferenceRef[];
}

export type ConferenceTournaments = "standard" | "four_team" | "none";

export interface Rules {
  field: number;
  automatic_bids: boolean;
  conference_tournaments: ConferenceTournaments;
  hosting_standards: boolean;
  conference_weekends: number;
  midweek_games: boolean;
  coach_firing: boolean;
}

export interface UniverseRow {
  id: string;
  name: string;
  builtin: boolean;
  programs: number;
  conferences: number;
  error: string | null;
}

export interface UniverseConference {
  abbrev: string;
  name: string;
}

export interface UniverseProgram {
  school: string;
  nickname: string;
  city: string;
  state: string;
  lat: number;
  lon: number;
  prestige: number;
  primary: string;
  secondary: string;
  conference: string;
}

export interface Universe {
  name: string;
  naming: Naming;
  conferences: UniverseConference[];
  programs: UniverseProgram[];
}

export interface ImportFile {
  name: string;
  text: string;
}

export interface Pennant {
  kind: "national" | "cws" | "tournament" | "conference" | string;
  series_name: string | null;
  year: number;
  school: string | null;
  conference: string | null;
  primary_color: string | null;
  secondary_color: string | null;
}

export interface CrashNotice {
  time: number;
  report: string;
}

export interface PreviewPlayer {
  id: number;
  position: string;
  first_name: string;
  last_name: string;
  class: string;
  ovr: number;
}

export interface PreviewAssistant {
  id: number;
  name: string;
  recruiting: number;
  scouting: number;
  development: number;
}

export interface ProgramPreview {
  reserves: number;
  boosters: number;
  booster_capacity: number;
  facilities: { label: string; level: number }[];
  best: PreviewPlayer[];
  assistants: PreviewAssistant[];
}

export interface CoachRecord {
  recruiting: number;
  scouting: number;
  development: number;
  points: number;
}

export interface CoachEffects {
  pitches: number;
  budget: number;
  scouts: number;
  picks: number;
  next: [number | null, number | null, number | null];
}
