// The coach points panel: placing earned points on the three head-coach ratings and the line that
// says what each rating gives now and after the pending points.
import type { CoachEffects, CoachRecord } from "../api/careerAnswers";
import { plural } from "../format/format";

export const COACH_RATINGS = [
  { key: "recruiting", label: "Recruiting", sub: "Pitch budget and card quality" },
  { key: "scouting", label: "Scouting", sub: "Scoutings a week" },
  { key: "development", label: "Development", sub: "Training picks and player growth" },
] as const;

export type Triple = readonly [number, number, number];
export const NO_INCREMENTS: Triple = [0, 0, 0];
export const RATING_TOP = 99;

export function coachRatings(coach: CoachRecord): Triple {
  return [coach.recruiting, coach.scouting, coach.development];
}

export function withIncrements(coach: CoachRecord, pending: Triple): Triple {
  const r = coachRatings(coach);
  return [r[0] + pending[0], r[1] + pending[1], r[2] + pending[2]];
}

export function pointsLeft(coach: CoachRecord, pending: Triple): number {
  return coach.points - pending[0] - pending[1] - pending[2];
}

// "+" stays usable while a point is left and the rating with its pending points is at most 98.
export function canAdd(coach: CoachRecord, pending: Triple, i: number): boolean {
  return pointsLeft(coach, pending) > 0 && coachRatings(coach)[i]! + pending[i]! < RATING_TOP;
}

export function canRemove(pending: Triple, i: number): boolean {
  return pending[i]! > 0;
}

// The three ratings with the one at `i` set to `value`.
export function withRating(ratings: Triple, i: number, value: number): Triple {
  const [recruiting, scouting, development] = ratings;
  return [i === 0 ? value : recruiting, i === 1 ? value : scouting, i === 2 ? value : development];
}

export function bump(pending: Triple, i: number, by: number): Triple {
  return withRating(pending, i, (pending[i] ?? 0) + by);
}

export interface EffectPart {
  text: string;
  good: boolean;
}

const NEXT_WORDS = ["pitch", "scouting", "pick"] as const;

// The parts of one rating's effects line, from the effects now and after the increments; each part
// is good when it is higher than now.
export function effectParts(i: number, now: CoachEffects, after: CoachEffects): EffectPart[] {
  switch (i) {
    case 0:
      return [
        { text: `${plural(after.pitches, "pitch", "pitches")} a week`, good: after.pitches > now.pitches },
        { text: `${after.budget}-point budget`, good: after.budget > now.budget },
      ];
    case 1:
      return [{ text: `${plural(after.scouts, "scouting", "scoutings")} a week`, good: after.scouts > now.scouts }];
    default:
      return [
        { text: plural(after.picks, "training pick", "training picks"), good: after.picks > now.picks },
        { text: "player growth", good: false },
      ];
  }
}

// " · next pitch at 50", or nothing when no step is left.
export function nextStepText(i: number, after: CoachEffects): string {
  const at = after.next[i];
  return at === null || at === undefined ? "" : ` \u00b7 next ${NEXT_WORDS[i]} at ${at}`;
}

export function placeLabel(pending: Triple): string {
  const total = pending[0] + pending[1] + pending[2];
  return `Place ${plural(total, "Point", "Points")}`;
}
