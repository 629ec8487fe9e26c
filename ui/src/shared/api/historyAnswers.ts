// The answers of the history and records commands: season rows, the program ledger, a conference's
// years, the timeline, the records book's full tables and the development report.
import type { AwardEntry } from "./awardsAnswers";

export type Finish = "none" | "conference" | "regional" | "super" | "cws" | "finals" | "champion";

// One closed program-season (`program_history`, `season_review`).
export interface SeasonRow {
  program_id: number;
  school: string;
  conference: string;
  year: number;
  w: number;
  l: number;
  conf_w: number;
  conf_l: number;
  conf_rank: number;
  rpi_rank: number | null;
  class_rank: number | null;
  finish: Finish;
  prestige_before: number;
  prestige_after: number;
}

// A program in one closed year, as the conference history and the timeline name it.
export interface TeamLine {
  program_id: number;
  school: string;
  conference: string;
  w: number;
  l: number;
  conf_w: number;
  conf_l: number;
  rpi_rank: number | null;
  finish: Finish;
}

export interface LedgerEntry {
  program_id: number;
  school: string;
  conference: string;
  seasons: number;
  w: number;
  l: number;
  titles: number;
  finals: number;
  omaha: number;
  tourneys: number;
  conf_titles: number;
  conf_tourneys: number;
  best: Finish;
  best_year: number;
  last_title: number | null;
  prestige: number;
  prestige_start: number;
}

export interface ConferenceYear {
  year: number;
  regular: TeamLine | null;
  tournament: TeamLine | null;
  bids: number;
  deepest: TeamLine | null;
}

export interface TimelineStory {
  label: string;
  title: string;
  detail: string | null;
  program_id: number | null;
  player_id: number | null;
}

export interface TimelineYear {
  year: number;
  champion: TeamLine | null;
  runner_up: TeamLine | null;
  final_series: string | null;
  omaha: TeamLine[];
  rpi_top: TeamLine | null;
  preseason_top: TeamLine | null;
  awards: AwardEntry[];
  stories: TimelineStory[];
}

// A ranked row of the records book (`leaders`, `leaderboard`).
export interface RecordRow {
  rank: number;
  pa: number;
  outs: number;
  player_id: number;
  name: string;
  position: string;
  program_id: number;
  school: string;
  years: string;
  value: number;
}

export interface RecordTable {
  stat: string;
  title: string;
  format: "dec1" | "avg" | "pct" | "era" | "count" | "ip";
  rows: RecordRow[];
}

export interface RecordTables {
  batting: RecordTable[];
  pitching: RecordTable[];
}

export interface RatingChange {
  name: string;
  before: number;
  after: number;
}

export interface DevelopmentEntry {
  player_id: number;
  name: string;
  position: string;
  class: string;
  potential: string;
  ovr_before: number;
  ovr_after: number;
  expected: number;
  ratings: RatingChange[];
}
