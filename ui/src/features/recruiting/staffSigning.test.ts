import { describe, expect, it } from "vitest";
import type { ClassStanding, RecruitingState, RecruitRow } from "../../shared/api/recruitingAnswers";
import { recruitRow } from "./recruitingTestKit";
import { staffSigningReport, type BoardMoment } from "./staffSigning";

const SCHOOL = "Home U";
const colors = () => ({ primary: "#000000", secondary: "#ffffff" });

function moment(rows: RecruitRow[], wave: number, standing: ClassStanding | null): BoardMoment {
  const state: RecruitingState = {
    week: 5,
    wave,
    coaches: [],
    scouts_used: 0,
    scouts_max: 0,
    coverage: 0,
    open_slots: 2,
    recommended_signings: [],
    signed: 0,
    on_board: rows.length,
    class: standing,
  };
  return { rows, state };
}

describe("staffSigningReport", () => {
  // The class rank moves, as in a signing by hand, only from a class that holds a commitment: at 0
  // points a class's place is only its alphabetical one.
  it.each([
    ["no commitment yet", [recruitRow({ id: 1 })], { rank: 20, points: 0 }, { rank: 0, points: 0 }],
    ["no class read", [recruitRow({ id: 1 })], null, { rank: 0, points: 0 }],
    ["a commitment of his own", [recruitRow({ id: 1, signed_with: SCHOOL })], { rank: 20, points: 97 }, { rank: 20, points: 97 }],
    ["only other schools' commitments", [recruitRow({ id: 1, signed_with: "Other U" })], { rank: 48, points: 0 }, { rank: 0, points: 0 }],
  ])("with %s", (_, rows, standing, from) => {
    const before = moment([...rows, recruitRow({ id: 2 })], 1, standing);
    const after = moment([...rows, recruitRow({ id: 2, signed_with: SCHOOL })], 3, { rank: 5, points: 180 });
    const report = staffSigningReport(before, after, SCHOOL, colors);
    expect(report.class_before).toEqual(from);
    expect(report.class_after).toEqual({ rank: 5, points: 180 });
    expect(report.signed.map((s) => s.recruit_id)).toEqual([2]);
  });
});
