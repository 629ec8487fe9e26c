// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { RecordsMeta } from "../../shared/api/leagueAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { BattingRow, PitchingRow } from "../../shared/api/statsAnswers";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { fakeBackend, type Answers } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram, rosterPlayer } from "../../shared/testing/shellFixtures";
import { standingsRow } from "../../shared/testing/standingsRow";
import { renderShell, setUpShellTests } from "../shell/renderShell";

const home = homeProgram({ city: "Provo", state: "UT" });
const far = homeProgram({ id: 9, school: "Far State", nickname: "Gulls", conference: "SEA", city: "Astoria", state: "OR", team_ovr: 58 });

const meta: RecordsMeta = {
  years: [],
  award_years: [],
  conferences: [
    { id: 2, name: "Mountain West", abbrev: "MWC" },
    { id: 3, name: "Sea League", abbrev: "SEA" },
    { id: 4, name: "New Coast", abbrev: "NCC" },
  ],
  programs: [
    { id: 9, school: "Far State" },
    { id: 7, school: "Home U" },
  ],
};

const standings = [
  {
    conference_id: 2,
    name: "Mountain West",
    abbrev: "MWC",
    berths: 1,
    rows: [standingsRow({ program_id: 7, school: "Home U", w: 3, l: 1, conf_w: 2, conf_l: 1, rpi_rank: 12 })],
  },
  { conference_id: 3, name: "Sea League", abbrev: "SEA", berths: 1, rows: [standingsRow({ program_id: 9, school: "Far State" })] },
];

function player(id: number, position: string, ovr: number): RosterPlayer {
  return rosterPlayer({ id, first_name: "Sam", last_name: `Player${id}`, position, ovr, ratings: [50, 50, 50, 50, 50, 50, 50, 50] });
}

function game(id: number, week: number, runs: [number, number] | null): ScheduleGame {
  return {
    id,
    day: week * 7,
    week,
    weekday: "Fri",
    stage: "regular",
    home: true,
    conference: true,
    opponent_id: 9,
    opponent: "Far State",
    runs_for: runs?.[0] ?? null,
    runs_against: runs?.[1] ?? null,
    managed: false,
  };
}

const batting = { ab: 10, r: 2, h: 4, doubles: 1, triples: 0, hr: 1, rbi: 3, bb: 1, so: 2, sb: 0, g: 3, pa: 12, hbp: 0, sf: 0, cs: 0, war: 0.2 };
const pitching = { outs: 27, h: 6, r: 3, er: 3, bb: 2, so: 9, hr: 1, g: 2, gs: 2, w: 1, l: 1, sv: 0, hbp: 0, fip_base: 3, war: 0.3 };

function backend(extra: Answers = {}): Answers {
  return {
    list_programs: () => [home, far],
    take_unlocks: () => [],
    standings: () => standings,
    standings_odds: () => [],
    records_meta: () => meta,
    roster: (args) => (args.programId === 9 ? { program: far, players: [] } : { program: home, players: [player(1, "SS", 61), player(2, "SP", 55)] }),
    schedule: (args) => (args.programId === 9 ? [] : [game(11, 1, [5, 3]), game(12, 2, [1, 4]), game(13, 3, null)]),
    team_stats: (args) =>
      args.programId === 9
        ? { batting: [], pitching: [], fielding: [] }
        : {
            batting: [{ player_id: 1, name: "Sam Player1", position: "SS", ...batting } satisfies BattingRow],
            pitching: [{ player_id: 2, name: "Sam Player2", position: "SP", ...pitching } satisfies PitchingRow],
            fielding: [],
          },
    program_history: () => [],
    program_honors: () => [],
    rushmore: () => ({ faces: [], seasons: 0 }),
    national_games: () => [],
    conference_history: () => [],
    ...extra,
  };
}

setUpShellTests();

function tab(group: string, name: string) {
  fireEvent.click(within(screen.getByRole("group", { name: group })).getByRole("button", { name }));
}

async function openStandings() {
  renderShell(gameState());
  fireEvent.click(screen.getAllByRole("button", { name: /^Standings/ })[0]!);
  await screen.findAllByRole("button", { name: /Home U/ });
}

