import { describe, expect, it } from "vitest";
import type { Universe, UniverseProgram } from "../../shared/api/leagueAnswers";
import { DEFAULT_NAMING } from "../../shared/season/naming";
import { formFrom, formProblems, programFromForm, swatchColors } from "./programForm";
import { applyEdit, buildUniverse, changeState, conferenceProblems, moveProgram, newConference, workingFrom, type Working } from "./working";

function program(school: string, conference: string, prestige = 50): UniverseProgram {
  return { school, nickname: `${school} Cats`, city: "Town", state: "ST", lat: 40, lon: -90, prestige, primary: "#aa0000", secondary: "#ffffff", conference };
}

// Two conferences of five programs and one of four.
function universe(): Universe {
  const programs = [
    ...["A1", "A2", "A3", "A4", "A5"].map((s) => program(s, "AAA")),
    ...["B1", "B2", "B3", "B4", "B5"].map((s) => program(s, "BBB")),
    ...["C1", "C2", "C3", "C4"].map((s) => program(s, "CCC")),
  ];
  return {
    name: "Test League",
    naming: DEFAULT_NAMING,
    conferences: [
      { abbrev: "AAA", name: "Alpha" },
      { abbrev: "BBB", name: "Beta" },
      { abbrev: "CCC", name: "Gamma" },
    ],
    programs,
  };
}

describe("the working copy", () => {
  it("moving a program away and back leaves it unchanged", () => {
    const u = universe();
    let w = workingFrom(u);
    w = moveProgram(w, "A1", "BBB");
    expect(changeState(u, w)).toBe("realigned");
    w = moveProgram(w, "A1", "AAA");
    expect(changeState(u, w)).toBeNull();
  });

  it.each<[string, (w: Working) => Working]>([
    ["a renamed conference", (w) => ({ ...w, conferences: w.conferences.map((c) => (c.key === "AAA" ? { ...c, name: "Alpha Two" } : c)) })],
    ["a new abbreviation", (w) => ({ ...w, conferences: w.conferences.map((c) => (c.key === "AAA" ? { ...c, abbrev: "AA" } : c)) })],
    ["a new empty conference", (w) => ({ ...w, conferences: [...w.conferences, newConference(w.conferences, 1)] })],
  ])("%s counts as realigned", (_, change) => {
    const u = universe();
    expect(changeState(u, change(workingFrom(u)))).toBe("realigned");
  });

  it("an edit wins over a realignment, and an edit equal to the universe's program is dropped", () => {
    const u = universe();
    let w = moveProgram(workingFrom(u), "A1", "BBB");
    w = applyEdit(u, w, "B2", { ...program("B2 Tech", "BBB", 77) });
    expect(changeState(u, w)).toBe("edited");
    expect(w.programs.find((p) => p.key === "B2")).toMatchObject({ school: "B2 Tech", prestige: 77, conference: "BBB" });
    // Back to the universe's values, colours in the upper case the editor saves, another conference.
    w = applyEdit(u, w, "B2", { ...program("B2", "ZZZ"), primary: "#AA0000", secondary: "#FFFFFF" });
    expect(w.edits.size).toBe(0);
    expect(changeState(u, w)).toBe("realigned");
    expect(w.programs.find((p) => p.key === "B2")?.school).toBe("B2");
  });

  it("builds the universe from the conferences that hold programs, trimmed, with edits in the universe's order", () => {
    const u = universe();
    let w = workingFrom(u);
    const fresh = { ...newConference(w.conferences, 1), abbrev: " NEW ", name: " Newcomers " };
    w = { ...w, conferences: [...w.conferences, fresh] };
    for (const s of ["C1", "C2", "C3", "C4"]) w = moveProgram(w, s, fresh.key);
    w = applyEdit(u, w, "A2", program("Alpha State", "AAA", 90));
    const built = buildUniverse(u, w, "Mine");
    expect(built.name).toBe("Mine");
    expect(built.conferences).toEqual([
      { abbrev: "AAA", name: "Alpha" },
      { abbrev: "BBB", name: "Beta" },
      { abbrev: "NEW", name: "Newcomers" },
    ]);
    expect(built.programs.map((p) => `${p.school}/${p.conference}`)).toEqual([
      "A1/AAA",
      "Alpha State/AAA",
      "A3/AAA",
      "A4/AAA",
      "A5/AAA",
      "B1/BBB",
      "B2/BBB",
      "B3/BBB",
      "B4/BBB",
      "B5/BBB",
      "C1/NEW",
      "C2/NEW",
      "C3/NEW",
      "C4/NEW",
    ]);
    expect(buildUniverse(u, workingFrom(u))).toEqual(u);
  });

  it("names a new conference NEW, then NEW2, NEW3 … by lower case", () => {
    const u = universe();
    const w = workingFrom(u);
    expect(newConference(w.conferences, 1)).toEqual({ key: "new-1", abbrev: "NEW", name: "New Conference" });
    const taken = [...w.conferences, { key: "x", abbrev: "NEW", name: "n" }, { key: "y", abbrev: "new2", name: "n" }];
    expect(newConference(taken, 7)).toEqual({ key: "new-7", abbrev: "NEW3", name: "New Conference" });
  });

  it.each<[string, (w: Working) => Working, string[]]>([
    ["none for the universe as loaded", (w) => w, []],
    ["a conference left with three", (w) => moveProgram(w, "C1", "AAA"), ["CCC has 3; the minimum is 4"]],
    [
      "blank abbreviations and names once",
      (w) => ({ ...w, conferences: w.conferences.map((c) => (c.key === "CCC" ? { ...c, name: " " } : { ...c, abbrev: "" })) }),
      ["Every conference needs an abbreviation and a name", "Two conferences use "],
    ],
    [
      "a long abbreviation, a small nameless one and a repeat in other case",
      (w) => ({
        ...moveProgram(moveProgram(w, "C1", "AAA"), "C2", "AAA"),
        conferences: w.conferences.map((c) =>
          c.key === "AAA" ? { ...c, abbrev: "ABCDEFGHIJK" } : c.key === "BBB" ? { ...c, abbrev: "ccc" } : { ...c, abbrev: " " },
        ),
      }),
      ["ABCDEFGHIJK: 10 characters at most", "Every conference needs an abbreviation and a name", "A conference has 2; the minimum is 4"],
    ],
    [
      "a repeated abbreviation in another case",
      (w) => ({ ...w, conferences: w.conferences.map((c) => (c.key === "BBB" ? { ...c, abbrev: "aaa" } : c)) }),
      ["Two conferences use aaa"],
    ],
    ["an empty conference is no problem", (w) => ({ ...w, conferences: [...w.conferences, newConference(w.conferences, 1)] }), []],
  ])("conference problems: %s", (_, change, problems) => {
    expect(conferenceProblems(change(workingFrom(universe())))).toEqual(problems);
  });
});

