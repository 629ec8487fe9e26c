// @vitest-environment jsdom
import { describe, expect, it } from "vitest";
import { mixOklab, parseHex, toHex } from "./color";
import { applyTeamTheme, schoolTheme, teamTheme } from "./teamTheme";

describe("teamTheme", () => {
  const cases: [string, string, string, string, string, string, string][] = [
    // primary, secondary, team, ink, mark, accent, accent ink
    ["#34506b", "#e2c285", "#34506b", "#ffffff", "#e2c285", "#e2c285", "#14120e"],
    ["#000000", "#ffffff", "#242424", "#ffffff", "#ffffff", "#ffffff", "#14120e"],
    ["#1a1a1a", "#222222", "#3a3a3a", "#ffffff", "#ffffff", "#ffffff", "#14120e"],
    ["#003366", "#0066cc", "#003366", "#ffffff", "#ffffff", "#0066cc", "#ffffff"],
    ["#ff6600", "#000000", "#ff6600", "#14120e", "#000000", "#f2ece0", "#14120e"],
    ["#e87722", "#ffffff", "#e87722", "#14120e", "#14120e", "#f2ece0", "#14120e"],
  ];
  it.each(cases)("%s with %s", (primary, secondary, team, ink, mark, accent, accentInk) => {
    expect(teamTheme({ primary, secondary })).toEqual({
      "--team": team,
      "--team-ink": ink,
      "--team-mark": mark,
      "--team-accent": accent,
      "--team-accent-ink": accentInk,
    });
  });

  it("reads the short form by doubling each digit", () => {
    expect(teamTheme({ primary: "#abc", secondary: "#fed" })).toEqual(teamTheme({ primary: "#aabbcc", secondary: "#ffeedd" }));
  });

  it("lifts a dark primary's accent towards white until it reads on the dark surfaces", () => {
    // Dark red with a grey secondary: the accent is the primary lifted, not the grey.
    const theme = teamTheme({ primary: "#7a1020", secondary: "#808080" });
    expect(theme["--team"]).toBe("#7a1020");
    expect(theme["--team-accent"]).not.toBe("#7a1020");
    expect(theme["--team-accent"]).not.toBe("#808080");
  });
});

describe("schoolTheme", () => {
  it("computes one pair once and gives nothing without colours", () => {
    const a = schoolTheme({ primary: "#112233", secondary: "#ddeeff" });
    expect(schoolTheme({ primary: "#112233", secondary: "#ddeeff" })).toBe(a);
    expect(schoolTheme(null)).toBeUndefined();
  });
});

describe("applyTeamTheme", () => {
  it("sets the five variables and removes them again", () => {
    const root = document.documentElement;
    applyTeamTheme({ primary: "#000000", secondary: "#ffffff" });
    expect(root.style.getPropertyValue("--team")).toBe("#242424");
    expect(root.style.getPropertyValue("--team-accent-ink")).toBe("#14120e");
    applyTeamTheme(null);
    expect(root.style.getPropertyValue("--team")).toBe("");
    expect(root.getAttribute("style") ?? "").not.toContain("--team");
  });
});

describe("colour helpers", () => {
  it("rejects texts that are no colour", () => {
    expect(parseHex("red")).toBeNull();
    expect(parseHex("#12345")).toBeNull();
  });
  it("mixes in OKLab like the style sheet's colour-mix", () => {
    // 0% and 100% give the ends back; black and white meet at OKLab lightness 0.5, not sRGB 50%.
    expect(toHex(mixOklab([52, 80, 107], [12, 14, 15], 1))).toBe("#34506b");
    expect(toHex(mixOklab([52, 80, 107], [12, 14, 15], 0))).toBe("#0c0e0f");
    expect(toHex(mixOklab([255, 255, 255], [0, 0, 0], 0.5))).toBe("#636363");
  });
});
