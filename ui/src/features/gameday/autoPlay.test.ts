import { describe, expect, it } from "vitest";
import { adviceKey, animates, runAutoPlay, speedFactor, stopReason, type AutoMode } from "./autoPlay";
import type { Action, LiveState, LiveTeam } from "../../shared/api/gameDayAnswers";

function team(runs: number): LiveTeam {
  return {
    lineup: [],
    up: 0,
    pitcher: { id: 1, pitches: 0, limit: 90, fatigue: 0 },
    bench: [],
    bullpen: [],
    runs,
    hits: 0,
    errors: 0,
    innings: [],
    batting: [],
    pitching: [],
  };
}

interface Situation {
  inning?: number;
  top?: boolean;
  score?: [number, number];
  bases?: (number | null)[];
  advice?: Action | null;
  over?: boolean;
}

function state({ inning = 1, top = true, score = [0, 0], bases = [null, null, null], advice = null, over = false }: Situation): LiveState {
  return {
    inning,
    top,
    outs: 0,
    over,
    bases,
    teams: [team(score[0]), team(score[1])],
    plays: [],
    subs: [],
    calls: ["normal"],
    advice,
    odds: null,
    bench_odds: [],
    pen_odds: [],
  };
}

const bringIn: Action = { kind: "pitcher", id: 40 };
const pinchHit: Action = { kind: "pinch_hit", id: 12 };
const loaded = [1, 2, 3];
const onSecond = [null, 2, null];

describe("the stop rule", () => {
  it.each([
    ["a new suggestion stops with any setting", state({ advice: bringIn }), "advice", null, "Staff advice"],
    ["the suggestion already seen does not stop", state({ advice: bringIn }), "advice", adviceKey(bringIn), null],
    ["another suggestion than the one seen stops", state({ advice: pinchHit }), "advice", adviceKey(bringIn), "Staff advice"],
    ["advice only plays through bases loaded", state({ bases: loaded }), "advice", null, null],
    ["advice only plays through a close 8th", state({ inning: 8, score: [3, 2] }), "advice", null, null],
    ["RISP stops with a runner on second", state({ bases: onSecond }), "chances", null, "Scoring chance"],
    ["RISP stops with a runner on third", state({ bases: [null, null, 7] }), "chances", null, "Scoring chance"],
    ["RISP plays on with a runner on first", state({ bases: [5, null, null] }), "chances", null, null],
    ["RISP does not stop for late and close", state({ inning: 8, score: [3, 2] }), "chances", null, null],
    ["late stops in a 3-2 8th", state({ inning: 8, score: [3, 2] }), "late", null, "Late and close"],
    ["late stops in the 7th within two runs", state({ inning: 7, score: [0, 2] }), "late", null, "Late and close"],
    ["late plays on in the 6th", state({ inning: 6, score: [3, 2] }), "late", null, null],
    ["late plays on three runs apart", state({ inning: 9, score: [5, 2] }), "late", null, null],
    ["late still stops for a scoring chance", state({ inning: 2, bases: onSecond }), "late", null, "Scoring chance"],
    ["nothing stops a finished game", state({ over: true, advice: bringIn, bases: onSecond }), "late", null, null],
  ] as const)("%s", (_, situation, stops, seen, reason) => {
    expect(stopReason(situation, stops, seen)).toBe(reason);
  });
});

// A scripted game: each step answers the next state of the list.
function script(states: LiveState[]) {
  const sent: Action[] = [];
  let i = 0;
  const step = async (action: Action) => {
    sent.push(action);
    const next = states[Math.min(i, states.length - 1)]!;
    i += 1;
    return next;
  };
  return { sent, step };
}

async function run(mode: AutoMode, start: LiveState, states: LiveState[], stops: "advice" | "chances" | "late" = "chances", steps = Infinity) {
  const { sent, step } = script(states);
  const reason = await runAutoPlay({ mode, start, stops, seenAdvice: adviceKey(start.advice), isCurrent: () => sent.length < steps, step });
  return { reason, sent };
}

describe("auto-play", () => {
  it("never stops on its first step, even with a runner on second", async () => {
    const { reason, sent } = await run("play", state({ bases: onSecond }), [state({}), state({ bases: onSecond })]);
    expect(sent).toEqual([
      { kind: "call", call: "normal" },
      { kind: "call", call: "normal" },
    ]);
    expect(reason).toBe("Scoring chance");
  });

  it("with stops on advice plays through bases loaded and stops at a new suggestion", async () => {
    const { reason, sent } = await run("play", state({}), [state({ bases: loaded }), state({ bases: loaded }), state({ advice: bringIn })], "advice");
    expect(sent).toHaveLength(3);
    expect(reason).toBe("Staff advice");
  });

  it("does not stop again for the advice it started with", async () => {
    const start = state({ advice: bringIn });
    const { reason, sent } = await run("play", start, [state({ advice: bringIn }), state({ over: true })], "advice");
    expect(sent).toHaveLength(2);
    expect(reason).toBeNull();
  });

  it("Sim Inning lets the staff play until the half-inning changes, without the stop rule", async () => {
    const { reason, sent } = await run(
      "half",
      state({ inning: 8, score: [3, 2] }),
      [
        state({ inning: 8, score: [3, 2], bases: onSecond, advice: bringIn }),
        state({ inning: 8, top: false, score: [3, 2] }),
        state({ inning: 8, top: false, score: [3, 2] }),
      ],
      "late",
    );
    expect(sent).toEqual([{ kind: "staff" }, { kind: "staff" }]);
    expect(reason).toBeNull();
  });

  it("ends with the game", async () => {
    const { reason, sent } = await run("half", state({}), [state({ over: true })]);
    expect(sent).toHaveLength(1);
    expect(reason).toBeNull();
  });

  it("a cancelled loop sends no further step", async () => {
    const { reason, sent } = await run("play", state({}), [state({})], "chances", 2);
    expect(sent).toHaveLength(2);
    expect(reason).toBeNull();
  });
});

describe("animation speed", () => {
  it.each([
    ["normal", false, 1],
    ["fast", false, 0.45],
    ["instant", false, 0],
    ["normal", true, 0],
    ["fast", true, 0],
  ] as const)("%s with reduced motion %s is %s", (speed, reduced, factor) => {
    expect(speedFactor(speed, reduced)).toBe(factor);
  });

  it.each([
    [1, 1, true],
    [3, 0.45, true],
    [4, 1, false],
    [0, 1, false],
    [2, 0, false],
  ])("%i new plays at factor %s animate: %s", (added, factor, expected) => {
    expect(animates(added, factor)).toBe(expected);
  });
});
