import { describe, expect, it } from "vitest";
import { awardName, awardWeight, byLastName, honorText, statPairs } from "./awardNames";
import { installNaming } from "../../shared/season/naming";

describe("award names", () => {
  it.each([
    ["player_of_year", true, 1, "Player of the Year"],
    ["player_of_year", false, 1, "Conference Player of the Year"],
    ["gold_glove", true, 2, "2× Gold Glove"],
    ["silver_slugger", false, 3, "3× Conference Silver Slugger"],
    ["all_american", true, 1, "All-American"],
    ["all_conference", false, 1, "All-Conference"],
  ] as const)("%s national=%s count=%d reads %s", (kind, national, count, text) => {
    installNaming({ gold_glove: "Gold Glove", silver_slugger: "Silver Slugger", all_american: "All-American" });
    expect(honorText(kind, national, count)).toBe(text);
  });

  it("follow the save's naming", () => {
    installNaming({ gold_glove: "Golden Mitt" });
    expect(awardName("gold_glove", false)).toBe("Conference Golden Mitt");
    installNaming(null);
  });
});

describe("stat pairs", () => {
  it.each([
    [
      ".313, 12 HR, 40 RBI",
      [
        [".313", "AVG"],
        ["12", "HR"],
        ["40", "RBI"],
      ],
    ],
    [
      "8-2, 2.10 ERA, 90 SO",
      [
        ["8-2", "W-L"],
        ["2.10", "ERA"],
        ["90", "SO"],
      ],
    ],
    [
      "12 SV, 1.50 ERA, 40 SO",
      [
        ["12", "SV"],
        ["1.50", "ERA"],
        ["40", "SO"],
      ],
    ],
    [
      "+3.1 Fld · -0.4 OAA",
      [
        ["+3.1", "Fld"],
        ["-0.4", "OAA"],
      ],
    ],
    [
      "---, 0 HR, 0 RBI",
      [
        ["---", "AVG"],
        ["0", "HR"],
        ["0", "RBI"],
      ],
    ],
  ])("%s", (line, pairs) => {
    expect(statPairs(line)).toEqual(pairs);
  });
});

describe("award weight", () => {
  it.each([
    ["player_of_year", null, 1, 0],
    ["player_of_year", 4, 1, 0.5],
    ["freshman_of_year", 4, 1, 2.5],
    ["all_american", null, 2, 5],
    ["all_conference", 4, 1, 6.5],
    ["gold_glove", null, 1, 7],
    ["gold_glove", 4, 1, 9],
    ["silver_slugger", 4, 1, 10],
  ] as const)("%s in conference %s, team %d weighs %d", (kind, conference_id, team, weight) => {
    expect(awardWeight({ kind, conference_id, team })).toBe(weight);
  });

  it("orders cards by the last word of the name", () => {
    expect(byLastName([{ name: "Zed Adams" }, { name: "Al Van Buren" }, { name: "Bo Able" }]).map((x) => x.name)).toEqual([
      "Bo Able",
      "Zed Adams",
      "Al Van Buren",
    ]);
  });
});
