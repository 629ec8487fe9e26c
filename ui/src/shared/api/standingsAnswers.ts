// The answers the Standings screen reads beyond the shared standings row.
import type { StandingsConference, StandingsRow } from "./answers";

export type Berth = "clinched" | "alive" | "out";

export interface StandingsLine extends StandingsRow {
  rpi_prior: number | null;
  runs_for: number;
  runs_against: number;
  conf_rem: number;
  last10: [number, number];
  streak: number;
  berth: Berth | null;
}

export interface StandingsTable extends Omit<StandingsConference, "rows"> {
  rows: StandingsLine[];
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
