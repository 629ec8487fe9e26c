import { afterEach, describe, expect, it } from "vitest";
import type { AwardEntry } from "../../shared/api/awardsAnswers";
import type { ConferenceYear, LedgerEntry, SeasonRow, TeamLine, TimelineYear } from "../../shared/api/historyAnswers";
import { installNaming } from "../../shared/season/naming";
import {
  conferenceTiles,
  filterLedger,
  finishDepth,
  honorGrid,
  ledgerCountText,
  programHonorText,
  programTiles,
  programTrend,
  repeatText,
  shownHonors,
  timelineTiles,
} from "./history";

afterEach(() => installNaming(null));

function line(program_id: number, school: string, finish: TeamLine["finish"] = "champion"): TeamLine {
  return { program_id, school, conference: "SEC", w: 40, l: 20, conf_w: 20, conf_l: 10, rpi_rank: 3, finish };
}

function year(y: number, champion: TeamLine | null): TimelineYear {
  return { year: y, champion, runner_up: null, final_series: null, omaha: [], rpi_top: null, preseason_top: null, awards: [], stories: [] };
}

function season(over: Partial<SeasonRow>): SeasonRow {
  return {
    program_id: 7,
    school: "Home U",
    conference: "SEC",
    year: 2027,
    w: 30,
    l: 25,
    conf_w: 15,
    conf_l: 15,
    conf_rank: 4,
    rpi_rank: 30,
    class_rank: null,
    finish: "none",
    prestige_before: 50,
    prestige_after: 52,
    ...over,
  };
}

describe("finish depth", () => {
  it.each([
    ["none", 0],
    ["conference", 1],
    ["cws", 4],
    ["champion", 6],
    ["bogus", 0],
  ])("%s is %i", (finish, depth) => expect(finishDepth(finish)).toBe(depth));
});

describe("timeline tiles", () => {
  it("counts one champion and two repeats for three titles in a row", () => {
    const years = [year(2029, line(7, "Home U")), year(2028, line(7, "Home U")), year(2027, line(7, "Home U"))];
    expect(timelineTiles(years, 7)).toEqual({ seasons: 3, champions: 1, mostTitles: { count: 3, school: "Home U" }, yourTitles: 3, repeats: 2 });
    expect(repeatText(2)).toBe("2 repeat titles league-wide");
    expect(repeatText(1)).toBe("1 repeat title league-wide");
  });
  it("gives the most titles to the school whose first title comes first among equals", () => {
    const years = [
      year(2030, line(9, "Far State")),
      year(2029, line(7, "Home U")),
      year(2028, line(7, "Home U")),
      year(2027, line(9, "Far State")),
      year(2026, null),
    ];
    const tiles = timelineTiles(years, 3);
    expect(tiles.mostTitles).toEqual({ count: 2, school: "Far State" });
    expect([tiles.champions, tiles.yourTitles, tiles.repeats]).toEqual([2, 0, 1]);
  });
  it("has no most titles without a champion", () => expect(timelineTiles([year(2027, null)], 7).mostTitles).toBeNull());
});

describe("ledger", () => {
  const entry = (school: string, conference: string) => ({ school, conference }) as LedgerEntry;
  const rows = [entry("Home U", "SEC"), entry("Far State", "ACC"), entry("Homestead", "ACC")];
  it.each([
    ["", "", 3],
    ["ACC", "", 2],
    ["", "HOME", 2],
    ["ACC", "home", 1],
    ["SEC", "far", 0],
  ])("conference %j and search %j leave %i", (conference, search, n) => expect(filterLedger(rows, conference, search)).toHaveLength(n));
  it("counts programs and the seasons", () => {
    expect(ledgerCountText(310, 1)).toBe("310 programs · 1 season");
    expect(ledgerCountText(310, 4)).toBe("310 programs · 4 seasons");
  });
});

