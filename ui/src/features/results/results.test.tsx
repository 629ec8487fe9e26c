// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setApi } from "../../shared/api/client";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { batterTag, boxNotes } from "./boxScore";
import { BoxScorePanel } from "./BoxScorePanel";
import { LineScore } from "./LineScore";
import { lineScoreCells } from "./lineScoreCells";
import type { BoxBatter, BoxScore, BoxTeam, LineTeam } from "../../shared/api/resultsAnswers";

afterEach(() => {
  cleanup();
  setApi(null);
});

const inn = (...runs: number[]) => ({ innings: runs });

describe("line score cells", () => {
  it.each([
    ["home leading after eight and a half", inn(0, 1, 0, 0, 2, 0, 0, 0, 0), inn(1, 0, 0, 3, 0, 0, 0, 1), ["1", "0", "0", "3", "0", "0", "0", "1", "x"]],
    ["home walking off in the ninth", inn(0, 0, 0, 0, 0, 0, 0, 0, 1), inn(0, 0, 0, 0, 0, 0, 0, 0, 2), ["0", "0", "0", "0", "0", "0", "0", "0", "2"]],
    ["a game called after seven innings", inn(0, 0, 0, 0, 0, 0, 1), inn(0, 0, 2, 0, 0, 0), ["0", "0", "2", "0", "0", "0", "x", "", ""]],
  ])("%s", (_, away, home, homeCells) => {
    const [a, h] = lineScoreCells(away, home);
    expect(h).toEqual(homeCells);
    expect(a).toEqual([...away.innings.map(String), ...Array(9 - away.innings.length).fill("")]);
  });

  it("extends past nine innings as far as the away team batted", () => {
    const away = inn(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2);
    const home = inn(0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);
    const [a, h] = lineScoreCells(away, home);
    expect(a).toHaveLength(12);
    expect(h.slice(9)).toEqual(["0", "0", "x"]);
  });

  it("leaves the home half blank while the game goes on", () => {
    const [, h] = lineScoreCells(inn(0, 1, 0), inn(0, 0), { inning: 3, top: true });
    expect(h).toEqual(["0", "0", "", "", "", "", "", "", ""]);
  });
});

function team(program_id: number, school: string, innings: number[], extra: Partial<BoxTeam> = {}): BoxTeam {
  const runs = innings.reduce((a, b) => a + b, 0);
  return { program_id, school, nickname: "", runs, hits: runs + 3, errors: 1, innings, batting: [], pitching: [], ...extra };
}

describe("the line score", () => {
  it("shows twelve inning columns and an x where the home team did not bat", () => {
    const teams: [LineTeam, LineTeam] = [team(3, "Away State", [0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, 0]), team(4, "Home U", [0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 1])];
    render(<LineScore teams={teams} />);
    const headers = within(screen.getByRole("table").querySelector("thead")!)
      .getAllByRole("columnheader")
      .map((h) => h.textContent);
    expect(headers.slice(1)).toEqual(["1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12", "R", "H", "E"]);

    render(<LineScore teams={[team(3, "Away State", [0, 0, 0, 0, 0, 0, 0, 0, 1]), team(4, "Home U", [2, 0, 0, 0, 0, 0, 0, 0])]} />);
    const homeRow = screen.getAllByRole("row").at(-1)!;
    expect(
      within(homeRow)
        .getAllByRole("cell")
        .map((c) => c.textContent),
    ).toEqual(["2", "0", "0", "0", "0", "0", "0", "0", "x", "2", "5", "1"]);
  });
});

function batter(name: string, stats: Partial<BoxBatter> = {}): BoxBatter {
  return {
    player_id: name.length,
    name,
    position: "LF",
    ab: 4,
    r: 0,
    h: 1,
    rbi: 0,
    bb: 0,
    so: 1,
    doubles: 0,
    triples: 0,
    hr: 0,
    sb: 0,
    entered: null,
    ...stats,
  };
}

