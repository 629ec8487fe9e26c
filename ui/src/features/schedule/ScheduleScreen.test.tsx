// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen, waitFor, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setApi } from "../../shared/api/client";
import type { GameState } from "../../shared/api/saveAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { ToastArea } from "../../shared/widgets/Toasts";
import { DEFAULT_NAMING } from "../../shared/season/naming";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { Shell } from "../shell/Shell";
import type { SlateRow, SwapCandidate, SwapOptions } from "../../shared/api/scheduleAnswers";
import { homeProgram } from "../../shared/testing/shellFixtures";

function stateIn(phase: string): GameState {
  return {
    naming: DEFAULT_NAMING,
    save_id: "s",
    name: "Save",
    year: 2027,
    phase,
    user_program_id: 7,
    next_day: 14,
    week: 3,
    can_advance: false,
    recruiting_week: 0,
    signing_wave: 0,
    game_day: null,
    standing: null,
  };
}

const program = homeProgram();

function game(id: number, opponent: string, runs: [number, number] | null, extra: Partial<ScheduleGame> = {}): ScheduleGame {
  return {
    id,
    day: id,
    week: 1,
    weekday: "Fri",
    stage: "regular",
    home: true,
    conference: false,
    opponent_id: 100 + id,
    opponent,
    runs_for: runs?.[0] ?? null,
    runs_against: runs?.[1] ?? null,
    managed: false,
    ...extra,
  };
}

function box(id: number) {
  const team = (program_id: number, school: string, runs: number) => ({
    program_id,
    school,
    nickname: "",
    runs,
    hits: runs,
    errors: 0,
    innings: [runs, 0, 0, 0, 0, 0, 0, 0, 0],
    batting: [],
    pitching: [],
  });
  return {
    id,
    year: 2027,
    week: 1,
    weekday: "Fri",
    stage: "regular",
    teams: [team(100 + id, `Visitor ${id}`, 1), team(7, "Home U", 2)] as [ReturnType<typeof team>, ReturnType<typeof team>],
  };
}

let calls: string[] = [];

function backend(extra: Answers): Answers {
  return {
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    standings: () => [],
    training: () => ({ used: 3, max: 3 }),
    take_unlocks: () => [],
    box_score: (args) => {
      calls.push(`box ${args.gameId}`);
      return box(Number(args.gameId));
    },
    ...extra,
  };
}

beforeEach(() => {
  localStorage.setItem("hints.off", "1");
  calls = [];
});
afterEach(() => {
  cleanup();
  setApi(null);
  localStorage.clear();
});

function open(phase: string) {
  render(
    <ToastArea>
      <Shell state={stateIn(phase)} onState={() => {}} onMainMenu={() => {}} />
    </ToastArea>,
  );
  fireEvent.click(screen.getAllByRole("button", { name: "Schedule" })[0]!);
}

const cells = (row: HTMLElement) =>
  within(row)
    .getAllByRole("cell")
    .map((c) => c.textContent);

