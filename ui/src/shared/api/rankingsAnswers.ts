// The answers the Rankings screen reads beyond the shared standings row.
import type { StandingsConference, StandingsRow } from "./answers";

// A standings row with the team totals the RPI tables show.
export interface RankedRow extends StandingsRow {
  runs_for: number;
  runs_against: number;
  hits: number;
  home_runs: number;
  stolen_bases: number;
}

export interface RankedConference extends Omit<StandingsConference, "rows"> {
  rows: RankedRow[];
}

export interface LastSeason {
  w: number;
  l: number;
  rpi_rank: number | null;
  finish: string;
}

// A program of the frozen preseason poll; units are lineup, defense, rotation and bullpen.
export interface PollRow {
  rank: number;
  program_id: number;
  school: string;
  conference: string;
  power: number;
  units: [number, number, number, number];
  last: LastSeason | null;
}