describe("the program editor's form", () => {
  const base = formFrom(program("Lake State", "AAA", 61));

  it.each<[string, Partial<typeof base>, string[]]>([
    ["none for the program as loaded", {}, []],
    ["missing texts named together", { city: " ", nickname: "" }, ["Missing nickname, city"]],
    ["a school already used, ignoring case", { school: " river tech " }, ["river tech is already in the universe"]],
    ["latitude that is no number", { lat: "abc" }, ["Latitude runs \u221290 to 90"]],
    ["latitude empty, longitude out of range", { lat: "", lon: "-180.5" }, ["Latitude runs \u221290 to 90", "Longitude runs \u2212180 to 180"]],
    ["edges of the ranges", { lat: "-90", lon: "180", prestige: "99" }, []],
    ["prestige not whole", { prestige: "5.5" }, ["Prestige runs 0\u201399"]],
    ["prestige empty", { prestige: "" }, ["Prestige runs 0\u201399"]],
    ["a short colour", { secondary: "#fff" }, ["Colors are #rrggbb"]],
    ["a colour without #", { primary: "aa0000" }, ["Colors are #rrggbb"]],
  ])("problems: %s", (_, change, problems) => {
    expect(formProblems({ ...base, ...change }, ["River Tech", "Hill College"])).toEqual(problems);
  });

  it("saves trimmed texts, numbers and upper-case colours", () => {
    const saved = programFromForm({ ...base, school: " Lake U ", lat: " 41.5 ", prestige: "7", primary: "#abcdef" }, "BBB");
    expect(saved).toEqual({ ...program("Lake U", "BBB", 7), nickname: "Lake State Cats", lat: 41.5, primary: "#ABCDEF", secondary: "#FFFFFF" });
  });

  it("the title's swatch keeps the old colour while a typed one is not valid", () => {
    const old = { primary: "#111111", secondary: "#222222" };
    expect(swatchColors({ ...base, primary: "#12", secondary: "#00ff00" }, old)).toEqual({ primary: "#111111", secondary: "#00ff00" });
  });
});
