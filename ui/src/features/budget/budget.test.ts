import { describe, expect, it } from "vitest";
import type { BoosterView, BudgetView, FacilityView } from "../../shared/api/budgetAnswers";
import {
  boosterNews,
  boosterSummary,
  conditionNote,
  developmentScale,
  effectText,
  isUnsaved,
  netProfit,
  nextStepText,
  recruitingScale,
  reservesAfter,
  seasonLabel,
  tickLabel,
  tickStep,
} from "./budget";
import { testBooks } from "./budgetTestKit";

const year = testBooks;

const view = (over: Partial<BudgetView> = {}): BudgetView => ({
  reserves: 500_000,
  current: year(),
  previous: null,
  history: [],
  grant: null,
  development_input: 50,
  bonus_pitches: 1,
  bonus_scouts: 0,
  facilities: [],
  boosters: [],
  departed: [],
  staff: [],
  staff_development: 40,
  ...over,
});

const facility = (over: Partial<FacilityView> = {}): FacilityView => ({
  kind: "field",
  label: "Field and Lighting",
  level: 1,
  opened_year: 2025,
  condition: "good",
  effective: 1,
  capacity: null,
  upkeep: 7500,
  effect: { growth: null, appeal: null, ticket: 1.25 },
  earned: null,
  payback: null,
  building: null,
  renovating: false,
  next: null,
  renovation: null,
  ...over,
});

const next = (over: Partial<NonNullable<FacilityView["next"]>> = {}): NonNullable<FacilityView["next"]> => ({
  level: 2,
  cost: 600_000,
  ready_year: 2031,
  upkeep: 25_500,
  capacity: null,
  effect: { growth: null, appeal: null, ticket: 2.5 },
  new_fans: null,
  gain: 50_000,
  payback_seasons: 12,
  ...over,
});

describe("allocation amounts", () => {
  it.each([
    { amounts: { development: 200_000, recruiting: 100_000 }, unsaved: false, after: 500_000 },
    { amounts: { development: 225_000, recruiting: 100_000 }, unsaved: true, after: 475_000 },
    { amounts: { development: 0, recruiting: 0 }, unsaved: true, after: 800_000 },
    { amounts: { development: 700_000, recruiting: 100_001 }, unsaved: true, after: -1 },
  ])("$amounts: unsaved $unsaved, reserves after $after", ({ amounts, unsaved, after }) => {
    expect(isUnsaved(amounts, view())).toBe(unsaved);
    expect(reservesAfter(amounts, view())).toBe(after);
  });

  it("counts missing books as nothing allocated", () => {
    expect(isUnsaved({ development: 0, recruiting: 0 }, view({ current: null }))).toBe(false);
    expect(reservesAfter({ development: 25_000, recruiting: 0 }, view({ current: null }))).toBe(475_000);
  });

  it.each([
    { current: 0, max: 2_000_000, marks: ["$0", "$500K", "$1M"] },
    { current: 1_500_000, max: 2_000_000, marks: ["$0", "$500K", "$1.5M"] },
    { current: 2_500_000, max: 2_500_000, marks: ["$0", "$500K", "$2.5M"] },
  ])("development slider with $current booked", ({ current, max, marks }) => {
    const scale = developmentScale(current);
    expect(scale.max).toBe(max);
    expect(scale.marks.map((m) => m.label)).toEqual(marks);
  });

  it.each([
    { current: 0, max: 1_000_000, marks: ["$0", "$300K", "$600K"] },
    { current: 800_000, max: 1_000_000, marks: ["$0", "$300K", "$800K"] },
    { current: 1_250_000, max: 1_250_000, marks: ["$0", "$300K", "$1.3M"] },
  ])("recruiting slider with $current booked", ({ current, max, marks }) => {
    const scale = recruitingScale(current);
    expect(scale.max).toBe(max);
    expect(scale.marks.map((m) => m.label)).toEqual(marks);
  });
});

describe("the books", () => {
  it("nets revenue against the fixed costs, the allocations left out", () => {
    expect(netProfit(year())).toBe(2_000_000 - 1_600_000);
  });

  it.each([
    [0, 100_000],
    [400_000, 100_000],
    [400_001, 250_000],
    [3_900_000, 1_000_000],
    [9_000_000, 2_500_000],
    [-7_000_000, 2_000_000],
    [200_000_000, 50_000_000],
    [200_000_001, 100_000_000],
  ])("the tick step for a largest value of %d is %d", (largest, step) => {
    expect(tickStep(largest)).toBe(step);
  });

  it.each([
    [0, "$0"],
    [250_000, "$250K"],
    [1_000_000, "$1M"],
    [2_500_000, "$2.5M"],
    [-500_000, "\u2212$500K"],
    [12_340_000, "$12.3M"],
  ])("the tick %d reads %s", (value, label) => {
    expect(tickLabel(value)).toBe(label);
  });

  it.each([
    [2029, "\u201929"],
    [2100, "\u201900"],
    [2007, "\u201907"],
  ])("season %d is labelled %s", (y, label) => {
    expect(seasonLabel(y)).toBe(label);
  });
});

