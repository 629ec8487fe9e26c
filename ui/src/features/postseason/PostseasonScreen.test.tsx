// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { DEFAULT_RULES } from "../../shared/season/leagueRules";
import { fakeBackend } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import type { Bracket, BracketGame } from "../../shared/api/postseasonAnswers";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";

const state = gameState({ phase: "postseason", next_day: 110, week: null, standing: "out" });

const program = homeProgram();
const ridge = { ...program, id: 5, school: "Ridge U", nickname: "Rams" };

function team(seed: number, program_id: number, school: string, w: number, l: number) {
  return { seed, program_id, school, w, l };
}
function game(id: number, slot: number, home_id: number, away_id: number, home_runs: number | null, away_runs: number | null): BracketGame {
  return { id, slot, day: 99 + slot, home_id, away_id, home_runs, away_runs };
}

const brackets: Bracket[] = [
  {
    id: 1,
    stage: "conference",
    number: 30,
    name: "MWC Tournament",
    format: "double_elim",
    champion_id: 5,
    teams: [team(1, 5, "Ridge U", 3, 0), team(2, 7, "Home U", 1, 2), team(3, 8, "Pine College", 0, 2), team(4, 4, "Bay Tech", 1, 2)],
    games: [
      game(11, 1, 5, 4, 6, 2),
      game(12, 2, 7, 8, 3, 1),
      game(13, 3, 4, 8, 5, 4),
      game(14, 4, 5, 7, 8, 0),
      game(15, 5, 7, 4, 2, 3),
      game(16, 6, 5, 4, 4, 1),
    ],
  },
  {
    id: 2,
    stage: "cws",
    number: 1,
    name: "Championship Series Bracket 1",
    format: "double_elim",
    champion_id: 5,
    teams: [team(1, 5, "Ridge U", 3, 0), team(2, 6, "Lake State", 0, 2)],
    games: [],
  },
  {
    id: 3,
    stage: "cws",
    number: 2,
    name: "Championship Series Bracket 2",
    format: "double_elim",
    champion_id: null,
    teams: [team(1, 9, "Hill A&M", 2, 0), team(2, 3, "Coast State", 1, 1)],
    games: [game(31, 7, 9, 3, null, null)],
  },
  {
    id: 4,
    stage: "final",
    number: 1,
    name: "National Finals",
    format: "series",
    champion_id: 5,
    teams: [team(1, 5, "Ridge U", 2, 1), team(2, 9, "Hill A&M", 1, 2)],
    games: [],
  },
];

let answer: Bracket[] = [];
setUpShellTests();
beforeEach(() => {
  answer = brackets;
  fakeBackend({
    list_programs: () => [program, ridge],
    roster: () => ({ program, players: [] }),
    standings: () => [],
    schedule: () => [],
    brackets: () => answer,
    league_rules: () => ({ ...DEFAULT_RULES, field: 8 }),
    take_unlocks: () => [],
  });
});
const open = () => renderShell(state);

describe("the postseason screen", () => {
  it("reads the user's run, crowns the champion and moves from the field's tree to a bracket", async () => {
    open();
    const run = await screen.findByRole("region", { name: "Your run" });
    expect(within(run).getByRole("heading", { level: 2 }).textContent).toBe("Home U");
    expect(within(run).getByText("Missed the Field")).toBeTruthy();
    expect(
      within(run)
        .getByRole("button", { name: /MWC Tournament 1-2 Out/ })
        .getAttribute("aria-pressed"),
    ).toBe("true");
    expect(within(run).getByRole("button", { name: "Elim: Bay Tech 3, Home U 2" })).toBeTruthy();

    const band = screen.getByRole("region", { name: "National Champion" });
    expect(within(band).getByText("Rams")).toBeTruthy();
    expect(within(band).getByText("8-1")).toBeTruthy();

    // The CWS tab opens first, the final before the brackets, with "If Nec." on slot 7.
    const brackets = screen.getByRole("region", { name: "Brackets" });
    const stage = within(brackets).getByRole("group", { name: "Stage" });
    const tab = (name: string) =>
      within(stage)
        .getAllByRole("button", { name })
        .find((b) => b.hasAttribute("aria-pressed"))!;
    expect(
      within(stage)
        .getAllByRole("button", { pressed: false })
        .map((b) => b.textContent),
    ).toEqual(["Field of 8", "Conf Tourneys"]);
    expect(
      within(brackets)
        .getAllByRole("heading", { level: 3 })
        .map((h) => h.textContent),
    ).toEqual(["National Finals i", "Championship Series Bracket 1 i", "Championship Series Bracket 2 i"]);
    expect(within(brackets).getByText("If Nec.")).toBeTruthy();

    fireEvent.click(tab("Field of 8"));
    const tree = within(brackets).getByRole("group", { name: "Field of 8" });
    expect(within(tree).getByText("Championship Series Bracket 2")).toBeTruthy();
    fireEvent.click(within(tree).getAllByText("Ridge U")[0]!.closest("button")!);
    expect(tab("Championship Series").getAttribute("aria-pressed")).toBe("true");

    // A conference row opens and closes on its toggle.
    fireEvent.click(tab("Conf Tourneys"));
    const toggle = within(brackets).getByRole("button", { name: /MWC Tournament Ridge U 3-0/ });
    expect(within(brackets).queryByRole("table", { name: "MWC Tournament teams" })).toBeNull();
    fireEvent.click(toggle);
    expect(within(brackets).getByRole("table", { name: "MWC Tournament teams" })).toBeTruthy();
    expect(within(brackets).getByText("Final", { selector: ".bracket-state" })).toBeTruthy();
  });

  it("says so before the postseason has a bracket", async () => {
    answer = [];
    open();
    expect(await screen.findByText("Postseason not started")).toBeTruthy();
  });
});
