import { describe, expect, it } from "vitest";
import { batterSpot, flight, homeRunField, type Point } from "./fieldGeometry";
import { fieldGame, play, withPlays } from "./playFixtures";
import { buildTimeline, pitchMs, sceneAt, type Segment } from "./timeline";

const name = (id: number) => `P${id}`;
const pt = (x: number, y: number): Point => ({ x, y });
const HOME = pt(60, 88);
const FIRST = pt(82, 66);

function kinds(segments: readonly Segment[]): string[] {
  return segments.map((s) => (s.kind === "pitch" ? `pitch${s.n}${s.ball ? "" : "-"}` : s.kind));
}

describe("staging rules", () => {
  it("gives each pitch 880 ms shared by the pitches, held within 90 and 190", () => {
    const cases: [number, number][] = [
      [8, 110],
      [3, 190],
      [5, 176],
      [12, 90],
      [0, 190],
    ];
    for (const [pitches, ms] of cases) expect(pitchMs(pitches), `${pitches} pitches`).toBe(ms);
  });

  it("stands the batter by his hand, a switch hitter opposite the pitcher", () => {
    const cases: [string, string, Point][] = [
      ["L", "R", pt(79, 90)],
      ["R", "R", pt(41, 90)],
      ["S", "R", pt(79, 90)],
      ["S", "L", pt(41, 90)],
    ];
    for (const [bats, throws, at] of cases) expect(batterSpot(bats, throws), `${bats} vs ${throws}`).toEqual(at);
  });
});

describe("ball flight", () => {
  it("flies each event's legs with their times and arcs", () => {
    type Case = [string, ReturnType<typeof play>, [Point, Point, number, number][], string | null];
    const cases: Case[] = [
      ["single to left", play("single", [], { zone: 5 }), [[HOME, pt(26, 38), 520, 9]], "LF"],
      ["single to short", play("single", [], { zone: 3 }), [[HOME, pt(43, 44), 330, 0]], "SS"],
      ["double to right", play("double", [], { zone: 7 }), [[HOME, pt(102, 26), 620, 12]], "RF"],
      ["double down third", play("double", [], { zone: 4 }), [[HOME, pt(12, 34), 620, 3]], "3B"],
      ["triple to center", play("triple", [], { zone: 6 }), [[HOME, pt(68, 10), 700, 12]], "CF"],
      ["homer to right", play("home_run", [], { zone: 7 }), [[HOME, pt(105, 8), 1000, 22]], "RF"],
      [
        "ground out to third",
        play("ground_out", [], { zone: 4 }),
        [
          [HOME, pt(40, 57), 330, 0],
          [pt(40, 57), FIRST, 230, 0],
        ],
        "3B",
      ],
      [
        "double play from second",
        play("double_play", [], { zone: 2 }),
        [
          [HOME, pt(74, 46), 300, 0],
          [pt(74, 46), pt(46, 46), 200, 0],
          [pt(46, 46), FIRST, 220, 0],
        ],
        "2B",
      ],
      [
        "double play from short",
        play("double_play", [], { zone: 3 }),
        [
          [HOME, pt(46, 46), 300, 0],
          [pt(46, 46), pt(74, 46), 200, 0],
          [pt(74, 46), FIRST, 220, 0],
        ],
        "SS",
      ],
      [
        "fielder's choice at home",
        play("fielders_choice", [{ player: 3, from: 3, to: 0 }], { zone: 4 }),
        [
          [HOME, pt(40, 57), 320, 0],
          [pt(40, 57), HOME, 230, 0],
        ],
        "3B",
      ],
      [
        "fielder's choice, no one out",
        play("fielders_choice", [], { zone: 3 }),
        [
          [HOME, pt(46, 46), 320, 0],
          [pt(46, 46), pt(60, 44), 230, 0],
        ],
        "SS",
      ],
      ["fly out", play("fly_out", [], { zone: 6 }), [[HOME, pt(60, 19), 720, 16]], "CF"],
      [
        "sac fly",
        play("sac_fly", [], { zone: 5 }),
        [
          [HOME, pt(22, 30), 720, 16],
          [pt(22, 30), HOME, 320, 0],
        ],
        "LF",
      ],
      ["line out", play("line_out", [], { zone: 1 }), [[HOME, pt(80, 57), 300, 3]], "1B"],
      [
        "error",
        play("reached_on_error", [], { zone: 3 }),
        [
          [HOME, pt(46, 46), 330, 0],
          [pt(46, 46), pt(104, 74), 260, 0],
        ],
        "SS",
      ],
      [
        "sac bunt",
        play("sac_bunt", [], { zone: 0 }),
        [
          [HOME, pt(58, 80), 220, 0],
          [pt(58, 80), FIRST, 260, 0],
        ],
        "C",
      ],
      ["caught stealing third", play("caught_stealing", [{ player: 1, from: 2, to: 0 }]), [[pt(60, 101), pt(38, 66), 300, 0]], "C"],
      ["wild pitch", play("wild_pitch", []), [[HOME, pt(60, 107), 260, 0]], null],
      // A ball fielded by no one goes to the shortstop's spot.
      [
        "ground out, no zone",
        play("ground_out", []),
        [
          [HOME, pt(46, 46), 330, 0],
          [pt(46, 46), FIRST, 230, 0],
        ],
        null,
      ],
      ["strikeout", play("strikeout", []), [], null],
      ["walk", play("walk", []), [], null],
      ["stolen base", play("stolen_base", [{ player: 1, from: 1, to: 2 }]), [], null],
    ];
    for (const [label, p, legs, focus] of cases) {
      const f = flight(p);
      expect(
        f.legs.map((l) => [l.from, l.to, l.ms, l.arc]),
        label,
      ).toEqual(legs);
      expect(f.focus, label).toBe(focus);
    }
  });

  it("sends a home run without a zone to the field drawn from batter, inning and outs", () => {
    const cases: [number, number, number, string][] = [
      [5, 3, 1, "LF"], // 35 + 9 + 1 = 45
      [5, 3, 2, "CF"],
      [1, 1, 0, "CF"], // 7 + 3 = 10
      [2, 1, 0, "RF"], // 14 + 3 = 17
    ];
    for (const [batter, inning, outs, field] of cases) {
      expect(homeRunField({ zone: null, batter, inning, outs }), `${batter}/${inning}/${outs}`).toBe(field);
    }
    expect(homeRunField({ zone: 5, batter: 5, inning: 3, outs: 2 })).toBe("LF");
  });
});

