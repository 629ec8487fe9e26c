// The brackets answer the Postseason screen reads.
export type Stage = "conference" | "regional" | "super" | "cws" | "final";
export type BracketFormat = "single" | "double_elim" | "series";

export interface BracketTeam {
  seed: number;
  program_id: number;
  school: string;
  w: number;
  l: number;
}

export interface BracketGame {
  id: number;
  slot: number;
  day: number;
  home_id: number;
  away_id: number;
  home_runs: number | null;
  away_runs: number | null;
}

export interface Bracket {
  id: number;
  stage: Stage | string;
  number: number;
  name: string;
  format: BracketFormat | string;
  champion_id: number | null;
  teams: BracketTeam[];
  games: BracketGame[];
}
