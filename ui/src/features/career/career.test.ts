import { describe, expect, it } from "vitest";
import type { CareerStop, EvaluationView } from "../../shared/api/careerAnswers";
import { bestSeason, careerTotals, chipGrade, currentStop, decimalGrade, offersTitle, recruitingTile, seasonLine, verdictBand, winPct } from "./careerText";
import { gradeChart, gradeScale, labelledSlots, seasonLabel } from "./gradeChart";
import { careerSeason, evaluationView } from "./testFixtures";

describe("grades and records in words", () => {
  it.each([
    [3.4, "+3", "+3.4"],
    [-4.5, "\u22125", "\u22124.5"],
    [0.2, "0", "+0.2"],
    [-0.2, "0", "\u22120.2"],
    [0, "0", "+0.0"],
    [23, "+23", "+23.0"],
  ])("grade %s reads %s in a chip and %s elsewhere", (grade, chip, decimal) => {
    expect(chipGrade(grade)).toBe(chip);
    expect(decimalGrade(grade)).toBe(decimal);
  });

  it.each([
    [30, 20, ".600"],
    [0, 0, "\u2014"],
    [5, 0, "1.000"],
    [0, 3, ".000"],
  ])("%s-%s is %s", (w, l, pct) => expect(winPct(w, l)).toBe(pct));
});

describe("the verdict band", () => {
  const bands: [Partial<EvaluationView>, string | undefined, string, string][] = [
    [{}, undefined, "Met", "Met the mandate."],
    [{ verdict: "exceeded", status: "secure" }, "good", "Exceeded", "Beat the mandate. The job is safe."],
    [{ verdict: "fell_short", status: "hot_seat" }, "bad", "Fell Short", "Short of the mandate. On the hot seat."],
    [{ verdict: "failed", status: "danger" }, "bad", "Failed", "Well short of the mandate. One more like it and the job is gone."],
    [{ verdict: "failed", status: "danger", firing: false }, "bad", "Failed", "Well short of the mandate. Security at the bottom."],
    [{ fired: true, seasons: 3 }, "bad", "Fired", "Fired after 3 seasons at Home U."],
    [{ fired: true, seasons: 1 }, "bad", "Fired", "Fired after 1 season at Home U."],
    [{ fired: true, moved_to: "Far State" }, "good", "New Job", "Hired by Far State."],
  ];
  it.each(bands)("%o reads %s %s", (over, tone, headline, sentence) => {
    const band = verdictBand(evaluationView(over));
    expect(band).toEqual({ tone, eyebrow: `2027 \u00b7 Home U \u00b7 Season ${over.seasons ?? 2}`, headline, sentence });
  });

  it("asks a fired coach who has not moved to take an offer", () => {
    expect(offersTitle(evaluationView({ fired: true }))).toBe("Offers \u00b7 Take one to continue");
    expect(offersTitle(evaluationView({ fired: true, moved_to: "Far State" }))).toBe("Offers");
    expect(offersTitle(evaluationView())).toBe("Offers");
  });

  it.each([
    [{}, "12th class", "Expected 20th", "+3.0", "good"],
    [{ recruiting: -1.5 }, "12th class", "Expected 20th", "\u22121.5", "bad"],
    [{ recruiting: 0 }, "12th class", "Expected 20th", null, undefined],
    [{ class_rank: null, expected_class_rank: null, recruiting: null }, "\u2014", "Not your class", null, undefined],
  ])("the recruiting tile of %o", (over, value, sub, part, tone) => {
    expect(recruitingTile(evaluationView(over))).toEqual({ value, sub, part, tone });
  });

  it.each([
    [{ finish: "none", rpi: 61 }, "No postseason"],
    [{ finish: "super", rpi: 9 }, "Super Regional \u00b7 RPI 9th"],
    [{ finish: "regional", rpi: null }, "Regional"],
  ])("the mandate tile's line of %o", (over, line) => {
    expect(seasonLine(evaluationView(over), (f) => ({ super: "Super Regional", regional: "Regional" })[f] ?? f)).toBe(line);
  });
});

describe("the career's tiles", () => {
  const stop = (over: Partial<CareerStop>): CareerStop => ({
    program_id: 1,
    school: "Home U",
    first: 2020,
    last: null,
    w: 10,
    l: 5,
    titles: 0,
    omaha: 0,
    tournaments: 1,
    prestige_start: 50,
    prestige_end: 55,
    ended: null,
    ...over,
  });

  it("adds every stop and finds the current one", () => {
    const stops = [stop({}), stop({ program_id: 2, last: 2019, ended: "fired", w: 20, l: 30, titles: 1, omaha: 2, tournaments: 3 })];
    expect(careerTotals(stops)).toEqual({ w: 30, l: 35, tournaments: 4, omaha: 2, titles: 1 });
    expect(currentStop(stops)?.program_id).toBe(1);
    expect(currentStop(stops.slice(1))).toBeNull();
    expect(currentStop([])).toBeNull();
  });

  it("takes the newer season on a tie for the best", () => {
    expect(bestSeason([careerSeason(2027, 5), careerSeason(2026, 9), careerSeason(2025, 9)])?.year).toBe(2026);
    expect(bestSeason([])).toBeNull();
  });
});

describe("the grade chart", () => {
  it.each([
    [[3, -14.9], 15],
    [[23], 25],
    [[-30], 30],
    [[], 15],
  ])("grades %o give a scale of ±%s", (grades, scale) => expect(gradeScale(grades)).toBe(scale));

  it("thins the year labels to 40 px each and always keeps the last", () => {
    expect(labelledSlots(5, 50)).toEqual([true, true, true, true, true]);
    expect(labelledSlots(5, 20)).toEqual([true, false, true, false, true]);
    expect(labelledSlots(4, 15)).toEqual([true, false, false, true]);
  });

  it("lays bars oldest first, up and down from the zero line, with a divider where the school changes", () => {
    const chart = gradeChart([careerSeason(2027, -6, { program_id: 2, school: "Far State" }), careerSeason(2026, 12), careerSeason(2025, 0)], 760);
    expect(chart.bars.map((b) => b.season.year)).toEqual([2025, 2026, 2027]);
    expect(chart.slot).toBeCloseTo((760 - 40 - 72) / 12);
    const [flat, up, down] = chart.bars;
    expect(flat!.height).toBe(0);
    expect(up!.y + up!.height).toBeCloseTo(chart.zeroY);
    expect(down!.y).toBeCloseTo(chart.zeroY);
    expect(up!.width).toBeLessThanOrEqual(28);
    expect(chart.dividers).toEqual([{ x: 40 + chart.slot * 2, school: "Far State" }]);
    expect(seasonLabel(2027)).toBe("\u201927");
    expect(seasonLabel(2100)).toBe("\u201900");
  });
});