describe("the season schedule", () => {
  it("shows results with the running record and the latest played game's box score, and only played games can be chosen", async () => {
    const schedule = [
      game(1, "Alpha", [5, 3]),
      game(2, "Bravo", [1, 4], { home: false, conference: true, managed: true }),
      game(3, "Charlie", null),
      game(4, "Delta", [6, 2], { stage: "regional", weekday: "Sat" }),
    ];
    fakeBackend(backend({ schedule: () => schedule }));
    open("regular_season");
    const table = await screen.findByRole("table", { name: "Schedule" });
    const rows = within(table).getAllByRole("row").slice(1);
    expect(rows.map(cells)).toEqual([
      ["1", "Fri", "vs Alpha", "W 5-3", "1-0", ""],
      ["1", "Fri", "at BravoConf", "L 1-4", "1-1", "Played"],
      ["1", "Fri", "vs Charlie", "", "", ""],
      ["Regional", "Sat", "vs Delta", "W 6-2", "2-1", ""],
    ]);
    expect(within(rows[2]!).getByRole("checkbox", { name: "Play vs Charlie" })).toBeTruthy();
    await waitFor(() => expect(calls).toEqual(["box 4"]));
    await screen.findByRole("region", { name: "Box score" });

    fireEvent.click(rows[2]!);
    fireEvent.click(rows[0]!);
    await waitFor(() => expect(calls).toEqual(["box 4", "box 1"]));
    expect(rows[0]!.getAttribute("aria-selected")).toBe("true");
  });

  it("reads 'No games played' beside the table before the first game", async () => {
    fakeBackend(backend({ schedule: () => [game(1, "Alpha", null)] }));
    open("regular_season");
    await screen.findByText("No games played");
    expect(calls).toEqual([]);
  });

  it("marks a game to manage with its checkbox held until the answer, and shows a refusal above the table", async () => {
    let schedule = [game(1, "Alpha", null), game(2, "Bravo", null)];
    let answer: (() => void) | null = null;
    const loads: number[] = [];
    fakeBackend(
      backend({
        schedule: () => {
          loads.push(schedule.length);
          return schedule;
        },
        set_managed: (args) => {
          if (args.gameId === 2) refuse("you can only manage your own games");
          return new Promise((resolve) => {
            answer = () => {
              schedule = schedule.map((g) => (g.id === args.gameId ? { ...g, managed: Boolean(args.on) } : g));
              resolve(stateIn("regular_season"));
            };
          });
        },
      }),
    );
    open("regular_season");
    const alpha = (await screen.findByRole("checkbox", { name: "Play vs Alpha" })) as HTMLInputElement;
    const before = loads.length;
    fireEvent.click(alpha);
    expect(alpha.disabled).toBe(true);
    await waitFor(() => expect(answer).not.toBeNull());
    await act(async () => answer!());
    await waitFor(() => expect((screen.getByRole("checkbox", { name: "Play vs Alpha" }) as HTMLInputElement).disabled).toBe(false));
    expect((screen.getByRole("checkbox", { name: "Play vs Alpha" }) as HTMLInputElement).checked).toBe(true);
    await waitFor(() => expect(loads.length).toBeGreaterThan(before));

    const bravo = screen.getByRole("checkbox", { name: "Play vs Bravo" }) as HTMLInputElement;
    fireEvent.click(bravo);
    expect((await screen.findByRole("alert")).textContent).toBe("you can only manage your own games");
    expect(bravo.checked).toBe(false);
    expect(bravo.disabled).toBe(false);
    expect((screen.getByRole("checkbox", { name: "Play vs Alpha" }) as HTMLInputElement).checked).toBe(true);
  });
});

function candidate(id: number, school: string, extra: Partial<SwapCandidate> = {}): SwapCandidate {
  return { program_id: id, school, conference: "MWC", rank: null, power: null, miles: 100, ...extra };
}

function slateOf(opponent: SwapCandidate): SlateRow[] {
  return [
    { game_id: 10, week: 1, midweek: false, home: true, conference: true, games: 3, opponent: candidate(20, "League Rival", { rank: 4, power: 61 }) },
    { game_id: 11, week: 2, midweek: true, home: false, conference: false, games: 1, opponent },
    { game_id: 12, week: 2, midweek: false, home: true, conference: false, games: 3, opponent: candidate(22, "Weekend Foe", { rank: 30, power: 48 }) },
  ];
}