describe("timeline", () => {
  it("shows the batter, then each pitch, the flight and the result, every time scaled by the speed", () => {
    const before = fieldGame({ bases: [null, 3, null] });
    const single = play(
      "single",
      [
        { player: 3, from: 2, to: 4 },
        { player: 1, from: 0, to: 1 },
      ],
      { zone: 5, pitches: 8 },
    );
    const after = withPlays(before, [single], { bases: [1, null, null] });
    for (const factor of [1, 0.45]) {
      const t = buildTimeline(before, after, factor, name);
      expect(kinds(t.segments)).toEqual(["box", ...[1, 2, 3, 4, 5, 6, 7, 8].map((n) => `pitch${n}`), "flight", "result"]);
      const ms = t.segments.map((s) => s.ms / factor);
      expect(ms[0]).toBeCloseTo(280);
      for (const m of ms.slice(1, 9)) expect(m).toBeCloseTo(110);
      expect(ms[9]).toBeCloseTo(0.55 * 520);
      expect(ms[10]).toBeCloseTo(0.45 * 520 + 650 + 350);
      expect(t.total).toBeCloseTo(ms.reduce((a, b) => a + b, 0) * factor);
    }
  });

  it("shows one pitch without a ball for a wild pitch, none for a steal, and the batter only for the first play", () => {
    const before = fieldGame({ bases: [2, null, null] });
    const plays = [
      play("stolen_base", [{ player: 2, from: 1, to: 2 }], { batter: 2 }),
      play("wild_pitch", [{ player: 2, from: 2, to: 3 }], { pitches: 0 }),
      play("strikeout", [{ player: 1, from: 0, to: 0 }], { pitches: 3 }),
    ];
    const t = buildTimeline(before, withPlays(before, plays, { bases: [null, null, 2], outs: 1 }), 1, name);
    expect(kinds(t.segments)).toEqual(["box", "result", "pitch1-", "flight", "result", "pitch1", "pitch2", "pitch3", "result"]);
  });

  it("ends with the half-inning's banner when the last play made the third out and the game goes on", () => {
    const before = fieldGame({ outs: 2, teams: fieldGame().state.teams.map((t, i) => ({ ...t, runs: [2, 1][i]! })) });
    const out = play("fly_out", [{ player: 1, from: 0, to: 0 }], { zone: 6, outs: 2 });
    const cases: [Partial<ReturnType<typeof fieldGame>["state"]>, string | null][] = [
      [{ inning: 3, top: false, outs: 0 }, "Middle 3rd \u00b7 Away 2, Home 1"],
      // The game is over: no banner.
      [{ inning: 3, top: true, outs: 2, over: true }, null],
    ];
    for (const [state, text] of cases) {
      const t = buildTimeline(before, withPlays(before, [out], state), 1, name);
      const last = t.segments[t.segments.length - 1]!;
      expect(last.kind === "inning" ? last.text : null).toBe(text);
      if (text) expect(last.ms).toBe(900);
    }
    const bottom = play("strikeout", [{ player: 11, from: 0, to: 0 }], { top: false, batter: 11, pitcher: 10, outs: 2, inning: 4 });
    const t = buildTimeline(
      fieldGame({ top: false, inning: 4, outs: 2 }),
      withPlays(fieldGame({ top: false, inning: 4, outs: 2 }), [bottom], { inning: 5, top: true, outs: 0 }),
      1,
      name,
    );
    expect(t.segments.at(-1)).toMatchObject({ kind: "inning", text: "End 4th \u00b7 Away 0, Home 0" });
  });

  it("keeps the tally of runs, hits, errors, outs and the inning's runs play by play", () => {
    const before = fieldGame({ bases: [null, 3, null], outs: 1 });
    const plays = [
      play(
        "double",
        [
          { player: 3, from: 2, to: 4 },
          { player: 1, from: 0, to: 2 },
        ],
        { zone: 7, outs: 1 },
      ),
      play(
        "reached_on_error",
        [
          { player: 1, from: 2, to: 4 },
          { player: 2, from: 0, to: 1 },
        ],
        { batter: 2, zone: 3, outs: 1 },
      ),
      play(
        "double_play",
        [
          { player: 2, from: 1, to: 0 },
          { player: 4, from: 0, to: 0 },
        ],
        { batter: 4, zone: 3, outs: 1 },
      ),
    ];
    const t = buildTimeline(before, withPlays(before, plays, { top: false, outs: 0 }), 1, name);
    expect(t.tallies.map((x) => [x.runs, x.hits, x.errors, x.outs, x.inningRuns])).toEqual([
      [[0, 0], [0, 0], [0, 0], 1, 0],
      [[1, 0], [1, 0], [0, 0], 1, 1],
      [[2, 0], [1, 0], [0, 1], 1, 2],
      [[2, 0], [1, 0], [0, 1], 3, 2],
    ]);
    expect(t.bases).toEqual([
      [null, 3, null],
      [null, 1, null],
      [2, null, null],
      [null, null, null],
    ]);
    // Runs for the user's side (home) are good news, the opponent's bad.
    expect(t.banners.map((b) => [b.title, b.tone, b.large, b.flash])).toEqual([
      ["Double", "bad", false, false],
      ["Error", "bad", false, false],
      ["Double play", null, false, false],
    ]);
  });

  it("marks a home run, a triple or a play of two runs large", () => {
    const before = fieldGame();
    const cases: [ReturnType<typeof play>, boolean, boolean][] = [
      [play("home_run", [{ player: 1, from: 0, to: 4 }], { zone: 5 }), true, true],
      [play("triple", [{ player: 1, from: 0, to: 3 }], { zone: 7 }), true, false],
      [
        play(
          "single",
          [
            { player: 2, from: 3, to: 4 },
            { player: 3, from: 2, to: 4 },
            { player: 1, from: 0, to: 1 },
          ],
          { zone: 6 },
        ),
        true,
        true,
      ],
      [play("single", [{ player: 1, from: 0, to: 1 }], { zone: 6 }), false, false],
    ];
    for (const [p, large, flash] of cases) {
      const b = buildTimeline(before, withPlays(before, [p]), 1, name).banners[0]!;
      expect([b.large, b.flash], p.event).toEqual([large, flash]);
    }
  });
});

