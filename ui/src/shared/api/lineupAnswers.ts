// The lineup view the lineup commands answer, and the card the screen edits.
import type { BattingRow, FieldingRow, PitchingRow } from "./statsAnswers";

// A hitter in the batting order at his position.
export interface Slot {
  player_id: number;
  position: string;
}

// A pitcher's readiness today: how rested he is, his recent work and when he can pitch again.
export interface Readiness {
  percent: number;
  pitches_7_days: number;
  consecutive_days: number;
  pitched_today: boolean;
  start_available: boolean;
  relief_available: boolean;
  start_ready_in: number;
  relief_ready_in: number;
}

export interface Depth {
  position: string;
  backup: number | null;
  rest_below: number;
}

export interface Card {
  order: Slot[];
  rotation: number[];
  closer: number | null;
  setup: number | null;
  depth: Depth[];
}

// A hitter's fielding line at one position (the season's fielding row without his id and name).
export type FieldingLine = FieldingRow;

export interface HitterEntry {
  player_id: number;
  name: string;
  listed: string;
  bats: string;
  // OVR at C, 1B, 2B, SS, 3B, LF, CF, RF, DH.
  ovr_at: number[];
  // contact, power, eye, speed.
  batting: number[];
  // c_glove, if_glove, of_glove, arm.
  fielding: number[];
  stats: BattingRow | null;
  fielding_stats: FieldingLine[];
  condition: number;
}

export interface PitcherEntry {
  player_id: number;
  name: string;
  listed: string;
  sp: number;
  rp: number;
  stamina: number;
  // stamina, fastball, offspeed, control, iq.
  pitching: number[];
  stats: PitchingRow | null;
  readiness: Readiness;
  start_limit: number;
  relief_limit: number;
}

export interface Sit {
  player_id: number;
  replaced_by: number;
  position: string;
}

export interface LineupView {
  custom: boolean;
  card: Card;
  auto: Card;
  hitters: HitterEntry[];
  pitchers: PitcherEntry[];
  readiness_day: number;
  next_game_day: number | null;
  sits: Sit[];
  // Per position C … DH, the starter's expected starts per 4-game week for rest lines 0 to 100.
  weekly_starts: (number | null)[][];
}
