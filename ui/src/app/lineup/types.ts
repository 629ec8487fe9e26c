// The lineup view the lineup commands answer, and the card the screen edits.

export interface Slot {
  player_id: number;
  position: string;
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

export interface BattingLine {
  g: number;
  pa: number;
  ab: number;
  r: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  rbi: number;
  bb: number;
  so: number;
  hbp: number;
  sb: number;
  cs: number;
  sf: number;
}

export interface PitchingLine {
  g: number;
  gs: number;
  w: number;
  l: number;
  sv: number;
  outs: number;
  h: number;
  r: number;
  er: number;
  bb: number;
  so: number;
}

export interface FieldingLine {
  position: string;
  g: number;
  outs: number;
  po: number;
  a: number;
  e: number;
  oaa: number;
  fld: number;
}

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
  stats: BattingLine | null;
  fielding_stats: FieldingLine[];
  condition: number;
}

export interface Readiness {
  percent: number;
  pitches_7_days: number;
  start_available: boolean;
  relief_available: boolean;
  start_ready_in: number;
  relief_ready_in: number;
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
  stats: PitchingLine | null;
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
