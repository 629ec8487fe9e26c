import { describe, expect, it } from "vitest";
import { anySignee, classLine, conferencePlace, signeesOf, starCell, starCounts } from "./classes";
import { classRow, recruitRow } from "./recruitingTestKit";

describe("class rankings rules", () => {
  it("says whether any class has a signee", () => {
    expect(anySignee([classRow(), classRow({ program_id: 2 })])).toBe(false);
    expect(anySignee([classRow(), classRow({ program_id: 2, signees: 1, one: 1 })])).toBe(true);
  });

  it.each([
    [
      { four: 2, two: 1 },
      [
        { stars: 4, count: 2 },
        { stars: 2, count: 1 },
      ],
    ],
    [{ five: 1, four: 1, three: 1, two: 1, one: 1 }, [5, 4, 3, 2, 1].map((stars) => ({ stars, count: 1 }))],
    [{}, []],
  ])("star counts of %j leave out the empty ones", (counts, expected) => {
    expect(starCounts(classRow(counts))).toEqual(expected);
  });

  it("writes the class line with the average to one decimal", () => {
    expect(classLine(classRow({ signees: 3, points: 287, avg_stars: 3.666 }))).toBe("3 signees \u00b7 287 pts \u00b7 3.7\u2605 avg");
  });

  it("places a class among its conference's classes in rank order", () => {
    const rows = [
      classRow({ program_id: 1, rank: 1, conference: "SEA" }),
      classRow({ program_id: 2, rank: 2, conference: "MWC" }),
      classRow({ program_id: 3, rank: 4, conference: "MWC" }),
      classRow({ program_id: 4, rank: 3, conference: "MWC" }),
    ];
    expect(conferencePlace(rows, rows[2]!)).toEqual({ place: 3, of: 3 });
    expect(conferencePlace(rows, rows[3]!)).toEqual({ place: 2, of: 3 });
    expect(conferencePlace(rows, rows[0]!)).toEqual({ place: 1, of: 1 });
  });

  it("takes a school's signees from the board, best national rank first", () => {
    const rows = [
      recruitRow({ id: 1, national_rank: 40, signed_with: "Home U" }),
      recruitRow({ id: 2, national_rank: 3, signed_with: "Home U" }),
      recruitRow({ id: 3, national_rank: 1, signed_with: "Other U" }),
      recruitRow({ id: 4, national_rank: 2 }),
    ];
    expect(signeesOf(rows, "Home U").map((r) => r.id)).toEqual([2, 1]);
    expect(signeesOf(rows, "Nobody U")).toEqual([]);
  });

  it.each([
    [0, ""],
    [3, "3"],
  ])("a star count of %i reads %j in the table", (count, text) => {
    expect(starCell(count)).toBe(text);
  });
});
