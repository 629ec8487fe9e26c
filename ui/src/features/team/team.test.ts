import { describe, expect, it } from "vitest";
import type { BoardRow } from "../../shared/api/teamAnswers";
import { changeCell, moveButtons, movedText, moveToast, ovrAt, positionCounts, suggestion } from "./positionBoard";
import { prestigeRank } from "./prestigeRank";
import { cardLine, className, classOrder, positionOrder, potentialOrder, ratingOff, selectedPlayer } from "./roster";

// A hitter's OVR at C, 1B, 2B, SS, 3B, LF, CF, RF, DH.
function hitter(listed: string, ovr_at: number[], extra: Partial<BoardRow> = {}): BoardRow {
  return { id: 1, name: "Sam Reyes", class: "JR", potential: "B", listed, original: listed, ovr_at, trained: false, ...extra };
}

describe("roster display rules", () => {
  it("names classes and falls back to -- for anything else", () => {
    const cases: [string | null, string][] = [
      ["IN", "Incoming"],
      ["FR", "Freshman"],
      ["SO", "Sophomore"],
      ["JR", "Junior"],
      ["SR", "Senior"],
      ["GR", "--"],
      [null, "--"],
    ];
    for (const [code, name] of cases) expect(className(code)).toBe(name);
  });

  it("sorts classes from incoming to senior, unknown ones last", () => {
    const sorted = ["SR", "FR", "??", "JR", "IN", "SO"].sort((a, b) => classOrder(a) - classOrder(b));
    expect(sorted).toEqual(["IN", "FR", "SO", "JR", "SR", "??"]);
  });

  it("sorts grades A+ above A above A- above B+, ungraded last", () => {
    const grades = ["B+", "A-", null, "A", "C", "A+", "D-"];
    const sorted = [...grades].sort((a, b) => potentialOrder(b) - potentialOrder(a));
    expect(sorted).toEqual(["A+", "A", "A-", "B+", "C", "D-", null]);
  });

  it("orders positions from catcher to reliever with unknown ones last", () => {
    const sorted = ["RP", "DH", "C", "??", "SS", "SP", "1B"].sort((a, b) => positionOrder(a) - positionOrder(b));
    expect(sorted).toEqual(["C", "1B", "SS", "DH", "SP", "RP", "??"]);
  });

  it("shows a rating off only where the position does not use it", () => {
    const cases: [string, number[]][] = [
      ["C", [3, 5, 6]],
      ["1B", [3, 4, 6, 7]],
      ["SS", [4, 6]],
      ["CF", [4, 5]],
      ["DH", [3, 4, 5, 6, 7]],
    ];
    for (const [position, off] of cases) {
      const shown = [0, 1, 2, 3, 4, 5, 6, 7].filter((i) => ratingOff(position, i));
      expect(shown, position).toEqual(off);
    }
    expect([0, 1, 2, 3, 4].some((i) => ratingOff("SP", i))).toBe(false);
  });

  it("selects the clicked player of the group, else the best OVR", () => {
    const pitchers = [
      { id: 7, ovr: 55 },
      { id: 3, ovr: 61 },
      { id: 9, ovr: 61 },
    ];
    expect(selectedPlayer(pitchers, null)?.id).toBe(3);
    expect(selectedPlayer(pitchers, 7)?.id).toBe(7);
    // A hitter clicked before switching to the pitchers does not hold.
    expect(selectedPlayer(pitchers, 42)?.id).toBe(3);
    expect(selectedPlayer([], null)).toBeNull();
  });

  it("joins the card line with middle dots", () => {
    const line = cardLine({ class: "SO", bats: "L", throws: "R", hometown: "Macon", home_state: "GA" });
    expect(line).toBe("Sophomore \u00b7 L/R \u00b7 Macon, GA");
  });
});