describe("program tiles", () => {
  it("counts tournaments, trips, conference titles and titles", () => {
    const rows = [
      season({ finish: "champion", conf_rank: 1, w: 50, l: 12 }),
      season({ finish: "cws" }),
      season({ finish: "regional" }),
      season({ finish: "conference", conf_rank: 1 }),
      season({ finish: "none" }),
    ];
    expect(programTiles(rows)).toEqual({ w: 170, l: 112, tournaments: 3, omaha: 2, confTitles: 2, titles: 1 });
  });
});

describe("program trend", () => {
  it.each([
    ["ranks no worse than 37 run to 50", [1, 37, null], [1, 50], [1, 50]],
    ["a rank of 51 stretches to 100", [51, 2], [1, 100], [1, 50, 100]],
  ])("RPI: %s", (_, ranks, domain, ticks) => {
    const trend = programTrend(
      ranks.map((rpi_rank, i) => season({ year: 2027 + i, rpi_rank })),
      "rpi",
    );
    expect([trend.domain, trend.ticks, trend.invert]).toEqual([domain, ticks, true]);
    expect(trend.points.map((p) => p.value)).toEqual(ranks);
  });
  it.each([
    [[8], 10],
    [[43, 20], 50],
    [[50], 50],
  ])("wins %j run to %i", (wins, top) =>
    expect(
      programTrend(
        wins.map((w, i) => season({ w, year: 2027 + i })),
        "w",
      ).domain,
    ).toEqual([0, top]),
  );
  it("puts seasons in year order with their notes", () => {
    const trend = programTrend([season({ year: 2028, prestige_before: 52, prestige_after: 50 }), season({ year: 2027 })], "prestige");
    expect(trend.points).toEqual([
      { label: "2027", value: 52, note: "+2" },
      { label: "2028", value: 50, note: "-2" },
    ]);
  });
});

describe("program honours", () => {
  const honor = (kind: AwardEntry["kind"], conference: string | null, team = 1) =>
    ({ kind, conference, conference_id: conference ? 1 : null, team }) as AwardEntry;
  const honors = [honor("player_of_year", null), honor("all_conference", "SEC"), honor("gold_glove", "SEC"), honor("all_american", null, 2)];
  it("counts conference honours in the grid while the table shows national ones", () => {
    installNaming({ all_american: "All-Star", gold_glove: "Gold Glove" });
    const grid = honorGrid(honors);
    expect(grid).toHaveLength(12);
    expect(grid.filter((g) => g.count > 0).map((g) => g.label)).toEqual(["National POY", "All-Star", "Conference Gold Glove", "All-Conference"]);
    expect(shownHonors(honors, false).map((h) => h.kind)).toEqual(["all_american", "player_of_year"]);
    expect(shownHonors(honors, true)).toHaveLength(4);
  });
  it.each([
    [honor("all_american", null, 3), "All-National, third team", false],
    [honor("all_conference", "SEC"), "SEC All-Conference", false],
    [honor("gold_glove", null), "National Fielding Award", false],
    [honor("silver_slugger", "SEC"), "SEC Silver Slugger", false],
    [honor("player_of_year", null), "Player of the Year", true],
    [honor("pitcher_of_year", "SEC"), "SEC Pitcher of the Year", true],
  ])("%o reads %j", (h, text, bold) => {
    installNaming({ all_american: "All-National", gold_glove: "Fielding Award", silver_slugger: "Silver Slugger" });
    expect(programHonorText(h)).toEqual({ text, bold });
  });
});

describe("conference tiles", () => {
  it("sums bids and counts the deepest runs", () => {
    const y = (bids: number, deepest: TeamLine | null): ConferenceYear => ({ year: 2027, regular: null, tournament: null, bids, deepest });
    expect(conferenceTiles([y(3, line(1, "A", "champion")), y(2, line(2, "B", "cws")), y(0, null), y(1, line(3, "C", "super"))])).toEqual({
      seasons: 4,
      bids: 6,
      titles: 1,
      omaha: 2,
    });
  });
});
