import { describe, expect, it } from "vitest";
import type { RushmoreFace } from "../../shared/api/awardsAnswers";
import { installNaming } from "../../shared/season/naming";
import { honorTexts, legacy, mountainSlots, pickable, splitName, successLine, summaryLine, yearsText } from "./rushmoreText";

function face(extra: Partial<RushmoreFace> = {}): RushmoreFace {
  return {
    player_id: 1,
    name: "Al Avery",
    position: "C",
    program_id: 1,
    school: "North State",
    colors: { primary: "#112233", secondary: "#ffeedd" },
    face_key: "1|Al Avery|Northtown, NS",
    first: 2031,
    last: 2034,
    seasons: 4,
    war: 9.44,
    score: 0.876,
    qualified: true,
    honors: [],
    titles: 0,
    omaha: 0,
    best_finish: "none",
    best_year: null,
    carved: null,
    picked_by: null,
    ...extra,
  };
}

describe("face card texts", () => {
  it.each([
    [2031, 2031, "2031"],
    [2031, 2034, "2031–34"],
    [2099, 2102, "2099–02"],
  ])("years %d to %d read %s", (first, last, text) => {
    expect(yearsText(first, last)).toBe(text);
  });

  it("rounds the legacy score to a whole percent", () => {
    expect(legacy(0.876)).toBe(88);
    expect(legacy(0.8999999999999999)).toBe(90);
    expect(legacy(0)).toBe(0);
  });

  it("counts honours and prefixes a conference's", () => {
    installNaming({ gold_glove: "Gold Glove" });
    expect(
      honorTexts(
        face({
          honors: [
            { kind: "gold_glove", national: true, count: 2 },
            { kind: "player_of_year", national: false, count: 1 },
          ],
        }),
      ),
    ).toEqual(["2× Gold Glove", "Conference Player of the Year"]);
    installNaming(null);
  });

  it.each([
    [{ titles: 1, best_year: 2032, best_finish: "champion", omaha: 1 }, "2032 national champion"],
    [{ titles: 2, best_year: 2033, best_finish: "champion", omaha: 3 }, "2× national champion"],
    [{ titles: 0, best_year: 2033, best_finish: "cws", omaha: 1 }, "1 Championship Series trip"],
    [{ titles: 0, best_year: 2033, best_finish: "finals", omaha: 2 }, "2 Championship Series trips"],
    [{ titles: 0, best_year: null, best_finish: "conference", omaha: 0 }, null],
  ])("success %o reads %s", (record, text) => {
    expect(successLine(face(record))).toBe(text);
  });

  it("sums a candidate up in one line", () => {
    const f = face({
      honors: [
        { kind: "player_of_year", national: true, count: 1 },
        { kind: "all_american", national: true, count: 2 },
        { kind: "gold_glove", national: true, count: 1 },
      ],
      omaha: 2,
    });
    expect(summaryLine(f)).toBe("9.4 WAR · Player of the Year · 2× All-National · 2 Championship Series trips");
  });

  it("splits a name at its last space and fills four places", () => {
    expect(splitName("Al Van Buren")).toEqual(["Al Van", "Buren"]);
    expect(mountainSlots([1, 2, 3])).toEqual([1, 2, 3, null]);
  });

  it("offers the candidates off the mountain whose name holds the query", () => {
    const faces = [face({ player_id: 1 })];
    const candidates = [face({ player_id: 1 }), face({ player_id: 2, name: "Bo Banks" }), face({ player_id: 3, name: "Cy Cole" })];
    expect(pickable(candidates, faces, "").map((c) => c.player_id)).toEqual([2, 3]);
    expect(pickable(candidates, faces, "BAN").map((c) => c.player_id)).toEqual([2]);
  });
});
