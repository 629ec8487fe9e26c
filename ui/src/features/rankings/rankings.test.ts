import { describe, expect, it } from "vitest";
import { nationalRows, perGame, pollTable, rankingChoices, rpiTable, shownChoice, winShare, type RankingChoice } from "./rankings";
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";
import { standingsRow } from "../../shared/testing/standingsRow";

function row(program_id: number, school: string, rpi_rank: number | null, extra: Partial<StandingsRow> = {}): StandingsRow {
  return standingsRow({ program_id, school, rpi_rank, ...extra });
}

function conference(abbrev: string, rows: StandingsRow[]): StandingsConference {
  return { conference_id: abbrev.length, name: `${abbrev} Conference`, abbrev, berths: 4, rows };
}

describe("the national RPI list", () => {
  const conferences = [
    conference("EAST", [row(1, "Cedar", null), row(2, "Birch", 3), row(3, "Alder", null)]),
    conference("WEST", [row(4, "Dogwood", 1), row(5, "Elm", 26), row(6, "Alder", null)]),
  ];

  it("puts every program in RPI order, unranked last by school, each tagged with its conference", () => {
    const rows = nationalRows(conferences);
    expect(rows.map((r) => [r.program_id, r.conference])).toEqual([
      [4, "WEST"],
      [2, "EAST"],
      [5, "WEST"],
      [3, "EAST"],
      [6, "WEST"],
      [1, "EAST"],
    ]);
    expect(rows[0]!.conference_name).toBe("WEST Conference");
  });

  it("keeps only programs ranked 25 or better in the top 25", () => {
    const rows = nationalRows(conferences);
    expect(rpiTable(rows, "rpi-top").map((r) => r.program_id)).toEqual([4, 2]);
    expect(rpiTable(rows, "rpi-all")).toHaveLength(6);
  });

  it("keeps the first 25 poll rows in the preseason top 25", () => {
    const poll = Array.from({ length: 30 }, (_, i) => i + 1);
    expect(pollTable(poll, "poll-top")).toEqual(poll.slice(0, 25));
    expect(pollTable(poll, "poll-all")).toHaveLength(30);
  });
});

describe("the ranking shown", () => {
  it("offers the poll's choices only when the poll has rows", () => {
    expect(rankingChoices(0).map((c) => c.label)).toEqual(["RPI Top 25", "RPI, all programs"]);
    expect(rankingChoices(310).map((c) => c.label)).toEqual(["RPI Top 25", "RPI, all programs", "Preseason Top 25", "Preseason, all programs"]);
  });

  it("opens on the poll before any RPI rank and on the RPI top 25 after, and keeps a choice while offered", () => {
    const cases: [RankingChoice | null, boolean, number, RankingChoice][] = [
      [null, false, 310, "poll-top"], // the preseason
      [null, true, 310, "rpi-top"], // after the first ranked week
      [null, false, 0, "rpi-top"], // no poll
      ["poll-all", true, 310, "poll-all"],
      ["rpi-all", false, 310, "rpi-all"],
      ["poll-all", false, 0, "rpi-top"], // the poll failed or is empty
    ];
    for (const [chosen, ranked, poll, shown] of cases) expect(shownChoice(chosen, ranked, poll), `${chosen} ${ranked} ${poll}`).toBe(shown);
  });
});

describe("the team figures", () => {
  it("divides runs by games played, at least one", () => {
    expect(perGame(50, { w: 6, l: 4 })).toBe(5);
    expect(perGame(0, { w: 0, l: 0 })).toBe(0);
    expect(perGame(7, { w: 0, l: 0 })).toBe(7);
  });

  it("sorts last seasons by their share of wins, programs without one below", () => {
    const lasts = [{ w: 30, l: 30 }, null, { w: 40, l: 20 }, { w: 0, l: 0 }];
    const sorted = [...lasts].sort((a, b) => winShare(b) - winShare(a));
    expect(sorted).toEqual([{ w: 40, l: 20 }, { w: 30, l: 30 }, { w: 0, l: 0 }, null]);
  });
});
