// The answers of `schedule` and of the non-conference swap commands.

// One game of a program's schedule; the runs are null until it is played.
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

// A program as the swap view shows it: its poll rank and power are null when it has no
// preseason ranking.
export interface SwapCandidate {
  program_id: number;
  school: string;
  conference: string;
  rank: number | null;
  power: number | null;
  miles: number;
}

// One series of the user's regular season: a midweek game or a weekend series.
export interface SlateRow {
  game_id: number;
  week: number;
  midweek: boolean;
  home: boolean;
  conference: boolean;
  games: number;
  opponent: SwapCandidate;
}

// A program that could take the present opponent's place, with the school it plays that week.
export interface SwapOption extends SwapCandidate {
  opponent_id: number;
  opponent: string;
}

export interface SwapOptions {
  week: number;
  midweek: boolean;
  home: boolean;
  current: SwapCandidate;
  options: SwapOption[];
}
