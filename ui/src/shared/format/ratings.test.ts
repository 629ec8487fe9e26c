import { describe, expect, it } from "vitest";
import { BATTING_LABELS, heatClass, ratingChip, ratingLabel } from "./ratings";

describe("ratings", () => {
  it.each([
    ["SS", 0, "Con"],
    ["CF", 3, "Spd"],
    ["C", 4, "C Gl"],
    ["1B", 7, "Arm"],
    ["SP", 0, "Sta"],
    ["RP", 3, "Ctl"],
    ["SP", 4, "IQ"],
    ["SP", 5, ""],
    ["DH", 8, ""],
  ])("%s rating %d reads %s", (position, index, label) => expect(ratingLabel(position, index)).toBe(label));

  it("labels the hitting ratings", () => {
    expect(BATTING_LABELS).toEqual(["Con", "Pow", "Eye", "Spd"]);
  });

  it.each([
    [80, "h80"],
    [79.9, "h70"],
    [70, "h70"],
    [60, "h60"],
    [50, "h50"],
    [40, "h40"],
    [30, "h30"],
    [29, "h20"],
    [20, "h20"],
  ])("%d is %s", (v, heat) => expect(heatClass(v)).toBe(heat));

  it("marks a range wider than five points", () => {
    expect(ratingChip([45, 52])).toEqual({ text: "45\u201352", heat: "h40", wide: true });
    expect(ratingChip([45, 50])).toEqual({ text: "45\u201350", heat: "h40", wide: false });
  });
  it("shows nothing as a dash and an off rating without heat", () => {
    expect(ratingChip(null).text).toBe("\u2014");
    expect(ratingChip(72, true)).toEqual({ text: "72", heat: null, wide: false });
  });
});
