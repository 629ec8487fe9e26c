import { describe, expect, it } from "vitest";
import {
  adviceText,
  decisionsText,
  gameResultToast,
  pitchingLine,
  playByPlay,
  seasonBattingText,
  seasonPitchingText,
  substitutionText,
  todayBatting,
  todayLine,
} from "./liveText";
import type { GameBattingLine, GamePitchingLine, Play, Substitution, ViewTeam } from "../../shared/api/gameDayAnswers";

const NAMES: Record<number, string> = { 1: "Reyes", 2: "Baker", 3: "Ortiz", 4: "Lund", 5: "Moss" };
const name = (id: number) => NAMES[id] ?? `#${id}`;

function line(counts: Partial<GameBattingLine>): GameBattingLine {
  const zero = { pa: 0, ab: 0, r: 0, h: 0, doubles: 0, triples: 0, hr: 0, rbi: 0, bb: 0, so: 0, hbp: 0, sb: 0, cs: 0, sf: 0, sh: 0 };
  const fielding = { fo: 0, po: 0, a: 0, e: 0, oaa: 0, fld: 0 };
  return { player_id: 1, position: "SS", entered: null, ...zero, ...fielding, ...counts };
}

describe("today's line", () => {
  it.each([
    ["before his first plate appearance", undefined, "First time up"],
    ["with no plate appearance yet", line({}), "First time up"],
    ["hitless", line({ pa: 2, ab: 2, so: 1 }), "0-for-2, K"],
    ["with single items", line({ pa: 3, ab: 3, h: 2, doubles: 1, hr: 1, rbi: 1 }), "2-for-3, 2B, HR, RBI"],
    ["with counts above one", line({ pa: 5, ab: 4, h: 2, hr: 2, rbi: 3, bb: 1, so: 2, sb: 2 }), "2-for-4, 2 HR, 3 RBI, BB, 2 K, 2 SB"],
  ])("%s", (_, l, text) => {
    expect(todayLine(l)).toBe(text);
  });

  it("adds up a player's appearances", () => {
    const lines = [line({ pa: 1, ab: 1, h: 1 }), line({ player_id: 2, pa: 4, ab: 4 }), line({ pa: 2, ab: 1, bb: 1 })];
    expect(todayLine(todayBatting(lines, 1))).toBe("1-for-2, BB");
  });

  it("a pitcher's line of today", () => {
    const p = { player_id: 1, started: true, outs: 20, bf: 25, pitches: 90, h: 5, r: 2, er: 2, bb: 3, so: 7, hr: 1, hbp: 0, decision: null };
    expect(pitchingLine(p)).toBe("6.2 IP, 5 H, 2 R, 3 BB, 7 K");
    expect(pitchingLine(undefined)).toBe("0.0 IP, 0 H, 0 R, 0 BB, 0 K");
  });
});

describe("season lines", () => {
  it.each([
    [null, "No at bats this season"],
    [{ ab: 0, h: 0, hr: 0, rbi: 0 }, "No at bats this season"],
    [{ ab: 50, h: 16, hr: 4, rbi: 20 }, ".320 · 4 HR · 20 RBI"],
  ])("batting %j", (b, text) => {
    expect(seasonBattingText(b)).toBe(text);
  });

  it.each([
    [null, "No innings this season"],
    [{ outs: 121, er: 14, so: 38 }, "3.12 ERA · 40.1 IP · 38 K"],
  ])("pitching %j", (p, text) => {
    expect(seasonPitchingText(p)).toBe(text);
  });
});

function sub(kind: string, at: number, position: string | null = null, top = true, inning = 1): Substitution {
  return { at, inning, top, team: 1, kind, player_in: 1, player_out: 2, position };
}

describe("substitutions", () => {
  it.each([
    [sub("pitcher", 0), "Reyes pitching for Baker"],
    [sub("pinch_hitter", 0, "DH"), "Reyes pinch hits for Baker"],
    [sub("pinch_runner", 0, "LF"), "Reyes pinch runs for Baker"],
    [sub("defense", 0, "CF"), "Reyes in at CF for Baker"],
    [sub("switch", 0, "SS"), "Reyes to SS, Baker trades with him"],
  ])("%j", (s, text) => {
    expect(substitutionText(s, name)).toBe(text);
  });
});

