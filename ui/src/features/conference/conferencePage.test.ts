import { describe, expect, it } from "vitest";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import { standingsRow } from "../../shared/testing/standingsRow";
import { eraSortValue, pitchingLeaders } from "../program/programPage";
import { averageRpi, raceLine, rpiPlace } from "./conferencePage";

function table(abbrev: string, ranks: (number | null)[]): StandingsConference {
  return {
    conference_id: abbrev.length,
    name: abbrev,
    abbrev,
    berths: 1,
    rows: ranks.map((rpi_rank, i) => standingsRow({ program_id: i + 1, school: `${abbrev} ${i}`, rpi_rank })),
  };
}

describe("a conference's RPI", () => {
  const league = [table("A", [10, 20, null]), table("B", [5, 7]), table("C", [null]), table("D", [40])];
  it.each([
    ["A", 15, { place: 2, of: 4 }],
    ["B", 6, { place: 1, of: 4 }],
    ["D", 40, { place: 3, of: 4 }],
    ["C", null, null],
  ])("%s averages %s and places %o", (abbrev, average, place) => {
    expect(averageRpi(league.find((t) => t.abbrev === abbrev)!.rows)).toBe(average);
    expect(rpiPlace(league, abbrev)).toEqual(place);
  });
});

describe("the conference race", () => {
  it.each([
    [[], "Conference play has not started"],
    [[standingsRow({ program_id: 1, school: "A U", w: 3, l: 0 })], "Conference play has not started"],
    [
      [standingsRow({ program_id: 1, school: "A U", conf_w: 4, conf_l: 2 }), standingsRow({ program_id: 2, school: "B U", conf_w: 3 })],
      "A U leads the standings · 4-2",
    ],
  ])("reads %#", (rows, text) => {
    expect(raceLine(rows)).toBe(text);
  });
});

describe("the Program page's pitchers", () => {
  const line = { h: 0, r: 0, er: 0, bb: 0, so: 0, hr: 0, g: 1, gs: 0, w: 0, l: 0, sv: 0, hbp: 0, fip_base: 0, war: 0, position: "RP" };
  it("leads with the most outs and leaves out those who never got one", () => {
    const rows = [
      { ...line, player_id: 1, name: "Zed", outs: 9 },
      { ...line, player_id: 2, name: "Abe", outs: 0 },
      { ...line, player_id: 3, name: "Cal", outs: 30 },
      { ...line, player_id: 4, name: "Bo", outs: 9 },
    ];
    expect(pitchingLeaders(rows).map((p) => p.name)).toEqual(["Cal", "Bo", "Zed"]);
  });
  it.each([
    [{ er: 0, outs: 0 }, 99],
    [{ er: 3, outs: 27 }, 3],
    [{ er: 1, outs: 3 }, 9],
  ])("sorts %o as ERA %d", (p, era) => {
    expect(eraSortValue(p)).toBe(era);
  });
});