describe("facility cards", () => {
  it.each([
    { kind: "indoor", effect: { growth: 0.84, appeal: null, ticket: null }, text: "Hitters \u221216% growth" },
    { kind: "dev_center", effect: { growth: 1, appeal: null, ticket: null }, text: "Pitchers standard growth" },
    { kind: "dev_center", effect: { growth: 1.24, appeal: null, ticket: null }, text: "Pitchers +24% growth" },
    { kind: "clubhouse", effect: { growth: null, appeal: 9, ticket: null }, text: "+9 with every recruit" },
    { kind: "field", effect: { growth: null, appeal: null, ticket: 3.75 }, text: "+$3.75 a ticket" },
    { kind: "stadium", effect: { growth: null, appeal: null, ticket: null }, text: null },
  ] as const)("$kind effect reads $text", ({ kind, effect, text }) => {
    expect(effectText(kind, effect)).toBe(text);
  });

  it.each([
    { over: { condition: "new" as const }, tag: "New", tip: "Opened within three seasons" },
    { over: { condition: "new" as const, kind: "stadium" as const }, tag: "New", tip: "Draws 10% bigger crowds" },
    { over: { condition: "worn" as const, effective: 0 }, tag: "Worn", tip: "Plays at level 0" },
    { over: { condition: "dated" as const, kind: "stadium" as const }, tag: "Dated", tip: "Draws smaller crowds" },
  ])("condition $over.condition of $over.kind", ({ over, tag, tip }) => {
    expect(conditionNote(facility(over))).toEqual({ tag, tip });
  });

  it("shows no note for a facility in good condition", () => {
    expect(conditionNote(facility())).toBeNull();
  });

  it.each([
    { over: { building: [2, 2031] as [number, number] }, title: "Level 2 opens 2031", forecast: null },
    { over: { building: [1, 2031] as [number, number], renovating: true }, title: "Renovating \u00b7 reopens 2031", forecast: null },
    { over: {}, title: "Top level", forecast: null },
    { over: { next: next() }, title: "Level 2: $600K \u00b7 opens 2031", forecast: "+$2.50 a ticket \u00b7 pays back in 12 seasons" },
    { over: { next: next({ payback_seasons: 1 }) }, title: "Level 2: $600K \u00b7 opens 2031", forecast: "+$2.50 a ticket \u00b7 pays back in 1 season" },
    {
      over: { kind: "stadium" as const, next: next({ level: 3, cost: 5_000_000, ready_year: 2032, new_fans: 0, payback_seasons: null }) },
      title: "Level 3: $5.00M \u00b7 opens 2032",
      forecast: "No new seats would sell at today's crowds",
    },
    {
      over: { kind: "stadium" as const, next: next({ level: 3, cost: 5_000_000, ready_year: 2032, new_fans: 1500, payback_seasons: 5 }) },
      title: "Level 3: $5.00M \u00b7 opens 2032",
      forecast: "Sells 1,500 more a game \u00b7 pays back in 5 seasons",
    },
    {
      over: { kind: "clubhouse" as const, next: next({ effect: { growth: null, appeal: 6, ticket: null }, payback_seasons: null }) },
      title: "Level 2: $600K \u00b7 opens 2031",
      forecast: "+6 with every recruit",
    },
  ])("next step: $title", ({ over, title, forecast }) => {
    expect(nextStepText(facility(over))).toEqual({ title, forecast });
  });
});

describe("boosters", () => {
  const booster = (over: Partial<BoosterView>): BoosterView => ({
    id: 1,
    name: "Ada Ames",
    background: "Banker",
    capacity: 400_000,
    enthusiasm: 60,
    wish: "Win 40 games",
    last_gift: 200_000,
    prior_gift: 150_000,
    enthusiasm_change: 5,
    met: null,
    new: false,
    ...over,
  });

  it("lists met wishes, then those who joined, then those who left", () => {
    const news = boosterNews(
      [booster({ name: "A", met: "Build: Stadium" }), booster({ name: "B", new: true, capacity: 100_000 })],
      [booster({ name: "C", enthusiasm: 12, last_gift: 30_000 })],
    );
    expect(news).toEqual([
      { kind: "Wish met", name: "A", text: "Build: Stadium" },
      { kind: "Joined", name: "B", text: "Banker \u00b7 Up to $100K a year" },
      { kind: "Left", name: "C", text: "Enthusiasm 12 \u00b7 Gave $30K" },
    ]);
  });

  it("sums the gifts and averages the enthusiasm over those with a change", () => {
    const s = boosterSummary(
      [booster({}), booster({ id: 2, enthusiasm: 40, enthusiasm_change: null, prior_gift: null, last_gift: 0, new: true })],
      [booster({ id: 3, last_gift: 10_000 })],
    );
    expect(s).toEqual({ gave: 210_000, gaveChange: 50_000, enthusiasm: 50, enthusiasmChange: 5, capacity: 800_000, joined: 1 });
  });
});
