// The answers of `standings` and `standings_odds`.

export type Berth = "clinched" | "alive" | "out";

// A program's line in its conference table, with the team totals the RPI tables show.
export interface StandingsRow {
  program_id: number;
  school: string;
  conf_w: number;
  conf_l: number;
  w: number;
  l: number;
  rpi_rank: number | null;
  rpi_prior: number | null;
  runs_for: number;
  runs_against: number;
  hits: number;
  home_runs: number;
  stolen_bases: number;
  conf_rem: number;
  last10: [number, number];
  streak: number;
  berth: Berth | null;
}

export interface StandingsConference {
  conference_id: number;
  name: string;
  abbrev: string;
  berths: number;
  rows: StandingsRow[];
}

export interface OddsLine {
  conf_title: number;
  field: number;
  cws: number;
}

export interface OddsRow {
  program_id: number;
  now: OddsLine;
  opening?: OddsLine | null;
}
