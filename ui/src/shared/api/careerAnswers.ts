// The answers of the coaching career commands: the coach's points and their effects, his career,
// the athletic director's mandate and the pennants of every save.

// A head coach's three ratings and his unplaced points (`spend_coach_points` answers it).
export interface CoachRecord {
  recruiting: number;
  scouting: number;
  development: number;
  points: number;
}

export interface CoachEffects {
  pitches: number;
  budget: number;
  scouts: number;
  picks: number;
  next: [number | null, number | null, number | null];
}

export type Verdict = "exceeded" | "met" | "fell_short" | "failed";
export type Departure = "fired" | "retired" | "left";

// One graded season of the coach's career.
export interface CareerSeason {
  year: number;
  program_id: number;
  school: string;
  w: number;
  l: number;
  finish: string;
  rpi: number | null;
  expectation: number;
  score: number;
  grade: number;
  verdict: Verdict;
  security: number;
  fired: boolean;
}

// One stint at one program; `last` and `ended` are null for the current job.
export interface CareerStop {
  program_id: number;
  school: string;
  first: number;
  last: number | null;
  w: number;
  l: number;
  titles: number;
  omaha: number;
  tournaments: number;
  prestige_start: number;
  prestige_end: number;
  ended: Departure | null;
}

export interface TurnedDownOffer {
  year: number;
  program_id: number;
  school: string;
  prestige: number;
}

export interface CoachingCareer {
  name: string;
  seasons: CareerSeason[];
  stops: CareerStop[];
  turned_down: TurnedDownOffer[];
  reputation: number;
  firing: boolean;
  coach: CoachRecord;
}

export interface JobOffer {
  program_id: number;
  school: string;
  nickname: string;
  conference: string;
  prestige: number;
  team_ovr: number;
  w: number;
  l: number;
  finish: string;
  opened: Departure;
  status: "open" | "accepted" | "declined";
}

export interface CarouselEntry {
  program_id: number;
  school: string;
  prestige: number;
  coach: string;
  seasons: number;
  departure: Departure;
  yours: boolean;
}

// The athletic director's evaluation of the user's season, at Season Review.
export interface EvaluationView {
  year: number;
  school: string;
  expectation: number;
  score: number;
  goal: Goal;
  rpi: number | null;
  finish: string;
  w: number;
  l: number;
  class_rank: number | null;
  expected_class_rank: number | null;
  recruiting: number | null;
  grade: number;
  verdict: Verdict;
  grades: number[];
  security_before: number;
  security: number;
  status: string;
  seasons: number;
  fired: boolean;
  firing: boolean;
  moved_to: string | null;
  offers: JobOffer[];
  carousel: CarouselEntry[];
  points: number;
  coach: CoachRecord;
}

export interface Goal {
  kind: "omaha" | "super" | "tournament" | "rpi" | string;
  rpi: number;
}

export interface Mandate {
  goal: Goal;
  expectation: number;
  rpi?: number | null;
  pace?: "ahead" | "on_track" | "behind" | null;
  status: "secure" | "stable" | "hot_seat" | "danger" | string;
  security: number;
  firing: boolean;
  grace: number;
  seasons: number;
}

export interface Pennant {
  kind: "national" | "cws" | "tournament" | "conference" | string;
  series_name: string | null;
  year: number;
  school: string | null;
  nickname?: string | null;
  conference: string | null;
  primary_color: string | null;
  secondary_color: string | null;
}
