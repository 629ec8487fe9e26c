import { beforeEach, describe, expect, it } from "vitest";
import { bidsText, fieldChoices, fieldRounds, fitField } from "./leagueRules";
import { DEFAULT_NAMING, installNaming, mergeNaming, rewrite, rewriteWith } from "./naming";
import { finishLabel, headerLine, phaseLabel, stageLabel, weekShown } from "./phases";

beforeEach(() => installNaming(null));

describe("naming rewrite", () => {
  const naming = mergeNaming({ series: "Diamond Series", finals: "Diamond Finals", series_trip: "the Diamond", series_short: "DS" });

  it("replaces round and award names in one left-to-right pass", () => {
    expect(rewriteWith(naming, "College World Series")).toBe("Diamond Series");
    expect(rewriteWith(naming, "CWS Finals")).toBe("Diamond Finals");
    expect(rewriteWith(naming, "College World Series (CWS)")).toBe("Diamond Series");
    expect(rewriteWith(naming, "Road to Omaha")).toBe("Road to the Diamond");
    expect(rewriteWith(naming, "CWS")).toBe("DS");
    expect(rewriteWith(naming, "3 All-Americans and a Gold Glove")).toBe("3 All-Nationals and a Fielding Award");
    expect(rewriteWith(naming, "NCAA field of 64")).toBe("National Tournament of 64");
    expect(rewriteWith(naming, "NCAA Tournament")).toBe("National Tournament");
  });

  it("does not rewrite its own output", () => {
    const odd = mergeNaming({ series: "CWS" });
    expect(rewriteWith(odd, "College World Series")).toBe("CWS");
  });

  it("lays a naming over the defaults and reads labels through it", () => {
    expect(mergeNaming({ playoff: "The Dance" }).series).toBe(DEFAULT_NAMING.series);
    installNaming({ ...DEFAULT_NAMING, series: "Diamond Series", finals: "Diamond Finals" });
    expect(stageLabel("cws")).toBe("Diamond Series");
    expect(stageLabel("final")).toBe("Diamond Finals");
    expect(finishLabel("cws")).toBe(DEFAULT_NAMING.series_short);
    expect(finishLabel("none")).toBe("");
    expect(rewrite("plain text")).toBe("plain text");
  });
});

describe("phases", () => {
  it("labels phases and shows an unknown one raw", () => {
    expect(phaseLabel("postseason_wrap")).toBe("Season Review");
    expect(phaseLabel("mystery")).toBe("mystery");
  });

  const state = { year: 2027, phase: "recruiting", recruiting_week: 0, signing_wave: 0 };
  it("writes the header line", () => {
    expect(headerLine({ ...state, phase: "preseason" }, { w: 0, l: 0, conf_w: 0, conf_l: 0 })).toBe("2027 \u00b7 Preseason");
    expect(headerLine({ ...state, recruiting_week: 2 }, null)).toBe("2027 \u00b7 Recruiting \u00b7 Week 2");
    expect(headerLine({ ...state, recruiting_week: 5, signing_wave: 2 }, null)).toBe("2027 \u00b7 Recruiting \u00b7 Wave 3");
    expect(headerLine({ ...state, phase: "regular_season" }, { w: 12, l: 5, conf_w: 6, conf_l: 2 })).toBe("2027 \u00b7 Regular Season \u00b7 12-5 (6-2)");
  });

  it("opens Home on the week before the next one, held within 1 to 14", () => {
    expect(weekShown({ week: 5, phase: "regular_season" })).toBe(4);
    expect(weekShown({ week: 1, phase: "regular_season" })).toBe(1);
    expect(weekShown({ week: null, phase: "preseason" })).toBe(1);
    expect(weekShown({ week: null, phase: "recruiting" })).toBe(14);
    expect(weekShown({ week: 20, phase: "postseason" })).toBe(14);
  });
});

describe("rules", () => {
  it.each([
    [310, 64, 64, [64, 32, 16, 8]],
    [20, 64, 16, [16, 8]],
    [32, 64, 32, [32, 16, 8]],
    [12, 32, 8, [8]],
    [5, 16, 8, [8]],
    [20, 8, 8, [16, 8]],
  ])("a league of %i schools lowers field %i to %i and offers %j", (programs, field, fitted, offered) => {
    expect(fitField(field, programs)).toBe(fitted);
    expect(fieldChoices(programs)).toEqual(offered);
  });

  it.each([
    [64, "16 Regionals → 8 Supers → Championship Series"],
    [32, "8 Regionals → Championship Series"],
    [16, "8 Supers → Championship Series"],
    [8, "Championship Series"],
  ])("field %i plays %s", (field, text) => expect(fieldRounds(field)).toBe(text));

  it.each([
    [true, 64, 31, "31 conference champions"],
    [true, 16, 31, "Best 16 of 31 champions by RPI"],
    [true, 16, 16, "16 conference champions"],
    [false, 32, 31, "RPI top 32"],
  ])("automatic bids %s with field %i and %i conferences: %s", (on, field, n, text) => expect(bidsText(on, field, n)).toBe(text));
});
