import { describe, expect, it } from "vitest";
import { capMark, classYear, fnv1a, mulberry32, traitsFromSeed, wearsBeard, weightedPick } from "./traits";

describe("random numbers", () => {
  it("hashes with 32-bit FNV-1a", () => {
    expect(fnv1a("")).toBe(2166136261);
    expect(fnv1a("a")).toBe(0xe40c292c);
    expect(fnv1a("foobar")).toBe(0xbf9cf968);
  });

  it("draws Mulberry32 numbers in [0, 1)", () => {
    const next = mulberry32(1);
    // Reference outputs of Mulberry32 seeded with 1.
    expect(Math.round(next() * 4294967296)).toBe(2693262067);
    expect(Math.round(next() * 4294967296)).toBe(11749833);
    expect(Math.round(next() * 4294967296)).toBe(2265367787);
    expect(Math.round(mulberry32(0xe40c292c)() * 4294967296)).toBe(2670119670);
  });

  it("picks by weight and falls back to the last index", () => {
    expect(weightedPick(0, [1, 1])).toBe(0);
    expect(weightedPick(0.49, [1, 1])).toBe(0);
    expect(weightedPick(0.5, [1, 1])).toBe(1);
    expect(weightedPick(0.2, [0, 0, 1])).toBe(2);
    expect(weightedPick(0.5, [0, 0])).toBe(1);
  });
});

describe("traits", () => {
  it("the same seed gives the same face; a new hometown a new one", () => {
    const a = traitsFromSeed("12|Sam Ortiz|Tulsa, OK");
    expect(traitsFromSeed("12|Sam Ortiz|Tulsa, OK")).toEqual(a);
    expect(traitsFromSeed("12|Sam Ortiz|Tampa, FL")).not.toEqual(a);
  });

  it("a light-skinned player makes one more draw before his expression", () => {
    // Find one seed of each kind and check that the freckle draw shifts what follows.
    let light = "";
    let dark = "";
    for (let i = 0; (!light || !dark) && i < 500; i++) {
      const t = traitsFromSeed(`seed ${i}`);
      if (t.skin <= 2 && !light) light = `seed ${i}`;
      if (t.skin >= 3 && !dark) dark = `seed ${i}`;
    }
    const draws = (seed: string) => {
      const next = mulberry32(fnv1a(seed));
      return Array.from({ length: 30 }, () => next());
    };
    // skin, hair, iris, style, 19 measures, beard, eye black = 25 draws; then freckles (light only).
    const lightTraits = traitsFromSeed(light);
    expect(lightTraits.expression).toBe((["neutral", "smirk", "grin", "stoic", "squint"] as const)[weightedPick(draws(light)[26]!, [34, 20, 18, 16, 12])]);
    const darkTraits = traitsFromSeed(dark);
    expect(darkTraits.freckles).toBe(false);
    expect(darkTraits.expression).toBe((["neutral", "smirk", "grin", "stoic", "squint"] as const)[weightedPick(draws(dark)[25]!, [34, 20, 18, 16, 12])]);
  });
});

describe("class years and beards", () => {
  it("maps class labels to drawing years", () => {
    expect([classYear("IN"), classYear("FR"), classYear("SO"), classYear("JR"), classYear("SR"), classYear("GR")]).toEqual([0, 1, 2, 3, 4, 4]);
  });
  it("a freshman with beardiness 0.15 is clean-shaven, the same player as a junior is not", () => {
    expect(wearsBeard({ beardiness: 0.15 }, 1)).toBe(false);
    expect(wearsBeard({ beardiness: 0.15 }, 3)).toBe(true);
  });
});

describe("cap mark", () => {
  it.each([
    ["LSU", "LSU"],
    ["TX", "TX"],
    ["A&M", "A&M"],
    ["Peachtree Institute of Technology", "P"],
    ["state tech", "S"],
    ["", ""],
  ])("%s shows %s", (school, mark) => expect(capMark(school)).toBe(mark));
});
