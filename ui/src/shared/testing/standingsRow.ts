// A whole standings row for tests: no games, no ranks and no marks, but for what a test gives.
import type { StandingsRow } from "../api/standingsAnswers";

export function standingsRow(row: Partial<StandingsRow> & Pick<StandingsRow, "program_id" | "school">): StandingsRow {
  return {
    conf_w: 0,
    conf_l: 0,
    w: 0,
    l: 0,
    rpi_rank: null,
    rpi_prior: null,
    runs_for: 0,
    runs_against: 0,
    hits: 0,
    home_runs: 0,
    stolen_bases: 0,
    conf_rem: 0,
    last10: [0, 0],
    streak: 0,
    berth: null,
    ...row,
  };
}
