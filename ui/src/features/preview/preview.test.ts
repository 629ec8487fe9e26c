import { describe, expect, it } from "vitest";
import type { SeasonProjection } from "../../shared/api/previewAnswers";
import type { SeasonRow } from "../../shared/api/historyAnswers";
import {
  atLeastReading,
  bettingLine,
  expectedWinsText,
  lastSeasonTile,
  lineTone,
  normalCdf,
  oddsEntries,
  pollText,
  rosterFoot,
  seriesDays,
  unitChange,
  winCurve,
} from "./preview";

describe("betting lines", () => {
  it.each([
    [0.6, "\u2212150"],
    [0.25, "+300"],
    [0.5, "EVEN"],
    [0.999, "\u221210000"],
    [1, "\u221210000"],
    [0.45, "+120"], // 122.2 on the step of 5
    [0.7, "\u2212230"], // 233.3 on the step of 10
    [0.2, "+400"],
    [0.1, "+900"],
    [0.04, "+2400"], // 2400 on the 100 step
    [0.0001, "+50000"], // the underdog cap
    [0.52, "\u2212110"], // 108.3 on the step of 5
    [0.51, "\u2212105"], // 104.1 on the step of 5
    [0.505, "EVEN"], // 102.0 rounds to 100
    [0, "OTB"],
    [-0.1, "OTB"],
    [Number.NaN, "OTB"],
  ])("p = %s reads %s", (p, line) => {
    expect(bettingLine(p)).toBe(line);
  });

  it("marks favourites and faints the lines that cannot happen", () => {
    expect([bettingLine(0.6), bettingLine(0.25), bettingLine(0.5), bettingLine(0)].map(lineTone)).toEqual(["favourite", "", "", "faint"]);
  });
});

describe("the win-total curve", () => {
  // 1000 seasons: 300 of 28 wins, 400 of 30 and 300 of 32 over a 56-game season.
  const counts = Array.from({ length: 57 }, (_, n) => (n === 28 ? 300 : n === 30 ? 400 : n === 32 ? 300 : 0));
  const projection = { wins: 30, win_counts: counts };

  it("keeps a spread of at least two wins and reads the likely band", () => {
    const curve = winCurve(projection, null);
    // The simulated deviation is √2.4 ≈ 1.55, so the floor of 2 holds.
    expect(curve.spread).toBe(2);
    expect([curve.start, curve.end]).toEqual([24, 36]);
    expect(curve.title).toBe("30 wins");
    expect(curve.likely).toBe("projected \u00b7 likely 28\u201332");
    expect(curve.points).toHaveLength(61);
    expect(curve.points[0]![0]).toBe(24);
    expect(curve.points[60]![0]).toBe(36);
    // The curve peaks at the mean.
    const peak = curve.points.reduce((a, b) => (b[1] > a[1] ? b : a));
    expect(peak[0]).toBe(30);
  });

  it("uses the simulated spread when it is wider, and widens the range to last season's wins", () => {
    const wide = Array.from({ length: 57 }, (_, n) => (n === 20 || n === 40 ? 500 : 0));
    const curve = winCurve({ wins: 30, win_counts: wide }, 45);
    expect(curve.spread).toBe(10);
    // 30 − 30 = 0 at the bottom; 30 + 30 = 60 is past the season's 56 games.
    expect([curve.start, curve.end]).toEqual([0, 56]);
    const near = winCurve(projection, 40);
    expect([near.start, near.end]).toEqual([24, 42]);
    expect(near.last).toBe(40);
    const low = winCurve(projection, 15);
    expect(low.start).toBe(13);
  });

  it("clips the likely band to the range", () => {
    const curve = winCurve({ wins: 1, win_counts: [500, 0, 500] }, null);
    expect([curve.start, curve.end]).toEqual([0, 2]);
    expect(curve.likely).toBe("projected \u00b7 likely 0\u20132");
  });

  it.each([
    [30, "\u2212150"], // 1 − Φ(−0.25) = 0.599
    [32, "+340"], // 1 − Φ(0.75) = 0.227
    [27, "\u22122400"], // 1 − Φ(−1.75) = 0.960
  ])("pointing at %s reads the line on at least that many", (n, line) => {
    expect(atLeastReading({ mean: 30, spread: 2 }, n)).toEqual({ title: `${n}+ wins`, line });
  });

  it.each([
    [0, 0.5],
    [1, 0.841345],
    [-1, 0.158655],
    [1.96, 0.975002],
  ])("Φ(%s) ≈ %s", (z, p) => {
    expect(normalCdf(z)).toBeCloseTo(p, 5);
  });
});

