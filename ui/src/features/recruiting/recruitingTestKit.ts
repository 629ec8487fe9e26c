// Rows the recruiting tests build on: a board row and a class row with sensible defaults.
import type { ClassRankingRow, RecruitRow } from "../../shared/api/recruitingAnswers";

export function recruitRow(extra: Partial<RecruitRow> = {}): RecruitRow {
  const id = extra.id ?? 1;
  return {
    id,
    first_name: "Jay",
    last_name: `Recruit${id}`,
    position: "SS",
    hometown: "Macon",
    home_state: "GA",
    stars: 3,
    ovr: { lo: 40, hi: 50 },
    potential: null,
    scouted: false,
    interest: 50,
    rank: 5,
    pitched_this_week: false,
    pitches: 0,
    gained: 0,
    busts: 0,
    favorite: false,
    signed_with: null,
    leading: false,
    line: null,
    national_rank: id,
    position_rank: id,
    miles: 120,
    depth: 2,
    need: 0.5,
    rival: "Other U",
    margin: -3,
    gap: -3,
    ...extra,
  };
}

export function classRow(extra: Partial<ClassRankingRow> = {}): ClassRankingRow {
  return {
    program_id: 1,
    school: "Home U",
    conference: "MWC",
    rank: 1,
    points: 0,
    signees: 0,
    five: 0,
    four: 0,
    three: 0,
    two: 0,
    one: 0,
    avg_stars: 0,
    best: null,
    best_id: null,
    ...extra,
  };
}