describe("the staff's advice", () => {
  const at = { batter: 3, bases: [null, 4, null], userBats: true };
  it.each([
    [{ kind: "pitcher", id: 1 }, false, "Bring in Reyes"],
    [{ kind: "pinch_hit", id: 1 }, true, "Pinch hit Reyes for Ortiz"],
    [{ kind: "defense", id: 1, out: 2 }, false, "Reyes in for Baker"],
    [{ kind: "pinch_run", base: 1, id: 5 }, true, "Moss in for Lund"],
    [{ kind: "call", call: "bunt" }, true, "Bunt"],
    [{ kind: "call", call: "walk" }, false, "Walk Him"],
    [{ kind: "call", call: "normal" }, false, "Pitch to Him"],
  ] as const)("%j", (advice, userBats, text) => {
    expect(adviceText(advice, name, { ...at, userBats })).toBe(text);
  });
});

function play(inning: number, top: boolean, runs = 0, batter = 1): Play {
  return { inning, top, batter, pitcher: 9, event: "single", outs: 0, bases: 0, runs, pitches: 3, zone: null, moves: [] };
}

const teams: ViewTeam[] = [
  { program_id: 10, school: "Oakton", nickname: "", w: 0, l: 0 },
  { program_id: 20, school: "Marlow", nickname: "", w: 0, l: 0 },
];

describe("the play-by-play", () => {
  const plays = [play(1, true), play(1, true, 1), play(1, false, 2), play(2, true)];
  const subs = [sub("pitcher", 2, null, false, 1), sub("pinch_hitter", 3, "DH", true, 2), sub("pitcher", 4, null, false, 2)];

  it("groups by half-inning, newest half and newest line first, substitutions before their play", () => {
    const groups = playByPlay(plays, subs, plays.length, teams, name);
    expect(groups.map((g) => g.label)).toEqual(["Bottom 2nd", "Top 2nd", "Bottom 1st", "Top 1st"]);
    const kinds = groups.map((g) => g.entries.map((e) => (e.kind === "play" ? `p${e.index}` : `s${e.sub.at}`)));
    expect(kinds).toEqual([["s4"], ["p3", "s3"], ["p2", "s2"], ["p1", "p0"]]);
  });

  it("a scoring play carries the score after it", () => {
    const groups = playByPlay(plays, subs, plays.length, teams, name);
    const scores = groups.flatMap((g) => g.entries.flatMap((e) => (e.kind === "play" ? [e.score] : [])));
    expect(scores).toEqual([null, "Oakton 1, Marlow 2", "Oakton 1, Marlow 0", null]);
  });

  it("shows only the plays shown so far", () => {
    const groups = playByPlay(plays, subs, 2, teams, name);
    expect(groups.map((g) => g.label)).toEqual(["Top 1st"]);
  });
});

describe("the end of the game", () => {
  const arm = (player_id: number, decision: GamePitchingLine["decision"]): GamePitchingLine => ({
    player_id,
    started: false,
    outs: 3,
    bf: 3,
    pitches: 10,
    hbp: 0,
    h: 0,
    r: 0,
    er: 0,
    bb: 0,
    so: 0,
    hr: 0,
    decision,
  });

  it.each([
    [[arm(1, "W"), arm(3, null), arm(2, "L"), arm(4, "S")], "W: Reyes · L: Baker · S: Lund"],
    [[arm(2, "L"), arm(1, "W")], "W: Reyes · L: Baker"],
  ])("decisions %#", (lines, text) => {
    expect(decisionsText(lines, name)).toBe(text);
  });

  it.each([
    [1, [3, 5], "W 5-3 vs Oakton", "good"],
    [0, [3, 5], "L 3-5 at Marlow", "bad"],
    [0, [7, 2], "W 7-2 at Marlow", "good"],
  ] as const)("the user on side %i with %j reads %s", (side, runs, title, tone) => {
    expect(gameResultToast(side, runs, teams)).toEqual({ title, tone });
  });
});
