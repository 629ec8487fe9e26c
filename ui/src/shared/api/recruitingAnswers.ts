// The answers of the pitch commands (`pitch_start`, `pitch_play`, `pitch_auto`).
import type { Colors } from "./programAnswers";
import type { GameState } from "./saveAnswers";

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

// The answers of the recruiting reads (`recruits`, `recruit`, `recruiting_state`, `class_rankings`,
// `hometown_map`).

// A shown range of whole points, never an exact rating.
export interface RatingRange {
  lo: number;
  hi: number;
}

export interface PlaceProgram {
  school: string;
  colors: { primary: string; secondary: string };
  open: number;
}

// The user's place on a recruit's suitor list in the signing week.
export interface PlaceEntry {
  place: number;
  out: number;
  ahead: PlaceProgram[];
  next: PlaceProgram | null;
}

// One row of the recruiting board, as the user's program sees the recruit.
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

export interface SuitorEntry {
  program_id: number;
  school: string;
  rank: number;
  parts: {
    prestige: number;
    location: number;
    playing_time: number;
    fit: number;
    facilities: number;
    pitches: number;
    total: number;
  };
}

export interface PitchLogEntry {
  week: number;
  coach: string;
  gain: number;
  busted: boolean;
}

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
  class: { rank: number; points: number } | null;
}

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
  campus: { city: string; state: string; lat: number; lon: number };
  players: HometownPlayer[];
}

// A recruit as the staff's week and the signing report name him.
export interface RecruitMention {
  recruit_id: number;
  name: string;
  position: string;
  stars: number;
}

// A staff pitch: the coach's name, the gain, and the program's suitor rank before and after it.
export interface StaffPitch extends RecruitMention {
  coach: string;
  gain: number;
  before: number;
  after: number;
}

export interface StaffWeek {
  scouted: RecruitMention[];
  pitches: StaffPitch[];
}

// One commitment of the report's waves; `passed` only in `lost`, when the user's program led him and let him go.
export interface SigningEntry extends RecruitMention {
  national_rank: number | null;
  school: string;
  colors: Colors;
  wave: number;
  passed: boolean;
}

export interface BoardMove extends RecruitMention {
  before: PlaceEntry;
  after: PlaceEntry;
}

export interface ClassStanding {
  rank: number;
  points: number;
}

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

export interface SigningAnswer {
  game: GameState;
  report: SigningReport;
}