describe("the preseason series view", () => {
  it("shows the slate's error in place while the Games view still lists the schedule", async () => {
    fakeBackend(backend({ schedule: () => [game(1, "Alpha", null)], swap_slate: () => refuse("database error: disk I/O error") }));
    open("preseason");
    expect((await screen.findByRole("alert")).textContent).toBe("database error: disk I/O error");
    expect(screen.getByRole("button", { name: "Retry" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Games" }));
    await screen.findByRole("checkbox", { name: "Play vs Alpha" });
    expect(screen.getByRole("button", { name: "Games" }).getAttribute("aria-pressed")).toBe("true");
  });

  it("sums the non-conference slate, locks conference series and trades the first open series for a candidate", async () => {
    let slate = slateOf(candidate(21, "Midweek Foe", { rank: 12, power: 55.6, miles: 210.6 }));
    const optionsFor = (): SwapOptions => ({
      week: 2,
      midweek: true,
      home: false,
      current: slate[1]!.opponent,
      options: [
        { ...candidate(31, "Far College", { conference: "SEA", miles: 900, rank: 9, power: 70 }), opponent_id: 41, opponent: "Far Foe" },
        { ...candidate(32, "Near State", { conference: "BIG", miles: 40 }), opponent_id: 42, opponent: "Near Foe" },
      ],
    });
    const swaps: string[] = [];
    fakeBackend(
      backend({
        swap_slate: () => slate,
        swap_options: (args) => {
          calls.push(`options ${args.gameId}`);
          return optionsFor();
        },
        swap_opponent: (args) => {
          swaps.push(`${args.gameId} ${args.programId}`);
          if (args.programId === 31) refuse("you already play them");
          slate = slateOf(candidate(32, "Near State", { conference: "BIG", miles: 40 }));
          return slate;
        },
      }),
    );
    open("preseason");
    const summary = await screen.findByRole("region", { name: "Non-conference schedule" });
    const tiles = within(summary)
      .getAllByText(/./, { selector: ".tile > *" })
      .map((t) => t.textContent);
    expect(tiles).toEqual(["Non-conf", "4 games", "Opp Pwr", "49.9", "vs Top 25", "1", "Home", "3"]);

    const table = screen.getByRole("table", { name: "Series" });
    const rows = within(table).getAllByRole("row").slice(1);
    expect(cells(rows[1]!)).toEqual(["2", "Tue", "at 12Midweek Foe", "MWC", "56", "211"]);
    expect(cells(rows[2]!)).toEqual(["2", "Fri\u2013Sun", "vs Weekend Foe", "MWC", "48", "100"]);
    expect(rows[1]!.getAttribute("aria-selected")).toBe("true");
    fireEvent.click(rows[0]!);
    expect(rows[0]!.getAttribute("aria-selected")).toBe("false");
    expect(rows[0]!.className).toContain("locked");

    const panel = await screen.findByRole("region", { name: "Swap series" });
    expect(within(panel).getByRole("heading", { level: 2 }).textContent).toBe("Week 2 \u00b7 Tuesday");
    expect(within(panel).getByRole("heading", { level: 3 }).textContent).toBe("Swap for 2");
    const candidates = () =>
      within(within(panel).getByRole("table", { name: "Swap candidates" }))
        .getAllByRole("row")
        .slice(1);
    expect(candidates().map((r) => cells(r)[0])).toEqual(["Near StateBIG \u00b7 plays Near Foe", "9Far CollegeSEA \u00b7 plays Far Foe"]);

    fireEvent.change(within(panel).getByPlaceholderText("Team or conference"), { target: { value: "zzz" } });
    expect(within(panel).getByText("No matches")).toBeTruthy();
    fireEvent.change(within(panel).getByPlaceholderText("Team or conference"), { target: { value: "sea" } });
    fireEvent.click(candidates()[0]!);
    expect(within(panel).getByText("Midweek Foe plays Far Foe")).toBeTruthy();
    fireEvent.click(within(panel).getByRole("button", { name: "Play Far College" }));
    expect((await within(panel).findByRole("alert")).textContent).toBe("you already play them");

    fireEvent.click(within(panel).getByRole("button", { name: "Clear" }));
    fireEvent.click(candidates()[0]!);
    fireEvent.click(within(panel).getByRole("button", { name: "Play Near State" }));
    const toast = await screen.findByText("Now at Near State");
    expect(toast.closest(".toast")!.textContent).toContain("Midweek Foe plays Near Foe");
    await waitFor(() => expect(cells(within(screen.getByRole("table", { name: "Series" })).getAllByRole("row")[2]!)[2]).toBe("at Near State"));
    expect(swaps).toEqual(["11 31", "11 32"]);
    await waitFor(() => expect(calls.filter((c) => c.startsWith("options"))).toEqual(["options 11", "options 11"]));
  });

  it("selects nothing on a slate of conference series only", async () => {
    fakeBackend(backend({ swap_slate: () => slateOf(candidate(21, "Foe")).map((r) => ({ ...r, conference: true })) }));
    open("preseason");
    await screen.findByText("No non-conference games");
    expect(screen.queryByRole("region", { name: "Swap series" })).toBeNull();
    expect(within(screen.getByRole("region", { name: "Non-conference schedule" })).getByText("0 games")).toBeTruthy();
  });
});
