// The answer of `season_preview`: the user's program as the preseason sees it.
import type { SeasonRow } from "./historyAnswers";

// The Monte-Carlo season of one program: mean records, the count of simulated seasons per win
// total (index = wins) and the share of seasons that reached each goal.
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
  label: string;
  value: number;
  national: number;
  conference: number;
  last: number | null;
}

export interface PreviewPlayer {
  id: number;
  name: string;
  position: string;
  class: string;
  ovr: number;
  line: string;
  war: number | null;
}

// A spot of the lineup card ("1" to "9") or of the staff ("Fri" … "Tue", "SU", "CL").
export interface PreviewSlot {
  slot: string;
  player: PreviewPlayer;
}

export interface Newcomer {
  id: number;
  name: string;
  position: string;
  ovr: number;
  stars: number | null;
  potential: string;
}

export interface Breakout {
  id: number;
  name: string;
  position: string;
  before: number;
  after: number;
}

export interface ConferenceOutlookRow {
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
  conference_table: ConferenceOutlookRow[];
  last: SeasonRow | null;
  last_poll_rank: number | null;
  schedule: PreviewSeries[];
  sos_rank: number;
  home_games: number;
  away_games: number;
  ranked_series: number;
  returning: number;
  newcomers: Newcomer[];
  departures: PreviewPlayer[];
  war_returning: number | null;
  lineup: PreviewSlot[];
  staff: PreviewSlot[];
  breakouts: Breakout[];
  outlook: string[];
}
