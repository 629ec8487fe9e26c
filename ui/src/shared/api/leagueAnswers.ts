// The answers of the league rules, universe and conference list commands.
import type { Naming } from "./saveAnswers";

export type ConferenceTournaments = "standard" | "four_team" | "none";

export interface Rules {
  field: number;
  automatic_bids: boolean;
  conference_tournaments: ConferenceTournaments;
  hosting_standards: boolean;
  conference_weekends: number;
  midweek_games: boolean;
  coach_firing: boolean;
}

export interface UniverseRow {
  id: string;
  name: string;
  builtin: boolean;
  programs: number;
  conferences: number;
  error: string | null;
}

export interface UniverseConference {
  abbrev: string;
  name: string;
}

export interface UniverseProgram {
  school: string;
  nickname: string;
  city: string;
  state: string;
  lat: number;
  lon: number;
  prestige: number;
  primary: string;
  secondary: string;
  conference: string;
}

export interface Universe {
  name: string;
  naming: Naming;
  conferences: UniverseConference[];
  programs: UniverseProgram[];
}

// One file of a universe the user imports.
export interface ImportFile {
  name: string;
  text: string;
}

export interface ConferenceRef {
  id: number;
  abbrev: string;
  name?: string;
}

// The league directory (`records_meta`): the finished seasons and award years, newest first, and
// every conference and program.
export interface RecordsMeta {
  years: number[];
  award_years: number[];
  conferences: ConferenceRef[];
  programs: { id: number; school: string }[];
}

// One conference of `conference_summary`: its rank, members, season and payout now and a year ago.
export interface ConferenceSummaryRow {
  conference_id: number;
  conference: string;
  name: string;
  rank: number | null;
  rank_before: number | null;
  members: number;
  members_before: number;
  bids: number;
  omaha: number;
  best_finish: string;
  prestige: number | null;
  prestige_before: number | null;
  payout: number | null;
  payout_before: number | null;
}

// `conference_revenue_review` of a program: its conference's share now, and the conference money
// of its books last year.
export interface RevenueReview {
  conference_id: number;
  conference: string;
  name: string;
  members: number;
  average_prestige: number;
  starting_average_prestige: number | null;
  projected_payout: number;
  previous_payout: number | null;
}

// The league of the open save (`league`, and the answer of `set_league_rules` and `realign`).
export interface LeagueMember {
  program_id: number;
  school: string;
  nickname: string;
  prestige: number;
  primary: string;
  secondary: string;
}

export interface LeagueConference {
  id: number;
  abbrev: string;
  name: string;
  members: LeagueMember[];
}

export interface League {
  universe: string | null;
  rules: Rules;
  editable: boolean;
  conferences: LeagueConference[];
}

// One conference of a new alignment: an existing one by id, or a new one without.
export interface ConferenceEdit {
  id?: number | null;
  abbrev: string;
  name: string;
  members: number[];
}
