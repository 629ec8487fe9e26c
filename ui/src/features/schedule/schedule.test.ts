import { describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { playCell, scheduleLines, shownGame, weekCell, withManaged } from "./schedule";
import { daysLabel, rankBadge, selectedSeries, shownCandidates, slateSummary, slotLabel, swapToast } from "./slate";
import type { SlateRow, SwapCandidate, SwapOption } from "../../shared/api/scheduleAnswers";

function game(id: number, runs: [number, number] | null, extra: Partial<ScheduleGame> = {}): ScheduleGame {
  return {
    id,
    day: id,
    week: 1 + Math.floor(id / 7),
    weekday: "Fri",
    stage: "regular",
    home: true,
    conference: false,
    opponent_id: 100 + id,
    opponent: `Opp ${id}`,
    runs_for: runs?.[0] ?? null,
    runs_against: runs?.[1] ?? null,
    managed: false,
    ...extra,
  };
}

describe("the schedule's rows", () => {
  it("counts the running record over played games only and carries it past unplayed ones", () => {
    const lines = scheduleLines([game(1, [5, 3]), game(2, null), game(3, [1, 2]), game(4, null, { managed: true }), game(5, [7, 0])]);
    expect(lines.map((l) => [l.won, l.record])).toEqual([
      [true, "1-0"],
      [null, ""],
      [false, "1-1"],
      [null, ""],
      [true, "2-1"],
    ]);
  });

  it("gives an unplayed game a checkbox, a played managed game 'Played' and an unmanaged played game nothing", () => {
    const cases: [ScheduleGame, string][] = [
      [game(1, null), "checkbox"],
      [game(2, null, { managed: true }), "checkbox"],
      [game(3, [4, 2], { managed: true }), "played"],
      [game(4, [4, 2]), "none"],
      [game(5, [0, 0], { runs_against: null }), "checkbox"],
    ];
    for (const [g, cell] of cases) expect(playCell(g), `game ${g.id}`).toBe(cell);
  });

  it("names the week in the regular season and the stage after it", () => {
    expect(weekCell({ stage: "regular", week: 9 })).toBe("9");
    expect(weekCell({ stage: "super", week: 16 })).toBe("Super Regional");
  });

  it("shows the clicked played game, else the latest played one, and nothing before any is played", () => {
    const games = [game(1, [5, 3]), game(2, [2, 3]), game(3, null)];
    const cases: [number | null, number | null][] = [
      [null, 2],
      [1, 1],
      [3, 2], // an unplayed game is never shown
      [42, 2], // a game no longer listed
    ];
    for (const [clicked, shown] of cases) expect(shownGame(games, clicked), `clicked ${clicked}`).toBe(shown);
    expect(shownGame([game(1, null)], null)).toBeNull();
    expect(shownGame([], 1)).toBeNull();
  });

  it("changes one game's managed flag in a copy of the schedule", () => {
    const games = [game(1, null), game(2, null, { managed: true })];
    expect(withManaged(games, 2, false).map((g) => g.managed)).toEqual([false, false]);
    expect(withManaged(games, 1, true).map((g) => g.managed)).toEqual([true, true]);
    expect(games.map((g) => g.managed)).toEqual([false, true]);
  });
});

function candidate(id: number, extra: Partial<SwapCandidate> = {}): SwapCandidate {
  return { program_id: id, school: `School ${id}`, conference: "MWC", rank: null, power: null, miles: 100, ...extra };
}

function series(id: number, extra: Partial<SlateRow> = {}, opponent: Partial<SwapCandidate> = {}): SlateRow {
  return { game_id: id, week: 1, midweek: false, home: true, conference: false, games: 3, opponent: candidate(id + 100, opponent), ...extra };
}

describe("the non-conference slate", () => {
  it("weights the summary by games and leaves conference series and opponents without power out", () => {
    const rows = [
      series(1, { games: 3, home: true }, { power: 60, rank: 25 }),
      series(2, { games: 1, midweek: true, home: false }, { power: 40, rank: 26 }),
      series(3, { games: 3, home: false }, { power: null, rank: 3 }),
      series(4, { games: 3, conference: true }, { power: 10, rank: 1 }),
    ];
    expect(slateSummary(rows)).toEqual({ games: 7, oppPower: "55.0", top25: 6, home: 3 });
  });

  it("reads — for the opponents' power when none has one, and zeroes for an empty slate", () => {
    expect(slateSummary([series(1, {}, { power: null })]).oppPower).toBe("\u2014");
    expect(slateSummary([])).toEqual({ games: 0, oppPower: "\u2014", top25: 0, home: 0 });
  });

  it("selects the clicked non-conference series, else the first one, and nothing on a conference-only slate", () => {
    const rows = [series(1, { conference: true }), series(2), series(3)];
    const cases: [number | null, number | null][] = [
      [null, 2],
      [3, 3],
      [1, 2], // a conference series is locked
      [9, 2],
    ];
    for (const [clicked, selected] of cases) expect(selectedSeries(rows, clicked)?.game_id ?? null, `clicked ${clicked}`).toBe(selected);
    expect(selectedSeries([series(1, { conference: true })], null)).toBeNull();
  });

  it("labels a midweek game and a weekend series", () => {
    expect(daysLabel({ midweek: true })).toBe("Tue");
    expect(daysLabel({ midweek: false })).toBe("Fri\u2013Sun");
    expect(slotLabel({ week: 3, midweek: true })).toBe("Week 3 \u00b7 Tuesday");
    expect(slotLabel({ week: 11, midweek: false })).toBe("Week 11 \u00b7 Fri\u2013Sun series");
  });

  it("badges a poll rank only when it is 25 or better", () => {
    const cases: [number | null, string | null][] = [
      [1, "1"],
      [25, "25"],
      [26, null],
      [null, null],
    ];
    for (const [rank, badge] of cases) expect(rankBadge({ rank }), String(rank)).toBe(badge);
  });

  it("filters candidates by school or conference, ignoring case, nearest first with ties in answered order", () => {
    const option = (id: number, school: string, conference: string, miles: number): SwapOption => ({
      ...candidate(id, { school, conference, miles }),
      opponent_id: 900 + id,
      opponent: `Foe ${id}`,
    });
    const options = [
      option(1, "Lake State", "MWC", 300),
      option(2, "Pine College", "SEA", 80),
      option(3, "Lakeside", "BIG", 300),
      option(4, "Ridge", "big", 12),
    ];
    const ids = (query: string) => shownCandidates(options, query).map((o) => o.program_id);
    expect(ids("")).toEqual([4, 2, 1, 3]);
    expect(ids("  LAKE ")).toEqual([1, 3]);
    expect(ids("Big")).toEqual([4, 3]);
    expect(ids("nowhere")).toEqual([]);
  });

  it("announces a swap with the new opponent and the trade it makes", () => {
    const current = candidate(5, { school: "Old Foe" });
    const chosen: SwapOption = { ...candidate(6, { school: "New Foe" }), opponent_id: 7, opponent: "Third U" };
    expect(swapToast(true, current, chosen)).toEqual({ title: "Now vs New Foe", body: "Old Foe plays Third U" });
    expect(swapToast(false, current, chosen).title).toBe("Now at New Foe");
  });
});
