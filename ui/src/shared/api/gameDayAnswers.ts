// The Game Day answer of `game_day`, `start_game`, `game_action` and `game_sim`: the same shape
// before and after the first pitch.
import type { Readiness, Slot } from "./lineupAnswers";
import type { GameBattingCounts, GamePitchingCounts } from "./resultsAnswers";
import type { BattingRow, PitchingRow } from "./statsAnswers";

// A runner's move on a play. From: 0 the batter's box, 1 to 3 a base. To: 0 out, 1 to 3 a base,
// 4 home (scored).
export interface Move {
  player: number;
  from: number;
  to: number;
}

export interface Play {
  event: string;
  batter: number; // the runner on a steal
  pitcher: number;
  runs: number;
  zone: number | string | null; // the fielder the ball went to: 0 C .. 7 RF
  pitches: number;
  top: boolean;
  inning: number;
  outs: number; // before the play
  bases: number;
  moves: readonly Move[];
}

// The user's pick for today: his batting order and his starter, each null for the staff's.
export interface GamePick {
  order: Slot[] | null;
  starter: number | null;
}

export interface Odds {
  reach: number;
  k: number;
  hr: number;
}

export interface PlayerOdds {
  id: number;
  odds: Odds;
}

export interface GamePlayer {
  name: string;
  last: string;
  listed: string;
  // Bats for a hitter, throws for a pitcher.
  hand: string;
  // Eight hitter ratings or five pitcher ratings.
  ratings: number[];
  // C .. DH for a hitter; as a starter, then in relief, for a pitcher.
  ovr: number[];
  condition: number | null;
  readiness: Readiness | null;
  limit: number | null;
  // His season's lines so far.
  batting: BattingRow | null;
  pitching: PitchingRow | null;
}

export interface ViewTeam {
  program_id: number;
  school: string;
  nickname: string;
  w: number;
  l: number;
}

export type SubKind = "pitcher" | "pinch_hitter" | "pinch_runner" | "defense" | "switch";

export interface Substitution {
  at: number;
  inning: number;
  top: boolean;
  team: number;
  kind: SubKind | string;
  player_in: number;
  player_out: number;
  position: string | null;
}

// Today's line of a hitter: the box score's line with the rest of his counts and his fielding.
export interface GameBattingLine extends GameBattingCounts {
  pa: number;
  hbp: number;
  cs: number;
  sf: number;
  sh: number;
  fo: number;
  po: number;
  a: number;
  e: number;
  oaa: number;
  fld: number;
}

// Today's line of a pitcher: the box score's line with whether he started, the batters he faced and
// the batters he hit.
export interface GamePitchingLine extends GamePitchingCounts {
  started: boolean;
  bf: number;
  hbp: number;
}

export interface LivePitcher {
  id: number;
  pitches: number;
  limit: number;
  fatigue: number;
}

export interface LiveTeam {
  lineup: { id: number; position: string }[];
  up: number;
  pitcher: LivePitcher;
  bench: number[];
  bullpen: number[];
  runs: number;
  hits: number;
  errors: number;
  innings: number[];
  batting: GameBattingLine[];
  pitching: GamePitchingLine[];
}

export type Call = "normal" | "bunt" | "steal" | "walk";

export type Action =
  | { kind: "call"; call: Call }
  | { kind: "staff" }
  | { kind: "pitcher"; id: number }
  | { kind: "pinch_hit"; id: number }
  | { kind: "pinch_run"; base: number; id: number }
  | { kind: "defense"; id: number; out: number }
  | { kind: "switch"; a: number; b: number };

export interface LiveState {
  inning: number;
  top: boolean;
  outs: number;
  over: boolean;
  bases: (number | null)[];
  teams: [LiveTeam, LiveTeam];
  plays: Play[];
  subs: Substitution[];
  calls: Call[];
  advice: Action | null;
  odds: Odds | null;
  bench_odds: PlayerOdds[];
  pen_odds: PlayerOdds[];
}

export interface GameDayView {
  game_id: number;
  started: boolean;
  stage: string;
  week: number;
  weekday: string;
  user_side: 0 | 1;
  teams: [ViewTeam, ViewTeam];
  players: Record<string, GamePlayer>;
  state: LiveState;
  starters: number[];
  card: Slot[];
  start_odds: PlayerOdds[];
  bat_odds: PlayerOdds[];
}
