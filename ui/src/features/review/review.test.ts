import { afterEach, describe, expect, it } from "vitest";
import type { ConferenceSummaryRow } from "../../shared/api/leagueAnswers";
import { installNaming } from "../../shared/season/naming";
import {
  heroTitle,
  mandateMet,
  movement,
  NO_NATIONAL_FILTERS,
  nationalRows,
  payoutScale,
  prestigeMovers,
  quartileTone,
  seasonCell,
  seasonOrder,
  summarySpots,
} from "./review";
import { season } from "./reviewFixtures";

afterEach(() => installNaming(null));

const rows = [
  season(1, "Able", "none", 3),
  season(2, "Baker", "cws", 9),
  season(3, "Cole", "champion", 4, { conference: "SEA" }),
  season(4, "Dale", "cws", null),
  season(5, "Eton", "cws", 2),
  season(6, "Fry", "finals", 1),
  season(7, "Gale", "none", null),
  season(8, "Abbot", "none", null),
  season(9, "Hale", "regional", 30),
];

describe("season order", () => {
  it("goes by finish, then RPI with none last, then school", () => {
    expect(seasonOrder(rows).map((r) => r.school)).toEqual(["Cole", "Fry", "Eton", "Baker", "Dale", "Hale", "Able", "Abbot", "Gale"]);
  });
});

describe("the hero's title", () => {
  it.each([
    ["champion", "National Champions"],
    ["none", "No Postseason"],
    ["super", "Super Regional"],
  ])("%s reads %s", (finish, title) => expect(heroTitle(finish)).toBe(title));
  it("names a runner-up by the finals label", () => {
    installNaming({ finals: "Title Round" });
    expect(heroTitle("finals")).toBe("Title Round");
  });
});

describe("the mandate", () => {
  it.each([
    [{ kind: "omaha", rpi: 0 }, "cws", 40, true],
    [{ kind: "omaha", rpi: 0 }, "super", 1, false],
    [{ kind: "super", rpi: 0 }, "super", null, true],
    [{ kind: "tournament", rpi: 0 }, "regional", null, true],
    [{ kind: "tournament", rpi: 0 }, "conference", 2, false],
    [{ kind: "rpi", rpi: 25 }, "none", 25, true],
    [{ kind: "rpi", rpi: 25 }, "none", 26, false],
    [{ kind: "rpi", rpi: 25 }, "champion", null, false],
  ] as const)("%o with %s and RPI %j: met %s", (goal, finish, rpi_rank, met) => expect(mandateMet(goal, { finish, rpi_rank })).toBe(met));
});

describe("quartile colour", () => {
  it.each([
    [16, 64, "good"],
    [17, 64, undefined],
    [48, 64, undefined],
    [49, 64, "bad"],
    [3, 10, "good"],
    [4, 10, undefined],
    [8, 10, "bad"],
  ])("%i of %i is %s", (rank, teams, tone) => expect(quartileTone(rank, teams)).toBe(tone));
});

describe("prestige movers", () => {
  it("takes three each way, ties in season order", () => {
    const moved = [
      season(1, "A", "none", null, { prestige_after: 53 }),
      season(2, "B", "cws", 5, { prestige_after: 53 }),
      season(3, "C", "none", 9, { prestige_after: 55 }),
      season(4, "D", "none", 1, { prestige_after: 53 }),
      season(5, "E", "none", 1, { prestige_after: 47 }),
      season(6, "F", "none", 2, { prestige_after: 50 }),
    ];
    const { gains, drops } = prestigeMovers(moved);
    expect(gains.map((r) => r.school)).toEqual(["C", "B", "D"]);
    expect(drops.map((r) => r.school)).toEqual(["E"]);
  });
});

describe("national filters", () => {
  it.each([
    [{}, 9],
    [{ finish: "omaha" }, 5],
    [{ finish: "tournament" }, 6],
    [{ finish: "cws" }, 3],
    [{ finish: "none" }, 3],
    [{ conference: "SEA" }, 1],
    [{ search: "AB" }, 2],
  ])("%o keeps %i", (f, n) => expect(nationalRows(rows, { ...NO_NATIONAL_FILTERS, ...f })).toHaveLength(n));
});

function conference(over: Partial<ConferenceSummaryRow>): ConferenceSummaryRow {
  return {
    conference_id: 1,
    conference: "MWC",
    name: "Mountain West",
    rank: 3,
    rank_before: 3,
    members: 10,
    members_before: 10,
    bids: 2,
    omaha: 0,
    best_finish: "regional",
    prestige: 50,
    prestige_before: 49,
    payout: 1_100_000,
    payout_before: 1_080_000,
    ...over,
  };
}

describe("conference summary", () => {
  it.each([
    [{ rank: null }, { kind: "out" }],
    [{ rank_before: null }, { kind: "new" }],
    [
      { rank: 1, rank_before: 4 },
      { kind: "up", size: 3 },
    ],
    [
      { rank: 5, rank_before: 4 },
      { kind: "down", size: 1 },
    ],
    [{}, { kind: "same" }],
  ])("%o moves %o", (over, m) => expect(movement(conference(over))).toEqual(m));

  it("finds the biggest climb, raise and cut", () => {
    const list = [
      conference({ conference_id: 1, rank: 2, rank_before: 5, payout: 1_000_000, payout_before: 900_000 }),
      conference({ conference_id: 2, rank: 1, rank_before: 4, payout: 1_300_000, payout_before: 1_100_000 }),
      conference({ conference_id: 3, rank: 9, rank_before: 6, payout: 800_000, payout_before: 950_000 }),
      conference({ conference_id: 4, rank: null, rank_before: 1, payout: null, payout_before: 2_000_000 }),
    ];
    const spots = summarySpots(list);
    expect([spots.climb?.row.conference_id, spots.climb?.rise]).toEqual([1, 3]);
    expect([spots.raise?.row.conference_id, spots.raise?.change]).toEqual([2, 200_000]);
    expect([spots.cut?.row.conference_id, spots.cut?.change]).toEqual([3, -150_000]);
    expect(payoutScale(list)).toBe(2_000_000);
    expect(summarySpots([conference({ payout: null })])).toEqual({ climb: null, raise: null, cut: null });
    expect(payoutScale([])).toBe(1);
  });

  it.each([
    [{ members_before: 0 }, null],
    [
      { bids: 1, best_finish: "conference" },
      { text: "1 bid", champion: false },
    ],
    [
      { bids: 3, omaha: 1, best_finish: "cws" },
      { text: "3 bids · 1 Trip · Best: Trip", champion: false },
    ],
    [
      { bids: 4, omaha: 2, best_finish: "champion" },
      { text: "4 bids · 2 Trip", champion: true },
    ],
  ])("season cell of %o", (over, cell) => {
    installNaming({ series_trip: "Trip", series_short: "Trip" });
    expect(seasonCell(conference(over))).toEqual(cell);
  });
});
