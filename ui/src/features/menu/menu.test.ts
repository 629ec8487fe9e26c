import { describe, expect, it } from "vitest";
import type { Pennant } from "../../shared/api/careerAnswers";
import type { SaveSummary } from "../../shared/api/saveAnswers";
import { layoutPennants, pennantLabel, pennantTilt } from "./pennantLayout";
import { lastPlayedText, newestFirst, saveLine } from "./saves";

const at = (y: number, m: number, d: number, h: number, min = 0) => new Date(y, m - 1, d, h, min).getTime() / 1000;

describe("last played", () => {
  const now = new Date(2026, 11, 13, 9, 30);
  it.each([
    ["earlier today", at(2026, 12, 13, 8, 5), /^Today /],
    ["later today (a clock ahead)", at(2026, 12, 13, 22), /^Today /],
    ["yesterday evening, under 24 hours ago", at(2026, 12, 12, 23, 50), /^Yesterday$/],
    ["yesterday morning", at(2026, 12, 12, 0, 1), /^Yesterday$/],
    ["two days ago", at(2026, 12, 11, 23), /^2 days ago$/],
    ["six days ago", at(2026, 12, 7, 12), /^6 days ago$/],
    ["across the new year", at(2026, 12, 6, 12), /2026/],
  ])("%s", (_, seconds, text) => expect(lastPlayedText(seconds, now)).toMatch(text));

  it("sorts saves newest first and joins the line with middle dots", () => {
    const save = (id: string, last_played: number): SaveSummary => ({
      id,
      name: id,
      year: 2028,
      phase: "postseason_wrap",
      school: null,
      nickname: null,
      conference: null,
      universe: null,
      last_played,
    });
    expect(newestFirst([save("a", 1), save("b", 3), save("c", 2)]).map((s) => s.id)).toEqual(["b", "c", "a"]);
    expect(saveLine(save("a", at(2026, 12, 12, 20)), now)).toBe("2028 · Season Review · Yesterday");
  });
});

describe("the pennant wall", () => {
  const pennant = (kind: string, conference: string | null = "MWC"): Pennant => ({
    kind,
    series_name: "Championship Series",
    year: 2030,
    school: "Lake",
    conference,
    primary_color: null,
    secondary_color: null,
  });

  it("gives each national title its own row", () => {
    const { placed } = layoutPennants(Array.from({ length: 7 }, () => pennant("national")));
    expect(placed.map((p) => p.row)).toEqual([0, 1, 2, 3, 4, 5, 6]);
    expect(placed[1]).toMatchObject({ x: 372, y: 48 + 124 + 30 });
  });

  it("pairs conference and tournament pennants two to a row, right to left", () => {
    const { placed } = layoutPennants([pennant("conference"), pennant("tournament"), pennant("conference"), pennant("cws")]);
    expect(placed.map((p) => [p.row, p.x, p.y])).toEqual([
      [0, 442, 48],
      [0, 104, 48],
      [1, 442, 166],
      [1, 84, 166],
    ]);
  });

  it("tilts and labels pennants", () => {
    expect([0, 1, 2, 3].map(pennantTilt).map((t) => t.toFixed(1))).toEqual(["-2.1", "-0.7", "0.7", "2.1"]);
    expect([pennant("national"), pennant("cws"), pennant("tournament"), pennant("conference", null)].map(pennantLabel)).toEqual([
      "National Champions",
      "Championship Series",
      "MWC Tournament",
      "Conference Champions",
    ]);
  });
});
