import { describe, expect, it } from "vitest";
import type { RushmoreCarving } from "../../shared/api/awardsAnswers";
import { reviewCarvings } from "./carvings";

function carving(scope: RushmoreCarving["scope"], title: string, player: number, program = 1): RushmoreCarving {
  return {
    scope,
    scope_id: scope === "national" ? 0 : 1,
    title,
    rank: 1,
    face: {
      player_id: player,
      name: `P ${player}`,
      position: "C",
      program_id: program,
      school: "North State",
      colors: { primary: "#000", secondary: "#fff" },
      face_key: `${player}|P ${player}|T, S`,
      first: 2030,
      last: 2033,
      seasons: 4,
      war: 6,
      score: 0.8,
      qualified: true,
      honors: [],
      titles: 0,
      omaha: 0,
      best_finish: "none",
      best_year: null,
      carved: 2033,
      picked_by: null,
    },
    replaced_id: null,
    replaced: null,
  };
}

const year = [
  carving("national", "National", 7),
  carving("national", "National", 8, 5),
  carving("conference", "East", 8, 5),
  carving("program", "North State", 7),
];

describe("review carvings", () => {
  it("show the national and conference mountains in National Review", () => {
    expect(reviewCarvings(year, "national", 1).map((s) => [s.carving.title, s.carving.face.player_id])).toEqual([
      ["National", 7],
      ["National", 8],
      ["East", 8],
    ]);
  });

  it("show each of the user's players once in Team Review, on his program carving", () => {
    const shown = reviewCarvings(year, "team", 1);
    expect(shown.map((s) => [s.carving.scope, s.carving.face.player_id, s.also])).toEqual([["program", 7, ["National"]]]);
    expect(reviewCarvings(year, "team", 5).map((s) => [s.carving.title, s.also])).toEqual([
      ["National", ["East"]],
      ["North State", []],
    ]);
  });
});
