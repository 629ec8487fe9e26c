// The answers of the results commands the scoreboard and the box score read.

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

export interface BoxBatter {
  player_id: number;
  name: string;
  position: string;
  ab: number;
  r: number;
  h: number;
  rbi: number;
  bb: number;
  so: number;
  doubles: number;
  triples: number;
  hr: number;
  sb: number;
  // Null for a starter, else how he came in ("pinch_hitter", "pinch_runner", ...).
  entered: string | null;
}

export interface BoxPitcher {
  player_id: number;
  name: string;
  outs: number;
  h: number;
  r: number;
  er: number;
  bb: number;
  so: number;
  hr: number;
  pitches: number;
  decision: "W" | "L" | "S" | null;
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
