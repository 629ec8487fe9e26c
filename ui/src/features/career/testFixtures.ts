// The career records the career tests start from; each test changes what it needs.
import type { CareerSeason, EvaluationView } from "../../shared/api/careerAnswers";

export function careerSeason(year: number, grade: number, over: Partial<CareerSeason> = {}): CareerSeason {
  return {
    year,
    program_id: 1,
    school: "Home U",
    w: 30,
    l: 20,
    finish: "none",
    rpi: 40,
    expectation: 60,
    score: 60 + grade,
    grade,
    verdict: grade >= 8 ? "exceeded" : grade >= -4 ? "met" : grade >= -12 ? "fell_short" : "failed",
    security: 50,
    fired: false,
    ...over,
  };
}

export function evaluationView(over: Partial<EvaluationView> = {}): EvaluationView {
  return {
    year: 2027,
    school: "Home U",
    expectation: 62.4,
    score: 58.6,
    goal: { kind: "tournament", rpi: 48 },
    rpi: 61,
    finish: "none",
    w: 30,
    l: 26,
    class_rank: 12,
    expected_class_rank: 20,
    recruiting: 3.02,
    grade: -0.8,
    verdict: "met",
    grades: [-0.8, 4.2],
    security_before: 55,
    security: 54,
    status: "stable",
    seasons: 2,
    fired: false,
    firing: true,
    moved_to: null,
    offers: [],
    carousel: [],
    points: 7,
    coach: { recruiting: 40, scouting: 30, development: 30, points: 7 },
    ...over,
  };
}
