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

export interface CoachingCareer {
  coach: { points: number };
}

export interface Goal {
  kind: "omaha" | "super" | "tournament" | "rpi" | string;
  rpi: number;
}

export interface Mandate {
  goal: Goal;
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
  conference: string | null;
  primary_color: string | null;
  secondary_color: string | null;
}
