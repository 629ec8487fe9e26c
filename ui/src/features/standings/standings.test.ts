import { describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import {
  cutPlace,
  diffBarPercent,
  gamesBehind,
  lastTenGames,
  oddsMove,
  oddsText,
  placeLine,
  recordLine,
  remainingSeries,
  rowMarks,
  rpiText,
  startConference,
  streakText,
} from "./standings";
import type { StandingsRow, StandingsConference } from "../../shared/api/standingsAnswers";
import { standingsRow } from "../../shared/testing/standingsRow";

function line(program_id: number, conf_w: number, conf_l: number, extra: Partial<StandingsRow> = {}): StandingsRow {
  return standingsRow({ program_id, school: `School ${program_id}`, conf_w, conf_l, w: conf_w, l: conf_l, ...extra });
}

function table(berths: number, rows: StandingsRow[], conference_id = 1): StandingsConference {
  return { conference_id, name: `Conference ${conference_id}`, abbrev: `C${conference_id}`, berths, rows };
}

let nextId = 1;
function game(week: number, opponent_id: number, extra: Partial<ScheduleGame> = {}): ScheduleGame {
  const id = nextId++;
  return {
    id,
    day: (week - 1) * 7 + 4,
    week,
    weekday: "Fri",
    stage: "regular",
    home: true,
    conference: true,
    opponent_id,
    opponent: `School ${opponent_id}`,
    runs_for: null,
    runs_against: null,
    managed: false,
    ...extra,
  };
}

describe("the standings columns", () => {
  it("counts games behind the first row in halves, with a dash for the leaders and anyone level or ahead", () => {
    const first = { conf_w: 10, conf_l: 4 };
    const cases: [number, number, string][] = [
      [10, 4, "\u2014"],
      [9, 4, "0.5"],
      [9, 5, "1"],
      [7, 6, "2.5"],
      [11, 4, "\u2014"],
    ];
    for (const [w, l, text] of cases) expect(gamesBehind(first, { conf_w: w, conf_l: l })).toBe(text);
  });

  it("reads streaks, the RPI move and the differential bar", () => {
    expect([3, -2, 0].map((s) => streakText(s))).toEqual([{ text: "W3", tone: "good" }, { text: "L2", tone: "bad" }, { text: "\u2014" }]);
    const rpi: [number | null, number | null, ReturnType<typeof rpiText>][] = [
      [12, 15, { rank: "12", move: "\u21913", tone: "good" }],
      [40, 39, { rank: "40", move: "\u21931", tone: "bad" }],
      [7, 7, { rank: "7" }],
      [7, null, { rank: "7" }],
      [null, 3, { rank: "\u2014" }],
    ];
    for (const [rank, prior, text] of rpi) expect(rpiText(rank, prior)).toEqual(text);
    expect([diffBarPercent(-20, 40), diffBarPercent(40, 40), diffBarPercent(0, 0)]).toEqual([25, 50, 0]);
  });

  it("draws the cut line only when the tournament leaves someone out", () => {
    const rows = [line(1, 9, 1), line(2, 8, 2), line(3, 5, 5, { berth: "out" }), line(4, 1, 9, { berth: "out" })];
    expect(cutPlace(table(2, rows))).toBe(2);
    expect(cutPlace(table(4, rows))).toBeNull();
    expect(cutPlace(table(0, rows))).toBeNull();
    expect(rows.map((_, i) => rowMarks(table(2, rows), i, 3))).toEqual([undefined, "cut", "mine out", "out"]);
    expect(rows.map((_, i) => rowMarks(table(4, rows), i, null))).toEqual([undefined, undefined, "out", "out"]);
  });

  it("opens on the user's conference, or the first", () => {
    const tables = [table(2, [line(1, 0, 0)], 10), table(2, [line(5, 0, 0), line(7, 0, 0)], 20)];
    expect(startConference(tables, 7)).toBe(20);
    expect(startConference(tables, 99)).toBe(10);
    expect(startConference([], 7)).toBeNull();
  });
});

describe("the odds", () => {
  it("rounds to whole percents with the ends held apart", () => {
    const cases: [number, string][] = [
      [0.004, "<1%"],
      [0.996, ">99%"],
      [0.5, "50%"],
      [0, "\u2014"],
      [-0.1, "\u2014"],
      [1, "100%"],
      [0.005, "1%"],
      [0.995, "100%"],
      [0.1234, "12%"],
    ];
    for (const [p, text] of cases) expect(oddsText(p), String(p)).toBe(text);
  });

  it("moves from the opening line in whole points", () => {
    expect(oddsMove(0.42, 0.3)).toEqual({ text: "\u219112", tone: "good" });
    expect(oddsMove(0.1, 0.25)).toEqual({ text: "\u219315", tone: "bad" });
    expect(oddsMove(0.301, 0.299)).toEqual({ text: "\u2014" });
  });
});

describe("the team panel", () => {
  it("heads the panel with the place, the berth and the records", () => {
    expect(placeLine(1, "MWC", "clinched")).toBe("1st in the MWC \u00b7 Clinched a berth");
    expect(placeLine(12, "MWC", "out")).toBe("12th in the MWC \u00b7 Eliminated");
    expect(placeLine(3, "MWC", "alive")).toBe("3rd in the MWC");
    expect(recordLine(line(1, 12, 6, { w: 30, l: 15, rpi_rank: 9 }))).toBe("12-6 conf \u00b7 30-15 overall \u00b7 RPI 9");
    expect(recordLine(line(1, 0, 0))).toBe("0-0 conf \u00b7 0-0 overall");
  });

  it("merges a week's games against one opponent at one site into one series", () => {
    const schedule = [
      game(3, 2, { runs_for: 4, runs_against: 1 }),
      game(3, 2),
      game(3, 2),
      game(4, 9, { conference: false }),
      game(4, 3, { home: false }),
      game(4, 3, { home: false }),
      game(4, 3, { home: true }),
      game(5, 3),
      game(13, 4, { stage: "conference" }),
    ];
    expect(remainingSeries(schedule).map((s) => [s.week, s.home ? "vs" : "at", s.opponent_id, s.games])).toEqual([
      [3, "vs", 2, 2],
      [4, "at", 3, 2],
      [4, "vs", 3, 1],
      [5, "vs", 3, 1],
    ]);
    expect(remainingSeries(schedule.slice(0, 1))).toEqual([]);
  });

  it("keeps the last ten finished games in day order with their scores", () => {
    const played = Array.from({ length: 12 }, (_, i) => game(1 + Math.floor(i / 7), 2, { day: i, runs_for: i, runs_against: 5, home: i % 2 === 0 }));
    const form = lastTenGames([game(9, 2), ...[...played].reverse()]);
    expect(form.map((g) => g.id)).toEqual(played.slice(2).map((g) => g.id));
    expect(form[0]).toMatchObject({ won: false, title: "L 2-5 vs School 2" });
    expect(form[9]).toMatchObject({ won: true, title: "W 11-5 at School 2" });
    expect(lastTenGames([game(1, 2)])).toEqual([]);
  });
});
