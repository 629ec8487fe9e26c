// The answers of the pitch commands (`pitch_start`, `pitch_play`, `pitch_auto`).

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