describe("the Program page", () => {
  it("goes through its tabs and Back returns to the screen it was opened from", async () => {
    fakeBackend(backend());
    await openStandings();
    fireEvent.click(screen.getAllByRole("button", { name: /Home U/ })[0]!);
    expect(await screen.findByRole("heading", { name: "Home U Owls" })).toBeTruthy();
    expect(screen.getByText("Your program")).toBeTruthy();
    expect(screen.getByText("3-1")).toBeTruthy();
    expect(screen.getByText("1 of 1")).toBeTruthy();
    const recent = screen.getByRole("region", { name: "Recent results" });
    expect(
      within(recent)
        .getAllByRole("listitem")
        .map((li) => li.textContent),
    ).toEqual(["Wk 2 · Fri vs Far State L 1-4", "Wk 1 · Fri vs Far State W 5-3"]);
    expect(within(screen.getByRole("region", { name: "Batting leaders" })).getByText("4 H · 1 HR · .400 AVG")).toBeTruthy();
    expect(within(screen.getByRole("region", { name: "Pitching leaders" })).getByText("1-1 · 3.00 ERA · 9 SO")).toBeTruthy();

    tab("Program view", "Roster");
    expect(await screen.findByRole("table", { name: "Hitters" })).toBeTruthy();
    tab("Program view", "Stats");
    expect(await screen.findByRole("table")).toBeTruthy();
    tab("Program view", "Schedule");
    const schedule = await screen.findByRole("table", { name: "Schedule" });
    expect(within(schedule).queryByRole("columnheader", { name: /Play/ })).toBeNull();
    tab("Program view", "Program History");
    expect(await screen.findByText("No completed seasons")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(await screen.findByRole("heading", { name: "Standings" })).toBeTruthy();
  });

  it("shows a program that has not played with empty records", async () => {
    fakeBackend(backend());
    await openStandings();
    fireEvent.click(screen.getAllByRole("button", { name: /Home U/ })[0]!);
    const recent = await screen.findByRole("region", { name: "Recent results" });
    fireEvent.click(within(recent).getAllByRole("button", { name: /Far State/ })[0]!);
    expect(await screen.findByRole("heading", { name: "Far State Gulls" })).toBeTruthy();
    expect(screen.getAllByText("0-0").length).toBeGreaterThan(0);
    expect(screen.getByText("No results yet")).toBeTruthy();
    expect(screen.getByText("No games played")).toBeTruthy();
    expect(screen.queryByText("Your program")).toBeNull();
  });
});

describe("the Conference page", () => {
  async function openConference() {
    await openStandings();
    fireEvent.click(screen.getAllByRole("button", { name: /Home U/ })[0]!);
    await screen.findByRole("heading", { name: "Home U Owls" });
    fireEvent.click(screen.getByRole("button", { name: "Mountain West" }));
    expect(await screen.findByRole("heading", { name: "Mountain West" })).toBeTruthy();
  }

  it("goes through its tabs, keeping the tab for Back", async () => {
    fakeBackend(backend());
    await openConference();
    expect(screen.getByText("Home U leads the standings · 2-1")).toBeTruthy();
    expect(screen.getByText("1 of 2 conferences · 1 ranked teams")).toBeTruthy();
    for (const [name, text] of [
      ["Standings", "Mountain West standings"],
      ["Programs", "Programs"],
    ] as const) {
      tab("Conference view", name);
      expect(await screen.findByRole("table", { name: text })).toBeTruthy();
    }
    tab("Conference view", "Scoreboard");
    expect(await screen.findAllByText("No games in view")).toBeTruthy();
    tab("Conference view", "History");
    expect(await screen.findByText("No completed seasons")).toBeTruthy();
    tab("Conference view", "Leaders");
    expect(screen.getByRole("group", { name: "Conference leaders" })).toBeTruthy();

    tab("Conference view", "Programs");
    fireEvent.change(await screen.findByLabelText("Find a program"), { target: { value: "provo" } });
    expect(screen.getByText("1 programs")).toBeTruthy();
    fireEvent.change(screen.getByLabelText("Find a program"), { target: { value: "nowhere" } });
    expect(screen.getByText("No matching programs")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(await screen.findByRole("heading", { name: "Home U Owls" })).toBeTruthy();
  });

  it("reads no members for a conference formed by realignment, on each tab that lists them", async () => {
    fakeBackend(backend());
    await openConference();
    // The header select opens another conference; Back then returns to the first.
    fireEvent.click(screen.getByRole("button", { name: /Conference/ }));
    fireEvent.click(await screen.findByRole("option", { name: /New Coast/ }));
    expect(await screen.findByRole("heading", { name: "New Coast" })).toBeTruthy();
    for (const name of ["Overview", "Standings", "Programs"]) {
      tab("Conference view", name);
      expect(await screen.findByText("No member programs this season")).toBeTruthy();
    }
    fireEvent.click(screen.getByRole("button", { name: "Back" }));
    expect(await screen.findByRole("heading", { name: "Mountain West" })).toBeTruthy();
  });

  it("reads a conference in neither list as unavailable", async () => {
    fakeBackend(backend({ list_programs: () => [{ ...home, conference: "OLD" }, far] }));
    await openStandings();
    fireEvent.click(screen.getAllByRole("button", { name: /Home U/ })[0]!);
    await screen.findByRole("heading", { name: "Home U Owls" });
    fireEvent.click(screen.getByRole("button", { name: "OLD" }));
    expect(await screen.findByText("Conference unavailable")).toBeTruthy();
  });
});
