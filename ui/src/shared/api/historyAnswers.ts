// The answers of the history and records commands: the league's seasons program by program and
// conference by conference, the timeline of champions, the all-time ledger, and the leaders.
import type { AwardEntry } from "./awardsAnswers";

export type Finish = "none" | "conference" | "regional" | "super" | "cws" | "finals" | "champion";

// A program's season as a line of another list (`history_timeline`, `conference_history`).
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

// One closed season of one program (`program_history`, `season_review`).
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

// One program's all-time line (`program_ledger`).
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

// One season of a conference (`conference_history`).
export interface ConferenceYear {
  year: number;
  regular: TeamLine | null;
  tournament: TeamLine | null;
  bids: number;
  deepest: TeamLine | null;
}

export interface TimelineStory {
  program_id: number | null;
  player_id: number | null;
  title: string;
  detail: string | null;
  label: string;
}

// One finished season of the timeline (`history_timeline`).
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

export interface BoardRow {
  rank: number;
  player_id: number;
  name: string;
  program_id: number;
  school: string;
  position: string;
  years: string;
  value: number;
  pa: number;
  outs: number;
}

// One category's ranking (a board of `leaders`, or the one board of `leaderboard`).
export interface Board {
  stat: string;
  title: string;
  format: "avg" | "pct" | "era" | "dec1" | "ip" | "none" | string;
  rows: BoardRow[];
}

export interface LeaderBoards {
  batting: Board[];
  pitching: Board[];
}
