import { describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";
import type { BoxBatter } from "../../shared/api/resultsAnswers";
import { gamesBehind } from "../standings/standings";
import { conferenceLines, shownPlaces } from "./conferenceTable";
import { leaderCategories, leaderValue } from "./leaders";
import { mandateTile, trackPercent } from "./mandateTile";
import { formText, lastGame, recentGames, recordForm } from "./record";
import { rpiList, rpiTile, sparkPath, sparkPoints } from "./rpi";
import { featuredPitcher, hitterLine, pitcherLabel, pitcherLine, starHitter } from "./stars";
import type { Mandate } from "../../shared/api/careerAnswers";
import type { ProbableStarter, RpiMove, TeamRank, WeekGame } from "../../shared/api/homeAnswers";
import { homeRoadSplit, metricValue, planWeek, rankBar, rankRows, seriesBand, sideRecord, starterLine, starterName, venueLine } from "./week";
import { standingsRow } from "../../shared/testing/standingsRow";

function played(id: number, runsFor: number | null, runsAgainst: number | null, extra: Partial<ScheduleGame> = {}): ScheduleGame {
  return {
    id,
    day: id,
    week: 1 + Math.floor(id / 7),
    weekday: "Tue",
    stage: "regular",
    home: true,
    conference: false,
    opponent_id: 100 + id,
    opponent: `Opp ${id}`,
    runs_for: runsFor,
    runs_against: runsAgainst,
    managed: false,
    ...extra,
  };
}

// Scores as [for, against]; null for a game still to play.
function season(scores: ([number, number] | null)[]): ScheduleGame[] {
  return scores.map((s, i) => played(i + 1, s?.[0] ?? null, s?.[1] ?? null));
}

describe("record, streak and run differential", () => {
  it("before the first game there is no form, no bars and no last game", () => {
    const schedule = season([null, null, null]);
    const form = recordForm(schedule);
    expect(form.bars).toEqual([]);
    expect(form.streak).toBeNull();
    expect(form.differential).toBe(0);
    expect(formText(form)).toBe("");
    expect(recentGames(schedule)).toEqual([]);
    expect(lastGame(schedule)).toBeNull();
  });

  it.each([
    ["one win", [[5, 3]], "1-0 in last 1 \u00b7 W1", 2],
    [
      "a losing streak after wins",
      [
        [5, 3],
        [4, 1],
        [1, 2],
        [0, 9],
      ],
      "2-2 in last 4 \u00b7 L2",
      -5,
    ],
    [
      "only the last ten count toward the form, every game toward the differential",
      [
        [1, 0],
        [1, 0],
        [0, 1],
        [2, 1],
        [2, 1],
        [2, 1],
        [2, 1],
        [2, 1],
        [2, 1],
        [2, 1],
        [2, 1],
        [3, 1],
      ],
      "9-1 in last 10 \u00b7 W9",
      11,
    ],
  ] as const)("%s", (_, scores, text, differential) => {
    const schedule = [...season(scores.map((s) => [...s] as [number, number])), played(99, null, null)];
    const form = recordForm(schedule);
    expect(formText(form)).toBe(text);
    expect(form.differential).toBe(differential);
  });

  it("bars scale by the widest margin, with a floor, up for wins and down for losses", () => {
    const schedule = [played(1, 10, 0, { weekday: "Fri", week: 2, home: false, opponent: "Rival" }), played(2, 3, 4), played(3, 0, 0, { runs_for: null })];
    const form = recordForm(schedule);
    expect(form.bars.map((b) => [b.diff, b.height, b.won])).toEqual([
      [10, 100, true],
      [-1, 10, false],
    ]);
    expect(form.bars[0]?.title).toBe("Wk 2 \u00b7 Fri at Rival: 10-0");
    expect(recordForm([played(1, 20, 0), played(2, 1, 0)]).bars[1]?.height).toBe(8);
  });

  it("recent games are the last five finished, newest first", () => {
    const schedule = season([[1, 0], [2, 0], [3, 0], [4, 0], [5, 0], [6, 0], null]);
    expect(recentGames(schedule).map((g) => g.runs_for)).toEqual([6, 5, 4, 3, 2]);
    expect(lastGame(schedule)?.runs_for).toBe(6);
  });
});

function starter(first: string, last: string, extra: Partial<ProbableStarter> = {}): ProbableStarter {
  return { player_id: 1, first_name: first, last_name: last, hometown: "", home_state: "", class: "JR", throws: "R", w: 0, l: 0, outs: 0, er: 0, ...extra };
}

function weekGame(id: number, opponent: number, extra: Partial<WeekGame> = {}): WeekGame {
  return {
    game_id: id,
    day: id,
    week: 4,
    weekday: "Fri",
    stage: "regular",
    home: true,
    conference: true,
    opponent_id: opponent,
    ours: starter("Al", "Ace"),
    theirs: starter("Bo", "Arm"),
    ...extra,
  };
}

describe("the week ahead", () => {
  it.each([
    [
      "one opponent all week",
      [
        [1, 5],
        [2, 5],
        [3, 5],
      ],
      5,
      [],
    ],
    [
      "the opponent met most often",
      [
        [1, 8],
        [2, 5],
        [3, 5],
        [4, 5],
      ],
      5,
      [1],
    ],
    [
      "two opponents twice each: the later one",
      [
        [1, 5],
        [2, 5],
        [3, 8],
        [4, 8],
      ],
      8,
      [1, 2],
    ],
    [
      "two opponents alternating: the one of the later game",
      [
        [1, 8],
        [2, 5],
        [3, 8],
        [4, 5],
      ],
      5,
      [1, 3],
    ],
    [
      "a midweek game and a weekend series",
      [
        [1, 9],
        [2, 5],
        [3, 5],
        [4, 5],
      ],
      5,
      [1],
    ],
  ] as const)("%s", (_, games, opponent, others) => {
    const plan = planWeek(games.map(([id, opp]) => weekGame(id, opp)));
    expect(new Set(plan.series.map((g) => g.opponent_id))).toEqual(new Set([opponent]));
    expect(plan.others.map((g) => g.game_id)).toEqual(others);
  });

  it.each([
    ["a conference weekend", [weekGame(1, 5), weekGame(2, 5), weekGame(3, 5)], "Week 4 \u00b7 3 games \u00b7 Conference"],
    ["one non-conference game", [weekGame(1, 5, { conference: false })], "Week 4 \u00b7 1 game"],
    ["a postseason game", [weekGame(1, 5, { stage: "regional", conference: false })], "Regional"],
  ])("the band of %s", (_, series, band) => {
    expect(seriesBand(series)).toBe(band);
  });

  it.each([
    ["no standings row", null, "0-0"],
    ["no conference games, unranked", { w: 3, l: 1, conf_w: 0, conf_l: 0, rpi_rank: null }, "3-1"],
    ["everything", { w: 12, l: 5, conf_w: 6, conf_l: 2, rpi_rank: 10 }, "12-5 \u00b7 6-2 conf \u00b7 RPI 10"],
  ])("a side's record line with %s", (_, row, text) => {
    expect(sideRecord(row)).toBe(text);
  });

  it("a probable starter reads by initial, hand, record and ERA", () => {
    expect(starterName(starter("Jose", "Ramirez"))).toBe("J. Ramirez");
    expect(starterLine(starter("Jose", "Ramirez", { throws: "L", w: 3, l: 1, outs: 54, er: 5 }))).toBe("LHP \u00b7 3-1 \u00b7 2.50");
    expect(starterLine(starter("Jose", "Ramirez"))).toBe("RHP \u00b7 0-0 \u00b7 ---");
  });

  const metric = (key: string, kind: string, value: number, national: number, teams = 300): TeamRank => ({
    key,
    label: key.toUpperCase(),
    title: key,
    group: "",
    kind,
    value,
    league: 0,
    national,
    teams,
    conference: 1,
    conference_teams: 10,
  });

  it("national ranks: the metrics both lists hold, in order, with values, ordinals and bars", () => {
    const ours = [
      metric("rpg", "per", 6.1, 3),
      metric("fpct", "rate", 0.9712, 300),
      metric("avg", "rate", 0.3121, 1),
      metric("era", "per", 3.456, 12),
      metric("hr", "count", 41.4, 22),
    ];
    const theirs = [metric("avg", "rate", 0.25, 150), metric("era", "per", 5.1, 290), metric("fpct", "rate", 1, 2)];
    const rows = rankRows(ours, theirs);
    expect(rows.map((r) => r.key)).toEqual(["avg", "era", "fpct"]);
    expect(rows[0]?.ours).toEqual({ value: ".312", ordinal: "1st", bar: 100 });
    expect(rows[1]?.ours.value).toBe("3.46");
    expect(rows[2]?.ours.bar).toBe(4);
    expect(rows[2]?.theirs.value).toBe("1.000");
    expect(metricValue(metric("k9", "per", 8.25, 1))).toBe("8.3");
    expect(metricValue(metric("hr", "count", 41.5, 1))).toBe("42");
  });

  it.each([
    ["the opponent has not played", [metric("avg", "rate", 0.3, 1)], [], 0],
    ["the user has not played", [], [metric("avg", "rate", 0.3, 1)], 0],
    ["no team is ranked yet", [metric("avg", "rate", 0, 0, 0)], [metric("avg", "rate", 0, 0, 0)], 0],
  ])("no national ranks when %s", (_, ours, theirs, count) => {
    expect(rankRows(ours, theirs)).toHaveLength(count);
  });

  it.each([
    [1, 300, 100],
    [300, 300, 4],
    [150, 300, 50],
    [1, 1, 100],
  ])("rank %i of %i fills %i%% of the bar", (national, teams, bar) => {
    expect(rankBar(national, teams)).toBe(bar);
  });

  it("home and road records count finished regular-season games only", () => {
    const schedule = [
      played(1, 5, 3),
      played(2, 1, 3),
      played(3, 4, 3, { home: false }),
      played(4, 9, 0, { stage: "regional" }),
      played(5, null, null, { home: false }),
    ];
    const split = homeRoadSplit(schedule);
    expect(split).toEqual({ home: [1, 1], road: [1, 0] });
    const them = { school: "Rival", split: { home: [4, 2] as [number, number], road: [3, 5] as [number, number] } };
    expect(venueLine(true, { school: "Home U", split }, them)).toBe("Rival 3-5 on the road \u00b7 Home U 1-1 at home");
    expect(venueLine(false, { school: "Home U", split }, them)).toBe("Rival 4-2 at home \u00b7 Home U 1-0 on the road");
  });
});

function table(n: number): StandingsRow[] {
  return Array.from({ length: n }, (_, i) =>
    standingsRow({ program_id: i + 1, school: `S${i + 1}`, conf_w: 20 - i, conf_l: 4 + i, w: 30 - i, l: 10 + i, rpi_rank: i + 1 }),
  );
}

describe("the conference table", () => {
  it.each([
    [9, 9, "1 2 3 4 5 6 7 8 9"],
    [12, 6, "1 2 3 4 5 6 7 8"],
    [12, 10, "1 2 3 4 \u00b7\u00b7\u00b7 8 9 10 11 12"],
    [12, 12, "1 2 3 4 \u00b7\u00b7\u00b7 8 9 10 11 12"],
    [12, 1, "1 2 3 4 5"],
    [12, 7, "1 2 3 4 5 6 7 8 9"],
    [14, 9, "1 2 3 4 \u00b7\u00b7\u00b7 7 8 9 10 11"],
    [12, null, "1 2 3 4"],
  ])("a conference of %i with the user in place %s", (count, place, shown) => {
    const lines = conferenceLines(table(count), place);
    expect(lines.map((l) => (l.kind === "gap" ? "\u00b7\u00b7\u00b7" : String(l.place))).join(" ")).toBe(shown);
    expect(lines.filter((l) => l.kind === "row" && l.mine).length).toBe(place === null ? 0 : 1);
  });

  it("shown places stay within the table", () => {
    expect(shownPlaces(10, 10)).toEqual([1, 2, 3, 4, 6, 7, 8, 9, 10]);
  });

  it.each([
    [[10, 4], [10, 4], "\u2014"],
    [[10, 4], [9, 5], "1"],
    [[10, 4], [9, 4], "0.5"],
    [[10, 4], [7, 6], "2.5"],
    [[8, 4], [9, 4], "\u2014"],
  ] as const)("leader %j, row %j: %s behind", ([fw, fl], [w, l], gb) => {
    expect(gamesBehind({ conf_w: fw, conf_l: fl }, { conf_w: w, conf_l: l })).toBe(gb);
  });
});

function move(id: number, rank: number, prior: number): RpiMove {
  return { program_id: id, school: `S${id}`, w: 1, l: 1, rank, prior };
}

describe("the RPI list and tile", () => {
  const standings: StandingsConference[] = [
    { conference_id: 1, name: "A", abbrev: "A", berths: 1, rows: table(6).map((r) => ({ ...r, rpi_rank: 14 - r.program_id })) },
    {
      conference_id: 2,
      name: "B",
      abbrev: "B",
      berths: 1,
      rows: table(8).map((r) => ({ ...r, program_id: r.program_id + 10, rpi_rank: r.program_id === 8 ? null : r.program_id })),
    },
  ];
  const moves = [
    move(11, 1, 1),
    move(12, 2, 9),
    move(13, 3, 2),
    move(14, 4, 12),
    move(15, 5, 12),
    move(16, 6, 3),
    move(17, 7, 10),
    move(7, 8, 4),
    move(1, 12, 13),
    move(2, 11, 18),
    move(3, 10, 7),
  ];

  it("top ten: the best ranks with their moves, unranked programs left out", () => {
    const top = rpiList("top", standings, moves);
    expect(top.map((r) => r.rank)).toEqual([1, 2, 3, 4, 5, 6, 7, 8, 9, 10]);
    expect(top.map((r) => r.moved)).toEqual([0, 7, -1, 8, 7, -3, 3, null, null, null]);
  });

  it("risers: larger climbs first, then the better rank; five at most", () => {
    expect(rpiList("risers", standings, moves).map((r) => [r.program_id, r.moved])).toEqual([
      [14, 8],
      [12, 7],
      [15, 7],
      [2, 7],
      [17, 3],
    ]);
  });

  it("fallers: larger falls first, then the better rank", () => {
    expect(rpiList("fallers", standings, moves).map((r) => [r.program_id, r.moved])).toEqual([
      [7, -4],
      [16, -3],
      [3, -3],
      [13, -1],
    ]);
  });

  it.each([
    ["unranked", null, undefined, [], { rank: "\u2014", move: "", moveTone: undefined, lineTone: undefined }],
    [
      "a climb",
      8,
      move(7, 8, 12),
      [
        { week: 1, rank: 12 },
        { week: 2, rank: 8 },
      ],
      { rank: "8", move: "\u25b24 this week", moveTone: "good", lineTone: "good" },
    ],
    [
      "a fall",
      20,
      move(7, 20, 12),
      [
        { week: 1, rank: 12 },
        { week: 2, rank: 20 },
      ],
      { rank: "20", move: "\u25bc8 this week", moveTone: "bad", lineTone: "bad" },
    ],
    [
      "no move",
      12,
      move(7, 12, 12),
      [
        { week: 1, rank: 12 },
        { week: 2, rank: 12 },
      ],
      { rank: "12", move: "", moveTone: undefined, lineTone: undefined },
    ],
  ] as const)("the tile when %s", (_, rank, userMove, points, tile) => {
    expect(rpiTile(rank, userMove, [...points])).toEqual(tile);
  });

  it("the sparkline puts rank 1 at the top", () => {
    expect(
      sparkPath(
        sparkPoints(
          [
            { week: 1, rank: 40 },
            { week: 2, rank: 10 },
          ],
          120,
          44,
        ),
      ),
    ).toBe("M3.0,41.0L117.0,3.0");
    expect(sparkPoints([{ week: 1, rank: 7 }], 120, 44)).toEqual([[60, 22]]);
    expect(sparkPoints([], 120, 44)).toEqual([]);
  });
});

describe("the mandate tile", () => {
  const mandate = (extra: Partial<Mandate>): Mandate => ({
    goal: { kind: "rpi", rpi: 25 },
    expectation: 50,
    rpi: null,
    pace: null,
    status: "stable",
    security: 50,
    firing: true,
    grace: 0,
    seasons: 3,
    ...extra,
  });

  it.each([
    [1, 310, 100],
    [310, 310, 0],
    [400, 310, 0],
    [1, 1, 100],
  ])("rank %i of %i programs fills %s%% of the track", (rank, programs, fill) => {
    expect(trackPercent(rank, programs)).toBeCloseTo(fill, 9);
  });

  it("the goal's rank sits on the same scale as the rank", () => {
    expect(trackPercent(10, 100)).toBeCloseTo(50, 9);
  });

  it.each([
    [
      "before any RPI exists",
      mandate({}),
      { title: "Mandate \u00b7 RPI top 25", pace: "RPI top 25", need: "Needs RPI top 25", fill: null, security: "Stable 50 \u00b7 Season 3" },
    ],
    [
      "ahead of a postseason goal, protected",
      mandate({ goal: { kind: "omaha", rpi: 8 }, rpi: 3, pace: "ahead", status: "secure", security: 72, grace: 1 }),
      { title: "Mandate \u00b7 Championship Series", pace: "Ahead", need: "RPI 3rd \u00b7 needs top 8", security: "Secure 72 \u00b7 Protected this season" },
    ],
    [
      "behind with firing off",
      mandate({ goal: { kind: "tournament", rpi: 64 }, rpi: 101, pace: "behind", status: "hot_seat", security: 20, firing: false }),
      { title: "Mandate \u00b7 National Tournament", pace: "Behind", need: "RPI 101st \u00b7 needs top 64", security: "Hot Seat 20 \u00b7 Firing off" },
    ],
  ])("%s", (_, m, texts) => {
    expect(mandateTile(m, 310)).toMatchObject(texts);
  });
});

function batter(name: string, line: Partial<BoxBatter>): BoxBatter {
  return { player_id: 0, name, position: "CF", ab: 4, r: 0, h: 0, rbi: 0, bb: 0, so: 0, doubles: 0, triples: 0, hr: 0, sb: 0, entered: null, ...line };
}

describe("the last game's star and pitcher", () => {
  it.each([
    ["the highest score", [batter("A", { h: 2 }), batter("B", { h: 1, hr: 1 }), batter("C", { h: 3 })], "B"],
    ["the first on a tie", [batter("A", { h: 1, rbi: 1 }), batter("B", { h: 2 })], "A"],
    ["walks, runs and steals count half", [batter("A", { h: 1 }), batter("B", { bb: 2, r: 1 })], "B"],
    ["a triple outweighs a double", [batter("A", { h: 1, doubles: 1 }), batter("B", { h: 1, triples: 1 })], "B"],
  ])("the star hitter is %s", (_, batting, name) => {
    expect(starHitter(batting)?.name).toBe(name);
  });

  it("no batting, no star", () => {
    expect(starHitter([])).toBeNull();
  });

  it.each([
    [{ h: 0, ab: 3 }, "0-3"],
    [{ h: 3, ab: 5, hr: 2, doubles: 1, rbi: 4, sb: 1 }, "3-5, 2 HR, 2B, 4 RBI, SB"],
    [{ h: 2, ab: 4, triples: 1, doubles: 2, sb: 2 }, "2-4, 3B, 2 2B, SB"],
  ])("hitter line %j reads %s", (line, text) => {
    expect(hitterLine(batter("A", line))).toBe(text);
  });

  const pitcher = (name: string, decision: "W" | "L" | "S" | null) => ({ name, decision, outs: 20, h: 5, er: 2, so: 7 });

  it.each([
    ["the winner", [pitcher("A", null), pitcher("B", "W"), pitcher("C", "S")], "B", "Win"],
    ["the loser", [pitcher("A", "L"), pitcher("B", null)], "A", "Loss"],
    ["the first pitcher without a decision", [pitcher("A", null), pitcher("B", "S")], "A", "Start"],
  ])("the pitcher tile shows %s", (_, pitching, name, label) => {
    const p = featuredPitcher(pitching)!;
    expect(p.name).toBe(name);
    expect(pitcherLabel(p.decision)).toBe(label);
  });

  it("a save is labelled, and the line reads innings, hits, earned runs and strikeouts", () => {
    expect(pitcherLabel("S")).toBe("Save");
    expect(pitcherLine(pitcher("A", "W"))).toBe("6.2 IP, 5 H, 2 ER, 7 K");
  });
});

describe("team leaders", () => {
  const category = (stat: string, format: string) => ({ stat, format, rows: [{ player_id: 1, name: "A", value: 1 }] });

  it("six categories in order, batting's and pitching's, the missing ones left out", () => {
    const leaders = {
      batting: [category("HR", "int"), category("SO", "int"), category("AVG", "avg"), category("OBP", "avg"), category("RBI", "int")],
      pitching: [category("SV", "int"), category("W", "int"), category("ERA", "era"), category("SO", "int")],
    };
    const shown = leaderCategories(leaders);
    expect(shown.map((c) => c.stat)).toEqual(["AVG", "HR", "RBI", "ERA", "SO", "SV"]);
    expect(shown[4]).toBe(leaders.pitching[3]);
    expect(leaderCategories({ batting: [category("hr", "int")], pitching: [] }).map((c) => c.stat)).toEqual(["hr"]);
  });

  it.each([
    [0.3125, "avg", ".313"],
    [0.415, "pct", "41.5%"],
    [2.449, "era", "2.45"],
    [1.44, "dec1", "1.4"],
    [163, "ip", "54.1"],
    [14, "int", "14"],
  ])("%s as %s reads %s", (value, format, text) => {
    expect(leaderValue(value, format)).toBe(text);
  });
});
