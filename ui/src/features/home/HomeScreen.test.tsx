// @vitest-environment jsdom
import { fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { useState } from "react";
import { beforeEach, describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { StandingsRow } from "../../shared/api/standingsAnswers";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { Shell } from "../shell/Shell";
import { ToastArea } from "../../shared/widgets/Toasts";
import type { GameState } from "../../shared/api/saveAnswers";
import type { BoxScore } from "../../shared/api/resultsAnswers";
import type { HomeWeek, RpiMove } from "../../shared/api/homeAnswers";
import { standingsRow } from "../../shared/testing/standingsRow";
import { gameState } from "../../shared/testing/shellFixtures";

const state = gameState();

const colors = { primary: "#7a1020", secondary: "#f2c14e" };
const programs = [
  { id: 7, school: "Home U", nickname: "Owls", conference: "MWC", city: "", state: "", prestige: 61, team_ovr: 50, colors },
  { id: 9, school: "Rival", nickname: "Foxes", conference: "MWC", city: "", state: "", prestige: 55, team_ovr: 48, colors },
  { id: 11, school: "Midweek", nickname: "Elks", conference: "SEC", city: "", state: "", prestige: 40, team_ovr: 45, colors },
];

function row(id: number, school: string, record: [number, number, number, number], rank: number | null): StandingsRow {
  const [w, l, conf_w, conf_l] = record;
  return standingsRow({ program_id: id, school, w, l, conf_w, conf_l, rpi_rank: rank });
}

function game(id: number, week: number, weekday: string, opponent: [number, string], runs: [number, number] | null, home = true): ScheduleGame {
  return {
    id,
    day: (week - 1) * 7 + id,
    week,
    weekday,
    stage: "regular",
    home,
    conference: true,
    opponent_id: opponent[0],
    opponent: opponent[1],
    runs_for: runs?.[0] ?? null,
    runs_against: runs?.[1] ?? null,
    managed: false,
  };
}

const starter = (id: number, first: string, last: string) => ({
  player_id: id,
  first_name: first,
  last_name: last,
  hometown: "Macon",
  home_state: "GA",
  class: "JR",
  throws: "R",
  w: 2,
  l: 1,
  outs: 54,
  er: 6,
});

const week: HomeWeek = {
  games: [
    {
      game_id: 20,
      day: 15,
      week: 3,
      weekday: "Tue",
      stage: "regular",
      home: false,
      conference: false,
      opponent_id: 11,
      ours: starter(31, "Al", "Ace"),
      theirs: starter(41, "Mo", "Mid"),
    },
    ...[21, 22, 23].map((id, i) => ({
      game_id: id,
      day: 18 + i,
      week: 3,
      weekday: ["Fri", "Sat", "Sun"][i]!,
      stage: "regular",
      home: true,
      conference: true,
      opponent_id: 9,
      ours: starter(32 + i, "Bo", `Arm${i}`),
      theirs: starter(42 + i, "Cy", `Foe${i}`),
    })),
  ],
  rpi: [],
};

const box: BoxScore = {
  id: 2,
  year: 2027,
  week: 2,
  weekday: "Sat",
  stage: "regular",
  teams: [
    {
      program_id: 9,
      school: "Rival",
      nickname: "Foxes",
      runs: 3,
      hits: 7,
      errors: 1,
      innings: [0, 1, 0, 0, 2, 0, 0, 0, 0],
      batting: [],
      pitching: [{ player_id: 50, name: "Foe Loser", outs: 24, h: 9, r: 5, er: 4, bb: 2, so: 6, hr: 1, pitches: 101, decision: "L" }],
    },
    {
      program_id: 7,
      school: "Home U",
      nickname: "Owls",
      runs: 5,
      hits: 9,
      errors: 0,
      innings: [1, 0, 0, 2, 0, 0, 2, 0],
      batting: [
        { player_id: 60, name: "Ty Slap", position: "2B", entered: null, ab: 4, r: 1, h: 2, rbi: 0, bb: 0, so: 1, doubles: 0, triples: 0, hr: 0, sb: 1 },
        { player_id: 61, name: "Max Bopper", position: "1B", entered: null, ab: 4, r: 1, h: 2, rbi: 3, bb: 0, so: 0, doubles: 1, triples: 0, hr: 1, sb: 0 },
      ],
      pitching: [{ player_id: 70, name: "Sam Winner", outs: 20, h: 5, r: 3, er: 2, bb: 1, so: 7, hr: 0, pitches: 98, decision: "W" }],
    },
  ],
};

let answers: Answers;
let calls: string[];

function backend(extra: Answers = {}) {
  fakeBackend({ ...answers, ...extra });
}

setUpShellTests();
beforeEach(() => {
  calls = [];
  answers = {
    list_programs: () => programs,
    roster: () => ({ program: programs[0], players: [] }),
    take_unlocks: () => [],
    standings: () => [
      { conference_id: 1, name: "Midwest", abbrev: "MWC", berths: 4, rows: [row(9, "Rival", [0, 0, 0, 0], null), row(7, "Home U", [0, 0, 0, 0], null)] },
    ],
    schedule: (args) => (args.programId === 7 ? [game(1, 2, "Fri", [9, "Rival"], null)] : []),
    home_week: () => week,
    rpi_moves: () => [],
    team_ranks: () => [],
    week_notes: () => [],
    box_score: (args) => {
      calls.push(`box ${args.gameId}`);
      return box;
    },
  };
});
const open = () => renderShell(state);

const region = (name: string) => screen.getByRole("region", { name });

describe("Home before the first game", () => {
  it("shows the week ahead and a 0-0 record, and no last game, recent results, leaders, mandate or RPI list", async () => {
    backend();
    open();
    const ahead = await screen.findByRole("region", { name: "The week ahead" });
    expect(within(ahead).getByText("Week 3 \u00b7 3 games \u00b7 Conference")).toBeTruthy();
    expect(within(ahead).getByText("vs")).toBeTruthy();
    expect(within(ahead).getAllByText("0-0")).toHaveLength(2);
    expect(within(ahead).getByText("Midweek")).toBeTruthy();
    expect(within(ahead).getByText("B. Arm2")).toBeTruthy();
    expect(within(ahead).getAllByText("RHP \u00b7 2-1 \u00b7 3.00")).toHaveLength(6);
    expect(within(ahead).queryByText("National rank")).toBeNull();

    const record = screen.getByText("Record").closest(".tile")!;
    expect(within(record as HTMLElement).getByText("0-0")).toBeTruthy();
    expect(record.querySelector(".diff-bars")).toBeNull();
    expect(screen.queryByRole("region", { name: "Last game" })).toBeNull();
    expect(screen.queryByRole("region", { name: "Recent" })).toBeNull();
    expect(screen.queryByRole("region", { name: "Team leaders" })).toBeNull();
    expect(screen.queryByRole("region", { name: "RPI" })).toBeNull();
    expect(screen.queryByText(/^Mandate/)).toBeNull();
    expect(within(region("Conference")).getByText("Midwest")).toBeTruthy();
  });

  it("a failed schedule shows its error with Retry, and Retry loads again", async () => {
    let fail = true;
    backend({ schedule: (args) => (fail ? refuse("no save is open") : answers.schedule!(args)) });
    open();
    expect((await screen.findByRole("alert")).textContent).toBe("no save is open");
    fail = false;
    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    await screen.findByRole("region", { name: "The week ahead" });
  });
});

describe("Home after a week of games", () => {
  const schedule = [game(1, 2, "Fri", [9, "Rival"], [2, 6], false), game(2, 2, "Sat", [9, "Rival"], [5, 3]), game(3, 3, "Fri", [9, "Rival"], null)];
  const moves: RpiMove[] = [
    { program_id: 9, school: "Rival", w: 1, l: 1, rank: 1, prior: 3 },
    { program_id: 7, school: "Home U", w: 1, l: 1, rank: 2, prior: 1 },
  ];

  beforeEach(() => {
    answers.schedule = (args) =>
      args.programId === 7 ? schedule : [game(5, 2, "Fri", [7, "Home U"], [6, 2]), game(6, 2, "Sat", [7, "Home U"], [3, 5], false)];
    answers.standings = () => [
      { conference_id: 1, name: "Midwest", abbrev: "MWC", berths: 4, rows: [row(9, "Rival", [1, 1, 1, 1], 1), row(7, "Home U", [1, 1, 1, 1], 2)] },
    ];
    answers.rpi_moves = () => moves;
    answers.home_week = () => ({
      ...week,
      rpi: [
        { week: 1, rank: 1 },
        { week: 2, rank: 2 },
      ],
    });
  });

  it("shows the last game with its line score and stars, the recent results, the record and the RPI", async () => {
    backend({
      mandate: () => ({ goal: { kind: "rpi", rpi: 25 }, rpi: 2, pace: "ahead", status: "secure", security: 70, firing: true, grace: 0, seasons: 2 }),
    });
    open();
    const last = await screen.findByRole("region", { name: "Last game" });
    expect(within(last).getByRole("heading", { name: "Last game \u00b7 Wk 2 \u00b7 Sat \u00b7 Final" })).toBeTruthy();
    await within(last).findByText("Max Bopper");
    expect(within(last).getByText("2-4, HR, 2B, 3 RBI")).toBeTruthy();
    expect(within(last).getByText("Win")).toBeTruthy();
    expect(within(last).getByText("6.2 IP, 5 H, 2 ER, 7 K")).toBeTruthy();
    expect(within(last).getByRole("table").querySelectorAll("tbody tr")[1]!.textContent).toContain("x");

    const recent = region("Recent");
    expect(
      within(recent)
        .getAllByRole("button")
        .map((b) => b.textContent),
    ).toEqual(["Wk 2 \u00b7 Satvs RivalW 5-3", "Wk 2 \u00b7 Friat RivalL 2-6"]);

    const record = screen.getByText("Record").closest(".tile") as HTMLElement;
    expect(within(record).getByText("1-1 in last 2 \u00b7 W1")).toBeTruthy();
    expect(record.querySelectorAll(".diff-bars i")).toHaveLength(2);
    expect(within(record).getByText("\u22122")).toBeTruthy();

    const rpi = screen.getByText("RPI", { selector: ".label" }).closest(".tile") as HTMLElement;
    expect(within(rpi).getByText("\u25bc1 this week")).toBeTruthy();
    expect(rpi.querySelector(".sparkline.bad")).not.toBeNull();

    expect(screen.getByText("Mandate \u00b7 RPI top 25")).toBeTruthy();
    expect(screen.getByText("RPI 2nd \u00b7 needs top 25")).toBeTruthy();

    const list = region("RPI");
    fireEvent.click(within(list).getByRole("button", { name: "Risers" }));
    expect(
      within(list)
        .getAllByRole("row")
        .map((r) => r.textContent),
    ).toEqual(["1Rival\u25b221-1"]);
    fireEvent.click(within(list).getByRole("button", { name: "Fallers" }));
    expect(
      within(list)
        .getAllByRole("row")
        .map((r) => r.textContent),
    ).toEqual(["2Home U\u25bc11-1"]);
  });

  it("opens the box score beside the page from a recent result and closes it on a second click", async () => {
    backend();
    open();
    const recent = await screen.findByRole("region", { name: "Recent" });
    const first = within(recent).getAllByRole("button")[1]!;
    fireEvent.click(first);
    await screen.findByRole("region", { name: "Box score" });
    expect(calls).toContain("box 1");
    fireEvent.click(first);
    await waitFor(() => expect(screen.queryByRole("region", { name: "Box score" })).toBeNull());
    fireEvent.click(within(region("Last game")).getByRole("button", { name: "Box score" }));
    await screen.findByRole("region", { name: "Box score" });
    expect(calls).toContain("box 2");
  });

  it("failed reads show their error in place: leaders in the Team leaders block, no mandate tile", async () => {
    backend({ leaders: () => refuse("database error: disk I/O error"), mandate: () => refuse("database error: disk I/O error") });
    open();
    const leaders = await screen.findByRole("region", { name: "Team leaders" });
    expect((await within(leaders).findByRole("alert")).textContent).toBe("database error: disk I/O error");
    expect(screen.queryByText(/^Mandate/)).toBeNull();
    expect(region("Recent")).toBeTruthy();
    expect(region("Conference")).toBeTruthy();
  });

  it("shows the team leaders in their order and format, and the national ranks of both sides", async () => {
    const metric = (key: string, kind: string, value: number, national: number) => ({
      key,
      label: key.toUpperCase(),
      title: key,
      group: "",
      kind,
      value,
      league: 0,
      national,
      teams: 300,
      conference: 1,
      conference_teams: 9,
    });
    backend({
      leaders: () => ({
        batting: [
          { stat: "HR", format: "count", rows: [{ player_id: 61, name: "Max Bopper", value: 4 }] },
          { stat: "AVG", format: "avg", rows: [{ player_id: 60, name: "Ty Slap", value: 0.4 }] },
        ],
        pitching: [{ stat: "ERA", format: "era", rows: [{ player_id: 70, name: "Sam Winner", value: 1.5 }] }],
      }),
      team_ranks: (args) =>
        args.programId === 7
          ? [metric("avg", "rate", 0.301, 10), metric("era", "per", 2.5, 30)]
          : [metric("avg", "rate", 0.25, 200), metric("era", "per", 6, 290)],
    });
    open();
    const leaders = await screen.findByRole("region", { name: "Team leaders" });
    await within(leaders).findByText("Ty Slap");
    expect(
      within(leaders)
        .getAllByRole("listitem")
        .map((li) => li.textContent),
    ).toEqual(["AVGTy Slap.400", "HRMax Bopper4", "ERASam Winner1.50"]);

    const ahead = region("The week ahead");
    const ranks = await within(ahead).findByRole("table", { name: "National rank" });
    expect(
      within(ranks)
        .getAllByRole("row")
        .map((r) => r.textContent),
    ).toEqual([".301 10thAVG.250 200th", "2.50 30thERA6.00 290th"]);
    expect(within(ahead).getByText("Rival 0-1 on the road \u00b7 Home U 1-0 at home")).toBeTruthy();
  });
});

describe("Home's questions after a simulated week", () => {
  // The shell as the root holds it: each answered game state becomes the shown one.
  function Playing() {
    const [shown, setShown] = useState<GameState>(state);
    return (
      <ToastArea>
        <Shell state={shown} onState={setShown} onMainMenu={() => {}} />
      </ToastArea>
    );
  }

  // Resolves once the backend has been asked nothing new for a while.
  async function settled(transport: { mock: { calls: unknown[] } }) {
    let count = -1;
    while (count !== transport.mock.calls.length) {
      count = transport.mock.calls.length;
      await new Promise((r) => setTimeout(r, 60));
    }
  }

  it("asks each question once, shares the answers the shell and the phase actions need too, and asks nothing for the old week", async () => {
    let simulated = false;
    const played = [game(1, 3, "Fri", [9, "Rival"], [5, 3]), game(2, 3, "Sat", [9, "Rival"], [2, 4]), game(3, 4, "Fri", [11, "Midweek"], null)];
    const transport = fakeBackend({
      ...answers,
      schedule: (args) => (args.programId !== 7 ? [] : simulated ? played : [game(1, 3, "Fri", [9, "Rival"], null)]),
      // The coming week's opponent changes with the week.
      home_week: () => (simulated ? { games: [{ ...week.games[0]!, week: 4, opponent_id: 11 }], rpi: [] } : week),
      sim: () => {
        simulated = true;
        return { ...state, week: 4, next_day: 21 };
      },
      mandate: () => null,
      leaders: () => ({ batting: [], pitching: [] }),
    });
    render(<Playing />);
    await screen.findByRole("region", { name: "The week ahead" });
    await settled(transport);
    const before = transport.mock.calls.length;

    fireEvent.click(screen.getByRole("button", { name: "Sim Week 3" }));
    await screen.findByRole("button", { name: "Sim Week 4" });
    await screen.findByRole("region", { name: "Last game" });
    await settled(transport);

    const asked = transport.mock.calls.slice(before).map(([cmd, args]) => `${cmd} ${JSON.stringify(args)}`);
    const twice = asked.filter((q, i) => asked.indexOf(q) !== i);
    expect(twice).toEqual([]);
    expect([...asked].sort()).toEqual(
      [
        'sim {"scope":"week"}',
        "take_unlocks {}",
        // The phase action's reading after the sim, Home's schedule and the shell's standings
        // row come from one answer each.
        'schedule {"programId":7}',
        "standings {}",
        'roster {"programId":7}',
        'home_week {"programId":7}',
        'rpi_moves {"week":3}',
        `leaders {"span":{"kind":"season","year":2027},"scope":{"kind":"program","id":7}}`,
        "mandate {}",
        'week_notes {"week":3}',
        'box_score {"gameId":2}',
        // The coming week's opponent only: nothing is asked about last week's.
        'team_ranks {"programId":7}',
        'team_ranks {"programId":11}',
        'schedule {"programId":11}',
      ].sort(),
    );
  });
});