describe("box-score batting", () => {
  it.each([
    [null, "SS", "SS"],
    ["pinch_hitter", "LF", "PH-LF"],
    ["pinch_hitter", "DH", "PH"],
    ["pinch_runner", "2B", "PR-2B"],
    ["pinch_runner", "DH", "PR"],
    ["defense", "CF", "CF"],
  ])("a batter entered as %s at %s shows %s", (entered, position, tag) => {
    expect(batterTag({ entered, position })).toBe(tag);
  });

  it("notes extra-base hits and steals, with a count after a name only above one", () => {
    const notes = boxNotes([batter("A. Long", { hr: 2, doubles: 1 }), batter("B. Quick", { sb: 1, doubles: 1 }), batter("C. Quiet")]);
    expect(notes).toEqual([
      { label: "2B", text: "A. Long, B. Quick" },
      { label: "HR", text: "A. Long 2" },
      { label: "SB", text: "B. Quick" },
    ]);
  });
});

const box: BoxScore = {
  id: 41,
  year: 2027,
  week: 3,
  weekday: "Sat",
  stage: "regular",
  teams: [
    team(3, "Away State", [0, 0, 1, 0, 0, 0, 0, 0, 0], {
      batting: [batter("D. Visitor", { hr: 1 })],
      pitching: [{ player_id: 30, name: "E. Arm", outs: 24, h: 6, r: 4, er: 3, bb: 2, so: 7, hr: 1, pitches: 104, decision: "L" }],
    }),
    team(7, "Home U", [2, 0, 0, 0, 2, 0, 0, 0], {
      batting: [batter("F. Starter", { position: "C" }), batter("G. Bench", { entered: "pinch_hitter", position: "DH", hr: 2 })],
      pitching: [{ player_id: 70, name: "H. Ace", outs: 20, h: 4, r: 1, er: 1, bb: 1, so: 9, hr: 0, pitches: 97, decision: "W" }],
    }),
  ],
};

describe("the box-score panel", () => {
  it("shows the score, the line score and the user's team first, and switches teams", async () => {
    const calls = fakeBackend({ box_score: () => box });
    render(<BoxScorePanel gameId={41} userProgramId={7} />);
    expect(await screen.findByText("Week 3 \u00b7 Sat \u00b7 Final")).toBeTruthy();
    expect(calls).toHaveBeenCalledWith("box_score", { gameId: 41 });
    expect(screen.getByRole("group", { name: "Away State 1, Home U 4" })).toBeTruthy();
    expect(screen.getByRole("table", { name: "Home U batting" })).toBeTruthy();
    expect(screen.getByText("PH")).toBeTruthy();
    expect(screen.getByText("G. Bench 2")).toBeTruthy();
    const pitching = screen.getByRole("table", { name: "Home U pitching" });
    expect(
      within(pitching)
        .getAllByRole("cell")
        .map((c) => c.textContent),
    ).toEqual(["H. AceW", "6.2", "4", "1", "1", "1", "9", "97"]);
    expect(screen.queryByRole("button", { name: "Close" })).toBeNull();

    fireEvent.click(within(screen.getByRole("group", { name: "Team" })).getByRole("button", { name: "Away State" }));
    expect(screen.getByRole("table", { name: "Away State batting" })).toBeTruthy();
    expect(screen.getByText("D. Visitor", { selector: "dd" })).toBeTruthy();
  });

  it("opens on the away team for a game the user did not play, names the stage and closes", async () => {
    fakeBackend({ box_score: () => ({ ...box, stage: "regional", week: 15 }) });
    let closed = 0;
    render(<BoxScorePanel gameId={41} userProgramId={99} onClose={() => closed++} />);
    expect(await screen.findByText("Regional \u00b7 Sat \u00b7 Final")).toBeTruthy();
    expect(screen.getByRole("table", { name: "Away State batting" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Close" }));
    expect(closed).toBe(1);
  });

  it("shows a refusal in place with a retry, and keeps the close button", async () => {
    let fail = true;
    fakeBackend({ box_score: () => (fail ? refuse("that game hasn't been played") : box) });
    render(<BoxScorePanel gameId={41} onClose={() => {}} />);
    expect((await screen.findByRole("alert")).textContent).toBe("that game hasn't been played");
    expect(screen.getByRole("button", { name: "Close" })).toBeTruthy();
    fail = false;
    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(await screen.findByText("Week 3 \u00b7 Sat \u00b7 Final")).toBeTruthy();
  });
});