const PROJECTION: SeasonProjection = {
  wins: 33,
  losses: 23,
  conf_wins: 17,
  conf_losses: 13,
  conf_place: 3,
  win_counts: [],
  conf_title: 0.2,
  conf_tournament: 0.15,
  field: 0.6,
  national_seed: 0.1,
  super_regional: 0.2,
  cws: 0.05,
  champion: 0.01,
};

describe("the odds list", () => {
  it.each([
    [
      64,
      "standard",
      ["Conference title", "Conference tournament", "National Tournament", "National seed", "Super regional", "Championship Series", "National title"],
      "A top-16 seed, hosting a regional",
      "Won a regional",
    ],
    [
      32,
      "standard",
      ["Conference title", "Conference tournament", "National Tournament", "National seed", "Championship Series", "National title"],
      "A top-8 seed, hosting a regional",
      null,
    ],
    [
      16,
      "none",
      ["Conference title", "National Tournament", "National seed", "Super regional", "Championship Series", "National title"],
      "A top-8 seed",
      "Made the field",
    ],
    [
      8,
      "four_team",
      ["Conference title", "Conference tournament", "National Tournament", "National seed", "Championship Series", "National title"],
      "A top-8 seed",
      null,
    ],
  ] as const)("a field of %s with %s tournaments", (field, tournaments, labels, seedTip, superTip) => {
    const entries = oddsEntries(PROJECTION, { field, conference_tournaments: tournaments });
    expect(entries.map((e) => e.label)).toEqual(labels);
    expect(entries.find((e) => e.label === "National seed")?.tip).toBe(seedTip);
    expect(entries.find((e) => e.label === "Super regional")?.tip ?? null).toBe(superTip);
    expect(entries.find((e) => e.label === "National Tournament")?.tip).toBe(`Made the field of ${field}`);
    expect(entries.find((e) => e.label === "National title")?.p).toBe(0.01);
  });
});

function season(extra: Partial<SeasonRow>): SeasonRow {
  return {
    program_id: 7,
    school: "Home U",
    conference: "MWC",
    year: 2026,
    w: 35,
    l: 21,
    conf_w: 18,
    conf_l: 12,
    conf_rank: 2,
    rpi_rank: 31,
    class_rank: null,
    finish: "none",
    prestige_before: 60,
    prestige_after: 61,
    ...extra,
  };
}

describe("the tiles and short texts", () => {
  it.each([
    [null, null, "\u2014", "First season"],
    [season({}), null, "35-21", "RPI 31"],
    [season({}), 30, "35-21", "RPI 31"],
    [season({ finish: "regional" }), 12, "35-21", "Regional \u00b7 Preseason No. 12"],
    [season({ rpi_rank: null }), 25, "35-21", "Preseason No. 25"],
  ])("last season %#", (last, pollRank, value, sub) => {
    expect(lastSeasonTile({ last, last_poll_rank: pollRank })).toEqual({ value, sub });
  });

  it.each([
    [1, "No. 1"],
    [25, "No. 25"],
    [26, "NR"],
    [null, "NR"],
  ])("poll rank %s reads %s", (rank, text) => {
    expect(pollText(rank)).toBe(text);
  });

  it.each([
    [55.2, null, null],
    [55.2, 54.8, "Even with last year"],
    [55.2, 55.69, "Even with last year"],
    [55.2, 52.0, "+3.2 from last year"],
    [50, 51.5, "\u22121.5 from last year"],
  ])("unit %s against last year's %s", (value, last, text) => {
    expect(unitChange(value, last)).toBe(text);
  });

  it("names a series' days and its expected wins or record", () => {
    expect(seriesDays(["Fri", "Sat", "Sun"])).toBe("Fri\u2013Sun");
    expect(seriesDays(["Tue"])).toBe("Tue");
    expect(expectedWinsText({ record: null, expected_wins: 1.84, days: ["Fri", "Sat", "Sun"] })).toBe("1.8 of 3");
    expect(expectedWinsText({ record: [1, 0], expected_wins: 1.84, days: ["Fri", "Sat", "Sun"] })).toBe("1-0");
  });

  it("adds the share of WAR back to the roster foot when it is known", () => {
    const newcomers = [{ id: 1, name: "A", position: "SS", ovr: 40, stars: 3, potential: "B" }];
    expect(rosterFoot({ returning: 24, newcomers, war_returning: 0.634 })).toBe("24 returning \u00b7 1 new \u00b7 63% of WAR back");
    expect(rosterFoot({ returning: 24, newcomers, war_returning: null })).toBe("24 returning \u00b7 1 new");
  });
});
