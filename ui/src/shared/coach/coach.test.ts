import { describe, expect, it } from "vitest";
import type { CoachEffects, CoachRecord } from "../api/careerAnswers";
import { bump, canAdd, canRemove, effectParts, nextStepText, NO_INCREMENTS, placeLabel, pointsLeft, withRating, type Triple } from "./coachPoints";

describe("the coach points panel", () => {
  const coach = (recruiting: number, points: number): CoachRecord => ({ recruiting, scouting: 40, development: 40, points });

  it("a rating of 98 with points left takes one more point, then no more", () => {
    const c = coach(98, 5);
    expect(canAdd(c, NO_INCREMENTS, 0)).toBe(true);
    const once = bump(NO_INCREMENTS, 0, 1);
    expect(canAdd(c, once, 0)).toBe(false);
    expect(canAdd(c, once, 1)).toBe(true);
    expect(canRemove(once, 0)).toBe(true);
    expect(canRemove(once, 1)).toBe(false);
  });

  it.each([
    [0, 45, [45, 33, 33]],
    [1, 50, [34, 50, 33]],
    [2, 1, [34, 33, 1]],
  ] as const)("sets rating %i to %i and keeps the others", (i, value, ratings) => {
    expect(withRating([34, 33, 33], i, value)).toEqual(ratings);
  });

  it("stops every + when the points are placed", () => {
    const c = coach(40, 2);
    const pending: Triple = [1, 0, 1];
    expect(pointsLeft(c, pending)).toBe(0);
    expect([0, 1, 2].map((i) => canAdd(c, pending, i))).toEqual([false, false, false]);
    expect(placeLabel(pending)).toBe("Place 2 Points");
    expect(placeLabel([0, 1, 0])).toBe("Place 1 Point");
  });

  const effects = (pitches: number, budget: number, scouts: number, picks: number, next: CoachEffects["next"]): CoachEffects => ({
    pitches,
    budget,
    scouts,
    picks,
    next,
  });

  it.each([
    [0, effects(3, 28, 2, 2, [50, 68, 50]), effects(4, 30, 2, 2, [75, 68, 50]), "4 pitches a week+ · 30-point budget+", " · next pitch at 75"],
    [1, effects(3, 28, 1, 2, [50, 34, 50]), effects(3, 28, 1, 2, [50, 34, 50]), "1 scouting a week", " · next scouting at 34"],
    [2, effects(3, 28, 2, 1, [50, 68, 25]), effects(3, 28, 2, 2, [50, 68, null]), "2 training picks+ · player growth", ""],
  ])("rating %i reads its effects after the increments, marking what rises", (i, now, after, parts, next) => {
    expect(
      effectParts(i, now, after)
        .map((p) => p.text + (p.good ? "+" : ""))
        .join(" · "),
    ).toBe(parts);
    expect(nextStepText(i, after)).toBe(next);
  });
});
