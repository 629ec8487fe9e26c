import { describe, expect, it } from "vitest";
import type { Move, Play } from "../../shared/api/gameDayAnswers";
import { eventTitle } from "./play";
import { playSentence } from "./sentence";

// The batter is Diaz (1); Abel (2), Baker (3) and Cole (4) are the runners.
const NAMES: Record<number, string> = { 1: "Diaz", 2: "Abel", 3: "Baker", 4: "Cole" };
const name = (id: number) => NAMES[id] ?? "?";

// Zones as the backend sends them: the index of the fielder, C 0 to RF 7.
const Z = { C: 0, "1B": 1, "2B": 2, SS: 3, "3B": 4, LF: 5, CF: 6, RF: 7 } as const;

function play(event: string, moves: Move[] = [], extra: Partial<Play> = {}): Play {
  return {
    event,
    batter: 1,
    pitcher: 9,
    runs: moves.filter((m) => m.to === 4).length,
    zone: null,
    pitches: 4,
    top: true,
    inning: 1,
    outs: 0,
    bases: 0,
    moves,
    ...extra,
  };
}

const bat = (to: number): Move => ({ player: 1, from: 0, to });
const run = (player: number, from: number, to: number): Move => ({ player, from, to });

describe("play sentences", () => {
  it("tells each event with its zone, fielder or base", () => {
    const cases: [Play, string][] = [
      [play("strikeout", [bat(0)]), "Diaz strikes out"],
      [play("walk", [bat(1)]), "Diaz walks"],
      [play("intentional_walk", [bat(1)]), "Diaz walked intentionally"],
      [play("hit_by_pitch", [bat(1)]), "Diaz hit by a pitch"],
      [play("single", [bat(1)], { zone: Z.RF }), "Diaz singles to right"],
      [play("double", [bat(2)], { zone: Z.LF }), "Diaz doubles to left"],
      [play("triple", [bat(3)], { zone: Z.CF }), "Diaz triples to center"],
      [play("single", [bat(1)], { zone: Z["1B"] }), "Diaz singles to first"],
      [play("ground_out", [bat(0)], { zone: Z.SS }), "Diaz grounds out to short"],
      [play("ground_out", [bat(0)], { zone: Z["2B"] }), "Diaz grounds out to second"],
      [play("line_out", [bat(0)], { zone: Z["3B"] }), "Diaz lines out to third"],
      [play("fly_out", [bat(0)], { zone: Z.CF }), "Diaz flies out to center"],
      // The catcher's zone has no word; a ball fielded by no one neither.
      [play("fly_out", [bat(0)], { zone: Z.C }), "Diaz flies out"],
      [play("single", [bat(1)]), "Diaz singles"],
      [play("double_play", [run(2, 1, 0), bat(0)], { zone: Z.SS }), "Diaz grounds into a double play"],
      [play("sac_bunt", [run(2, 1, 2), bat(0)], { zone: Z.C }), "Diaz sacrifices, Abel to second"],
      [play("reached_on_error", [bat(1)], { zone: Z.C }), "Diaz reaches on an error by the catcher"],
      [play("reached_on_error", [bat(1)], { zone: Z["1B"] }), "Diaz reaches on an error by the first baseman"],
      [play("reached_on_error", [bat(1)], { zone: Z["2B"] }), "Diaz reaches on an error by the second baseman"],
      [play("reached_on_error", [bat(2)], { zone: Z.SS }), "Diaz reaches on an error by the shortstop"],
      [play("reached_on_error", [bat(1)], { zone: Z["3B"] }), "Diaz reaches on an error by the third baseman"],
      [play("reached_on_error", [bat(2)], { zone: Z.LF }), "Diaz reaches on an error by the left fielder"],
      [play("reached_on_error", [bat(2)], { zone: Z.CF }), "Diaz reaches on an error by the center fielder"],
      [play("reached_on_error", [bat(2)], { zone: Z.RF }), "Diaz reaches on an error by the right fielder"],
      [play("reached_on_error", [bat(1)]), "Diaz reaches on an error by the defense"],
      [play("wild_pitch", [run(2, 2, 3)]), "Wild pitch, Abel to third"],
    ];
    for (const [p, text] of cases) expect(playSentence(p, name), text).toBe(text);
  });

  it("names the runner of a steal and the base he ran for, and lists no other runner", () => {
    const steal = (event: string, moves: Move[]) => play(event, moves, { batter: 2 });
    const cases: [Play, string][] = [
      [steal("stolen_base", [run(2, 1, 2)]), "Abel steals second"],
      [steal("stolen_base", [run(2, 2, 3)]), "Abel steals third"],
      [steal("stolen_base", [run(2, 3, 4)]), "Abel steals a base, Abel scores"],
      [steal("stolen_base", []), "Abel steals a base"],
      // A double steal: the trailing runner's move is not told.
      [steal("stolen_base", [run(3, 2, 3), run(2, 1, 2)]), "Abel steals second"],
      [steal("caught_stealing", [run(2, 1, 0)]), "Abel caught stealing second"],
      [steal("caught_stealing", [run(2, 2, 0)]), "Abel caught stealing third"],
      [steal("caught_stealing", [run(2, 3, 0)]), "Abel caught stealing a base"],
    ];
    for (const [p, text] of cases) expect(playSentence(p, name), text).toBe(text);
  });

  it("follows the event with the runner put out, the runners on base and the runners who scored", () => {
    const cases: [Play, string][] = [
      // A single to left with one runner scoring from second.
      [play("single", [run(3, 2, 4), bat(1)], { zone: Z.LF }), "Diaz singles to left, Baker scores"],
      // A bases-loaded home run: the batter is not among the scorers.
      [play("home_run", [run(4, 3, 4), run(3, 2, 4), run(2, 1, 4), bat(4)], { zone: Z.LF }), "Diaz hits a grand slam, Cole, Baker and Abel score"],
      [play("home_run", [bat(4)], { zone: Z.CF }), "Diaz homers"],
      [play("home_run", [run(2, 1, 4), bat(4)]), "Diaz homers, Abel scores"],
      [play("double", [run(3, 2, 4), run(2, 1, 4), bat(2)], { zone: Z.RF }), "Diaz doubles to right, Baker and Abel score"],
      // A forced walk: the lead runner first.
      [play("walk", [run(4, 3, 4), run(3, 2, 3), run(2, 1, 2), bat(1)]), "Diaz walks, Baker to third, Abel to second, Cole scores"],
      [play("single", [run(3, 2, 3), run(2, 1, 2), bat(1)], { zone: Z.SS }), "Diaz singles to short, Baker to third, Abel to second"],
      [play("sac_fly", [run(2, 3, 4), bat(0)], { zone: Z.RF }), "Diaz hits a sacrifice fly to right, Abel scores"],
      [play("fielders_choice", [run(2, 1, 0), bat(1)], { zone: Z.SS }), "Diaz reaches on a fielder's choice, Abel out at second"],
      [
        play("fielders_choice", [run(3, 3, 0), run(2, 1, 2), bat(1)], { zone: Z["3B"] }),
        "Diaz reaches on a fielder's choice, Baker out at home, Abel to second",
      ],
      [play("fielders_choice", [run(3, 2, 0), run(2, 1, 2), bat(1)]), "Diaz reaches on a fielder's choice, Baker out at third, Abel to second"],
      [play("ground_out", [run(2, 3, 4), run(3, 2, 3), bat(0)], { zone: Z["2B"] }), "Diaz grounds out to second, Baker to third, Abel scores"],
      // A runner who stays where he was has no move and is not told.
      [play("strikeout", [bat(0)], { runs: 0 }), "Diaz strikes out"],
    ];
    for (const [p, text] of cases) expect(playSentence(p, name), text).toBe(text);
  });

  it("counts the runs of a play that recorded no moves", () => {
    const cases: [Play, string][] = [
      [play("ground_out", [], { zone: Z.SS, runs: 1 }), "Diaz grounds out to short, a run scores"],
      [play("double", [], { zone: Z.LF, runs: 2 }), "Diaz doubles to left, 2 runs score"],
      [play("wild_pitch", [], { runs: 1 }), "Wild pitch, a run scores"],
      [play("home_run", [], { runs: 4 }), "Diaz hits a grand slam"],
      [play("home_run", [], { runs: 2 }), "Diaz homers"],
    ];
    for (const [p, text] of cases) expect(playSentence(p, name), text).toBe(text);
  });

  it("titles the banner of each event", () => {
    const cases: [string, string][] = [
      ["fielders_choice", "Fielder's choice"],
      ["reached_on_error", "Error"],
      ["sac_fly", "Sacrifice fly"],
      ["intentional_walk", "Intentional walk"],
      ["balk", "balk"],
    ];
    for (const [event, title] of cases) expect(eventTitle(event)).toBe(title);
  });
});
