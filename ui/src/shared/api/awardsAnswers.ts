// The answers of the award and Mount Rushmore commands: award entries, the ceremony, the face cards
// of a mountain, its carvings and the year's carvings on the user's mountains.
import type { Colors } from "./programAnswers";

export type AwardKind = "player_of_year" | "pitcher_of_year" | "freshman_of_year" | "all_american" | "all_conference" | "gold_glove" | "silver_slugger";

// One award or finalist (`awards`, `program_honors`, and the ceremony's lists).
export interface AwardEntry {
  year: number;
  kind: AwardKind;
  conference_id: number | null;
  conference: string | null;
  team: number;
  slot: string | null;
  player_id: number;
  name: string;
  position: string;
  class: string;
  program_id: number;
  school: string;
  nickname: string;
  colors: Colors;
  line: string;
  face_key: string;
  extra_stats: [string, string][];
}

// One coach of the year result; rank 1 wins.
export interface CoachAwardEntry {
  year: number;
  conference_id: number | null;
  rank: number;
  coach_id: number;
  name: string;
  program_id: number;
  school: string;
  nickname: string;
  colors: Colors;
  w: number;
  l: number;
  rpi_rank: number | null;
  finish: string;
  poll_rank: number | null;
}

export interface AwardCeremony {
  coach_finalists: CoachAwardEntry[];
  conference_id: number;
  conference: string;
  finalists: AwardEntry[];
  awards: AwardEntry[];
}

export interface FaceHonor {
  kind: AwardKind;
  national: boolean;
  count: number;
}

// One player's card on one mountain.
export interface RushmoreFace {
  player_id: number;
  name: string;
  position: string;
  program_id: number;
  school: string;
  colors: Colors;
  face_key: string;
  first: number;
  last: number;
  seasons: number;
  war: number;
  score: number;
  qualified: boolean;
  honors: FaceHonor[];
  titles: number;
  omaha: number;
  best_finish: string;
  best_year: number | null;
  carved: number | null;
  picked_by: string | null;
}

export interface RushmoreEvent {
  year: number;
  player_id: number;
  name: string;
  school: string;
  replaced_id: number | null;
  replaced: string | null;
  picked_by: string | null;
}

export interface RushmoreView {
  faces: RushmoreFace[];
  next: RushmoreFace[];
  events: RushmoreEvent[];
  editable: boolean;
  seasons: number;
}

export interface RushmoreCarving {
  scope: "national" | "conference" | "program";
  scope_id: number;
  title: string;
  rank: number | null;
  face: RushmoreFace;
  replaced_id: number | null;
  replaced: string | null;
}
