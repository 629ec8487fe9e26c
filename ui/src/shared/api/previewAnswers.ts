// The answer of `season_preview`: the user's program ahead of the season.
import type { SeasonRow } from "./historyAnswers";

// One program's season played out a thousand times: expected record and place, the spread of its
// win total (entry k: the share of seasons with k wins) and its chances of each title and round.
export interface SeasonProjection {
  wins: number;
  losses: number;
  conf_wins: number;
  conf_losses: number;
  conf_place: number;
  win_counts: number[];
  conf_title: number;
  conf_tournament: number;
  field: number;
  national_seed: number;
  super_regional: number;
  cws: number;
  champion: number;
}

export interface PreviewUnit {
  label: "Lineup" | "Defense" | "Rotation" | "Bullpen";
  value: number;
  national: number;
  conference: number;
  last: number | null;
}

export interface ConferenceTableRow {
  program_id: number;
  school: string;
  poll_rank: number | null;
  power: number;
  wins: number;
  losses: number;
  conf_wins: number;
  conf_losses: number;
  conf_title: number;
  field: number;
}

// One series of the regular season: its games' weekdays, the opponent and the user's chances.
export interface PreviewSeries {
  week: number;
  days: string[];
  opponent_id: number;
  opponent: string;
  home: boolean;
  conference: boolean;
  poll_rank: number | null;
  power: number;
  win_prob: number;
  expected_wins: number;
  record: [number, number] | null;
}

export interface PreviewPlayerRow {
  id: number;
  name: string;
  position: string;
  class: string;
  ovr: number;
  line: string;
  war: number | null;
}

export interface NewcomerRow {
  id: number;
  name: string;
  position: string;
  ovr: number;
  stars: number | null;
  potential: string;
}

export interface BreakoutRow {
  id: number;
  name: string;
  position: string;
  before: number;
  after: number;
}

// A batting-order spot ("1" to "9") or a staff role ("Fri", "Sat", "Sun", "Tue", "SU", "CL").
export interface SlotEntry {
  slot: string;
  player: PreviewPlayerRow;
}

export interface SeasonPreview {
  year: number;
  school: string;
  conference: string;
  poll_rank: number | null;
  conf_poll_rank: number;
  conf_size: number;
  power: number;
  power_rank: number;
  units: PreviewUnit[];
  projection: SeasonProjection;
  conference_table: ConferenceTableRow[];
  last: SeasonRow | null;
  last_poll_rank: number | null;
  schedule: PreviewSeries[];
  sos_rank: number;
  home_games: number;
  away_games: number;
  ranked_series: number;
  returning: number;
  newcomers: NewcomerRow[];
  departures: PreviewPlayerRow[];
  war_returning: number | null;
  lineup: SlotEntry[];
  staff: SlotEntry[];
  breakouts: BreakoutRow[];
  outlook: string[];
}