describe("scenes", () => {
  const before = fieldGame({ bases: [2, null, null] });

  it("counts the pitcher's pitches up from his count, a new pitcher from 0", () => {
    const cases: [number, number[]][] = [
      [20, [30, 31, 32, 33]],
      [21, [0, 1, 2, 3]],
    ];
    for (const [pitcher, counts] of cases) {
      const k = play("strikeout", [{ player: 1, from: 0, to: 0 }], { pitcher, pitches: 3 });
      const t = buildTimeline(before, withPlays(before, [k]), 1, name);
      const shown = [0, ...t.segments.filter((s) => s.kind === "pitch").map((s) => s.start + 1)].map((ms) => sceneAt(t, before, ms, 1).pitchCount);
      expect(shown, `pitcher ${pitcher}`).toEqual(counts);
    }
  });

  it("counts the pitches a steal or a wild pitch carries before the next plate appearance", () => {
    const plays = [
      play("stolen_base", [{ player: 2, from: 1, to: 2 }], { batter: 2, pitches: 1 }),
      play("wild_pitch", [{ player: 2, from: 2, to: 3 }], { pitches: 2 }),
      play("walk", [{ player: 1, from: 0, to: 1 }], { pitches: 2 }),
    ];
    const t = buildTimeline(before, withPlays(before, plays), 1, name);
    const shown = t.segments.filter((s) => s.kind === "pitch").map((s) => [s.play, sceneAt(t, before, s.start + 1, 1).pitchCount]);
    expect(shown).toEqual([
      [1, 33],
      [2, 34],
      [2, 35],
    ]);
  });

  it("moves runners base by base and fades the retired ones where they were put out", () => {
    const cases: [ReturnType<typeof play>, [number, Point, boolean][]][] = [
      // The batter of a double play fades at first, the runner at second.
      [
        play(
          "double_play",
          [
            { player: 2, from: 1, to: 0 },
            { player: 1, from: 0, to: 0 },
          ],
          { zone: 3 },
        ),
        [
          [2, pt(60, 35), true],
          [1, pt(94, 73), true],
        ],
      ],
      // A strikeout leaves the batter in the box (he bats left against a right-hander).
      [
        play("strikeout", [{ player: 1, from: 0, to: 0 }]),
        [
          [2, pt(94, 73), false],
          [1, pt(79, 90), true],
        ],
      ],
      // A double: the runner from first comes home, the batter stands at second.
      [
        play(
          "double",
          [
            { player: 2, from: 1, to: 4 },
            { player: 1, from: 0, to: 2 },
          ],
          { zone: 5 },
        ),
        [
          [2, HOME, false],
          [1, pt(60, 35), false],
        ],
      ],
    ];
    for (const [p, chips] of cases) {
      const t = buildTimeline(before, withPlays(before, [p]), 1, name);
      const result = t.segments.find((s) => s.kind === "result")!;
      const end = sceneAt(t, before, result.start + result.ms - 1, 1);
      expect(
        end.runners.map((r) => [r.id, r.at, r.out]),
        p.event,
      ).toEqual(chips);
      expect(end.banner?.title).toBeTruthy();
    }
  });

  it("shows runners halfway along their way while they run", () => {
    const p = play("triple", [{ player: 1, from: 0, to: 3 }], { zone: 7 });
    const t = buildTimeline(before, withPlays(before, [p]), 1, name);
    const result = t.segments.find((s) => s.kind === "result")!;
    // Three bases of 280 ms each, eased: half way he is between first and second.
    const mid = sceneAt(t, before, result.start + 420, 1).runners.find((r) => r.id === 1)!;
    expect(mid.at.x).toBeCloseTo(77);
    expect(mid.at.y).toBeCloseTo(54);
    expect(mid.base).toBe(3);
  });
});
