// The answers of the pitch commands (`pitch_start`, `pitch_play`, `pitch_auto`), the staff's week
// (`auto_recruit_week`) and the signing waves (`sign_recruits`).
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

export interface PlaceProgram {
  school: string;
  colors: Colors;
  open: number;
}

// A program's place on a recruit's suitor list: 1 leads.
export interface PlaceEntry {
  place: number;
  out: number;
  ahead: PlaceProgram[];
  next: PlaceProgram | null;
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
