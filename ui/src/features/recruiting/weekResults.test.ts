import { describe, expect, it } from "vitest";
import { nothingDone, scoutedLine, weekTiles } from "./weekResults";

const pitch = (gain: number, before: number, after: number) => ({ recruit_id: 1, name: "A B", position: "SS", stars: 3, coach: "C D", gain, before, after });

describe("week results", () => {
  it("sums the gains and counts the pitches that moved the user up", () => {
    const report = { scouted: [{ recruit_id: 2, name: "Cy Dee", position: "SP", stars: 4 }], pitches: [pitch(7, 5, 3), pitch(0, 2, 2), pitch(4, 12, 11)] };
    expect(weekTiles(report)).toEqual({ pitches: 3, interest: 11, movedUp: 2, scouted: 1 });
    expect(nothingDone(report)).toBe(false);
    expect(scoutedLine({ scouted: [...report.scouted, { recruit_id: 3, name: "Ed Eff", position: "C", stars: 1 }], pitches: [] })).toBe(
      "Cy Dee (SP \u2605\u2605\u2605\u2605) \u00b7 Ed Eff (C \u2605)",
    );
  });

  it("knows when nothing was left to spend", () => {
    expect(nothingDone({ scouted: [], pitches: [] })).toBe(true);
  });
});
