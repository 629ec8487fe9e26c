// The answers of the results commands: the national scoreboard and the box score.
import type { BattingCounts, PitchingCounts } from "./statsAnswers";

// One game of a week's national scoreboard (`national_games`); runs, hits and errors are null
// until it is played.
export interface NationalGame {
  id: number;
  day: number;
  week: number;
  weekday: string;
  home_id: number;
  home: string;
  away_id: number;
  away: string;
  home_runs: number | null;
  away_runs: number | null;
  home_hits: number | null;
  away_hits: number | null;
  home_errors: number | null;
  away_errors: number | null;
  conference: boolean;
}

// A pitcher's decision in a game.
export type Decision = "W" | "L" | "S" | null;

// A hitter's line in one game, without his name (the live game's lines carry none).
export interface GameBattingCounts extends BattingCounts {
  player_id: number;
  position: string;
  // Null for a starter, else how he came in ("pinch_hitter", "pinch_runner", ...).
  entered: string | null;
}

// A pitcher's line in one game, without his name.
export interface GamePitchingCounts extends PitchingCounts {
  player_id: number;
  r: number;
  pitches: number;
  decision: Decision;
}

export interface BoxBatter extends GameBattingCounts {
  name: string;
}

export interface BoxPitcher extends GamePitchingCounts {
  name: string;
}

// One side of a line score: its runs by inning and its totals.
export interface LineTeam {
  program_id: number;
  school: string;
  runs: number;
  hits: number;
  errors: number;
  innings: number[];
}

export interface BoxTeam extends LineTeam {
  nickname: string;
  batting: BoxBatter[];
  pitching: BoxPitcher[];
}

// `box_score`: the away team first, the home team second.
export interface BoxScore {
  id: number;
  year: number;
  week: number;
  weekday: string;
  stage: string;
  teams: [BoxTeam, BoxTeam];
}