describe("position board", () => {
  it("suggests a position only when it beats the listed one by 3, DH counted 3 lower", () => {
    const cases: [string, BoardRow, string | null][] = [
      ["DH 2 above", hitter("LF", [30, 50, 40, 40, 40, 50, 45, 45, 52]), null],
      ["DH 3 above ties after the discount", hitter("LF", [30, 40, 40, 40, 40, 50, 45, 45, 53]), null],
      ["DH 4 above", hitter("LF", [30, 40, 40, 40, 40, 50, 45, 45, 54]), "DH"],
      ["1B 3 above", hitter("LF", [30, 53, 40, 40, 40, 50, 45, 45, 52]), "1B"],
      ["1B 2 above", hitter("LF", [30, 52, 40, 40, 40, 50, 45, 45, 40]), null],
      ["first of equal bests", hitter("RF", [30, 40, 60, 60, 40, 50, 45, 50, 40]), "2B"],
    ];
    for (const [label, row, best] of cases) expect(suggestion(row), label).toBe(best);
  });

  it("reads a pitcher's OVR at SP and RP and missing values as 0", () => {
    const pitcher = hitter("RP", [48, 52]);
    expect(ovrAt(pitcher, "SP")).toBe(48);
    expect(ovrAt(pitcher, "RP")).toBe(52);
    expect(ovrAt(pitcher, "C")).toBe(0);
    expect(ovrAt(hitter("C", [50]), "RF")).toBe(0);
  });

  it("marks positions below their minimum as thin", () => {
    const rows = [hitter("C", []), hitter("1B", []), hitter("DH", [])];
    const counts = positionCounts(rows, "hitters");
    expect(counts.find((c) => c.position === "C")).toEqual({ position: "C", count: 1, thin: true });
    expect(counts.find((c) => c.position === "1B")?.thin).toBe(false);
    expect(counts.find((c) => c.position === "DH")).toEqual({ position: "DH", count: 1, thin: false });
    expect(counts.find((c) => c.position === "SS")?.thin).toBe(true);
    expect(positionCounts([], "pitchers").map((c) => c.position)).toEqual(["SP", "RP"]);
  });

  it("counts moved rows and stops counting one moved back", () => {
    const moved = hitter("1B", [], { original: "LF" });
    expect(movedText([hitter("C", []), moved])).toBe("1 moved");
    expect(movedText([hitter("C", []), { ...moved, listed: "LF" }])).toBe("No changes");
    expect(changeCell(moved)).toEqual({ text: "LF \u2192 1B" });
  });

  it("titles a suggestion with both OVRs", () => {
    const row = hitter("LF", [30, 53, 40, 40, 40, 50, 45, 45, 40]);
    expect(changeCell(row)).toEqual({ text: "Best at 1B", title: "53 at 1B, 50 at LF" });
  });

  it("notes each move button and disables the listed one", () => {
    const row = hitter("1B", [30, 50, 50, 58, 41, 40, 45, 45, 52], { original: "SS" });
    const buttons = moveButtons(row, false);
    const by = (p: string) => buttons.find((b) => b.position === p)!;
    expect(by("1B")).toMatchObject({ note: "Listed", disabled: true, off: false });
    expect(by("SS")).toMatchObject({ note: "Original", disabled: false });
    expect(by("2B").note).toBe("");
    expect(by("DH").note).toBe("+2");
    expect(by("LF")).toMatchObject({ note: "\u221210", off: true });
    expect(by("3B")).toMatchObject({ note: "\u22129", off: true });
    expect(by("C").off).toBe(true);
    expect(by("CF").off).toBe(false);
  });

  it("disables every button of a trained player and all while a move runs", () => {
    const row = hitter("C", [50, 40, 40, 40, 40, 40, 40, 40, 40]);
    expect(moveButtons({ ...row, trained: true }, false).every((b) => b.disabled)).toBe(true);
    expect(moveButtons(row, true).every((b) => b.disabled)).toBe(true);
  });

  it("says Back to for a move to the original position, Moved to otherwise", () => {
    const back = hitter("LF", [30, 53, 40, 40, 40, 50, 45, 45, 40]);
    expect(moveToast(back)).toEqual({ title: "Back to LF", body: "Sam Reyes \u00b7 50 OVR there" });
    expect(moveToast({ ...back, listed: "1B" })).toEqual({ title: "Moved to 1B", body: "Sam Reyes \u00b7 53 OVR there" });
  });
});

describe("prestige rank", () => {
  const programs = [80, 75, 75, 60, 40].map((prestige) => ({ prestige }));
  it.each([
    [80, 1],
    [75, 2],
    [70, 4],
    [60, 4],
    [40, 5],
    [20, 6],
    [99, 1],
  ])("prestige %d ranks %d nationally, ties sharing a rank", (prestige, rank) => expect(prestigeRank(prestige, programs)).toBe(rank));
});
