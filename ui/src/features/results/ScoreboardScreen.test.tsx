// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setApi } from "../../shared/api/client";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import { ToastArea } from "../../shared/widgets/Toasts";
import { fakeBackend } from "../../shared/testing/fakeBackend";
import { Shell } from "../shell/Shell";
import type { BoxScore, NationalGame } from "../../shared/api/resultsAnswers";
import { standingsRow } from "../../shared/testing/standingsRow";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";

const state = gameState();
const program = homeProgram();

const row = (program_id: number, school: string) => standingsRow({ program_id, school, w: 1, l: 1 });
const standings: StandingsConference[] = [
  { conference_id: 1, name: "Mountain West", abbrev: "MWC", berths: 1, rows: [row(7, "Home U"), row(8, "Rival Tech")] },
  { conference_id: 2, name: "Southeastern", abbrev: "SEC", berths: 2, rows: [row(3, "Away State"), row(4, "Other College")] },
];

function national(
  id: number,
  day: number,
  weekday: string,
  away: [number, string],
  home: [number, string],
  score: [number, number] | null,
  conference: boolean,
): NationalGame {
  return {
    id,
    day,
    week: 2,
    weekday,
    conference,
    away_id: away[0],
    away: away[1],
    home_id: home[0],
    home: home[1],
    away_runs: score?.[0] ?? null,
    home_runs: score?.[1] ?? null,
    away_hits: score ? 7 : null,
    home_hits: score ? 8 : null,
    away_errors: score ? 0 : null,
    home_errors: score ? 1 : null,
  };
}

const week2 = [
  national(1, 7, "Mon", [3, "Away State"], [4, "Other College"], [5, 2], true),
  national(2, 8, "Tue", [8, "Rival Tech"], [7, "Home U"], [3, 4], true),
  national(3, 8, "Tue", [3, "Away State"], [7, "Home U"], [6, 1], false),
  national(4, 9, "Wed", [4, "Other College"], [8, "Rival Tech"], null, false),
];

function box(id: number): BoxScore {
  const game = week2.find((g) => g.id === id)!;
  const side = (program_id: number, school: string, runs: number) => ({
    program_id,
    school,
    nickname: "",
    runs,
    hits: 7,
    errors: 0,
    innings: [runs],
    batting: [],
    pitching: [],
  });
  return {
    id,
    year: 2027,
    week: 2,
    weekday: game.weekday,
    stage: "regular",
    teams: [side(game.away_id, game.away, game.away_runs!), side(game.home_id, game.home, game.home_runs!)],
  };
}

let calls: string[] = [];
beforeEach(() => {
  localStorage.setItem("hints.off", "1");
  calls = [];
  fakeBackend({
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    standings: () => standings,
    schedule: () => [],
    national_games: (args) => {
      calls.push(`week ${args.week}`);
      return args.week === 2 ? week2 : [];
    },
    box_score: (args) => {
      calls.push(`box ${args.gameId}`);
      return box(Number(args.gameId));
    },
    take_unlocks: () => [],
  });
});
afterEach(() => {
  cleanup();
  setApi(null);
  localStorage.clear();
});

function openScoreboard() {
  render(
    <ToastArea>
      <Shell state={state} onState={() => {}} onMainMenu={() => {}} />
    </ToastArea>,
  );
  fireEvent.click(screen.getAllByRole("button", { name: "Scoreboard" })[0]!);
}

const cards = () => screen.queryAllByRole("article").map((c) => c.getAttribute("aria-label"));
const boxPanel = () => screen.getByRole("region", { name: "Box score" });

function choose(select: string, option: string) {
  fireEvent.click(screen.getByRole("button", { name: select }));
  fireEvent.click(screen.getByRole("option", { name: new RegExp(`^${option}`) }));
}

describe("the scoreboard", () => {
  it("opens on last week in the user's conference with his final game's box score", async () => {
    openScoreboard();
    await waitFor(() => expect(cards()).toEqual(["Rival Tech at Home U", "Away State at Home U", "Other College at Rival Tech"]));
    expect(calls[0]).toBe("week 2");
    expect(screen.getByText("3 games")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Conference" }).textContent).toContain("Mountain West");
    expect(await within(boxPanel()).findByRole("group", { name: "Rival Tech 3, Home U 4" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "Conference page" }).getAttribute("title")).toBe("View Mountain West conference");

    const card = screen.getByRole("article", { name: "Away State at Home U" });
    expect(card.querySelector(".card-head")?.textContent).toBe("FinalRHE");
    expect(screen.getByRole("article", { name: "Rival Tech at Home U" }).querySelector(".card-head")?.textContent).toBe("FinalConfRHE");
    expect(card.querySelector(".card-line.won")?.textContent).toContain("Away State");
    const unplayed = screen.getByRole("article", { name: "Other College at Rival Tech" });
    expect(unplayed.querySelector(".card-head")?.textContent).toBe("WedRHE");
    fireEvent.click(unplayed);
    fireEvent.click(card);
    expect(await within(boxPanel()).findByRole("group", { name: "Away State 6, Home U 1" })).toBeTruthy();
    expect(calls.filter((c) => c.startsWith("box"))).toEqual(["box 2", "box 3"]);
  });

  it("filters by day, conference and team, and says so when nothing matches", async () => {
    openScoreboard();
    await waitFor(() => expect(cards()).toHaveLength(3));
    fireEvent.click(within(screen.getByRole("group", { name: "Day" })).getByRole("button", { name: "Mon" }));
    expect(screen.getByText("No games match")).toBeTruthy();
    expect(screen.getByText("No results in view")).toBeTruthy();
    choose("Conference", "All conferences");
    expect(cards()).toEqual(["Away State at Other College"]);
    expect(await within(boxPanel()).findByRole("group", { name: "Away State 5, Other College 2" })).toBeTruthy();

    fireEvent.click(within(screen.getByRole("group", { name: "Day" })).getByRole("button", { name: "All" }));
    fireEvent.change(screen.getByRole("textbox", { name: "Find a team" }), { target: { value: "rival" } });
    expect(cards()).toEqual(["Rival Tech at Home U", "Other College at Rival Tech"]);
    expect(screen.getByText("2 games")).toBeTruthy();
  });

  it("a new week loads its games and resets the day", async () => {
    openScoreboard();
    await waitFor(() => expect(cards()).toHaveLength(3));
    fireEvent.click(within(screen.getByRole("group", { name: "Day" })).getByRole("button", { name: "Tue" }));
    choose("Week", "Week 5");
    expect(await screen.findByText("No games match")).toBeTruthy();
    expect(calls).toContain("week 5");
    expect(
      within(screen.getByRole("group", { name: "Day" }))
        .getByRole("button", { name: "All" })
        .getAttribute("aria-pressed"),
    ).toBe("true");
  });
});
