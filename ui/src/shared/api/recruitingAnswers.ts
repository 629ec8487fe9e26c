// The answers of the recruiting commands: the board, the recruit page, the staff panel, the pitch
// commands, the staff's week, signing, the class rankings and the hometown map.
import type { Colors } from "./programAnswers";

export interface PitchRange {
  min: number;
  max: number;
}

export interface PitchCard {
  cost: PitchRange;
  effect: PitchRange;
}

export interface PitchPlay {
  card: PitchCard;
  cost: number;
  effect: number;
}

// A pitch: its hand while open (null once closed), the cards played in order, and its result once
// closed (its gain when banked or exhausted, 0 when busted).
export interface PitchSessionView {
  recruit_id: number;
  coach_id: number;
  budget: number;
  remaining: number;
  gained: number;
  status: "open" | "banked" | "exhausted" | "busted";
  hand: [PitchCard, PitchCard, PitchCard] | null;
  plays: PitchPlay[];
  result: number | null;
}

// A shown range of a rating: the overall or one rating as the user's scouting sees it.
export interface RatingRange {
  lo: number;
  hi: number;
}

// A school in a recruit's signing line: its colours and its open roster spots.
export interface PlaceProgram {
  school: string;
  colors: Colors;
  open: number;
}

// The user's place in a recruit's signing line: 1 leads; `out` schools ahead passed or filled up;
// the first three open schools ahead; the next open school behind.
export interface PlaceEntry {
  place: number;
  out: number;
  ahead: PlaceProgram[];
  next: PlaceProgram | null;
}

// One row of the recruiting board (`recruits`), as the user's program sees the recruit.
export interface RecruitRow {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  hometown: string;
  home_state: string;
  stars: number;
  ovr: RatingRange | null;
  potential: string | null;
  scouted: boolean;
  interest: number;
  rank: number;
  pitched_this_week: boolean;
  pitches: number;
  gained: number;
  busts: number;
  favorite: boolean;
  signed_with: string | null;
  leading: boolean;
  line: PlaceEntry | null;
  national_rank: number;
  position_rank: number;
  miles: number;
  depth: number;
  need: number;
  rival: string | null;
  margin: number;
  gap: number;
}

// A school's interest parts for one recruit; `total` is the sum of the six others.
export interface InterestParts {
  prestige: number;
  location: number;
  playing_time: number;
  fit: number;
  facilities: number;
  pitches: number;
  total: number;
}

export interface SuitorEntry {
  program_id: number;
  school: string;
  rank: number;
  parts: InterestParts;
}

export interface PitchLogEntry {
  week: number;
  coach: string;
  gain: number;
  busted: boolean;
}

// The recruit page (`recruit`): ratings are null until the user's program scouted him.
export interface RecruitDetail {
  recruit: RecruitRow;
  bats: string;
  throws: string;
  ratings: RatingRange[] | null;
  top: SuitorEntry[];
  mine: SuitorEntry | null;
  pitches: PitchLogEntry[];
}

export interface StaffPitchRow {
  coach_id: number;
  name: string;
  role: "head" | "assistant";
  recruiting: number;
  used: number;
  max: number;
}

export interface ClassStanding {
  rank: number;
  points: number;
}

// The staff panel of the recruiting screen (`recruiting_state`).
export interface RecruitingState {
  week: number;
  wave: number;
  coaches: StaffPitchRow[];
  scouts_used: number;
  scouts_max: number;
  coverage: number;
  open_slots: number;
  recommended_signings: number[];
  signed: number;
  on_board: number;
  class: ClassStanding | null;
}

// The staff's automatic week (`auto_recruit_week`): what it scouted and pitched, in order.
export interface AutoScouted {
  recruit_id: number;
  name: string;
  position: string;
  stars: number;
}

export interface AutoPitch extends AutoScouted {
  coach: string;
  gain: number;
  before: number;
  after: number;
}

export interface AutoWeekReport {
  scouted: AutoScouted[];
  pitches: AutoPitch[];
}

// One commitment of a signing report.
export interface SigningEntry {
  recruit_id: number;
  name: string;
  position: string;
  stars: number;
  national_rank: number | null;
  school: string;
  colors: Colors;
  wave: number;
  passed: boolean;
}

export interface BoardMove {
  recruit_id: number;
  name: string;
  position: string;
  stars: number;
  before: PlaceEntry;
  after: PlaceEntry;
}

// What the signing waves of one `sign_recruits` did.
export interface SigningReport {
  first_wave: number;
  last_wave: number;
  signed: SigningEntry[];
  lost: SigningEntry[];
  moves: BoardMove[];
  national: SigningEntry[];
  national_count: number;
  class_before: ClassStanding;
  class_after: ClassStanding;
  done: boolean;
}

// One program's signing class (`class_rankings`), in rank order.
export interface ClassRankingRow {
  program_id: number;
  school: string;
  conference: string;
  rank: number;
  points: number;
  signees: number;
  five: number;
  four: number;
  three: number;
  two: number;
  one: number;
  avg_stars: number;
  best: string | null;
  best_id: number | null;
}

// Where a program's players come from (`hometown_map`).
export interface Campus {
  city: string;
  state: string;
  lat: number;
  lon: number;
}

export interface HometownPlayer {
  id: number;
  first_name: string;
  last_name: string;
  position: string;
  hometown: string;
  home_state: string;
  lat: number;
  lon: number;
  miles: number;
  first_year: number | null;
  last_year: number | null;
  current: boolean;
}

export interface HometownMap {
  campus: Campus;
  players: HometownPlayer[];
}
