// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import type { GameDayView, GamePick, GamePlayer, LiveTeam } from "../../shared/api/gameDayAnswers";
import type { Slot } from "../../shared/api/lineupAnswers";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";

const state = gameState({ next_day: 3, week: 1, game_day: { game_id: 50, started: false } });
const program = homeProgram();
const POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"];

function hitter(last: string): GamePlayer {
  return {
    name: `Al ${last}`,
    last,
    listed: "C",
    hand: "R",
    ratings: [50, 50, 50, 50, 50, 50, 50, 50],
    ovr: POSITIONS.map(() => 50),
    condition: 100,
    readiness: null,
    limit: null,
    batting: null,
    pitching: null,
  };
}

function arm(last: string, ready: boolean): GamePlayer {
  const readiness = {
    percent: ready ? 100 : 35,
    pitches_7_days: ready ? 0 : 80,
    consecutive_days: 0,
    pitched_today: false,
    start_available: ready,
    relief_available: true,
    start_ready_in: 0,
    relief_ready_in: 0,
  };
  return { ...hitter(last), listed: "SP", ratings: [50, 50, 50, 50, 50], ovr: [55, 52], condition: null, readiness, limit: 90 };
}

function team(lineup: Slot[], pitcher: number, bench: number[]): LiveTeam {
  return {
    lineup: lineup.map((s) => ({ id: s.player_id, position: s.position })),
    up: 0,
    pitcher: { id: pitcher, pitches: 0, limit: 90, fatigue: 0 },
    bench,
    bullpen: [],
    runs: 0,
    hits: 0,
    errors: 0,
    innings: [0],
    batting: [],
    pitching: [],
  };
}

const card: Slot[] = POSITIONS.map((position, i) => ({ player_id: i + 1, position }));
const theirs: Slot[] = POSITIONS.map((position, i) => ({ player_id: 101 + i, position }));

function view(pick: GamePick): GameDayView {
  const players: Record<string, GamePlayer> = {};
  for (let id = 1; id <= 10; id++) players[id] = hitter(`Hitter${id}`);
  for (let id = 101; id <= 109; id++) players[id] = hitter(`Visitor${id}`);
  players[31] = arm("Ace", true);
  players[32] = arm("Deuce", true);
  players[33] = arm("Tired", false);
  players[131] = arm("Theirs", true);
  return {
    game_id: 50,
    started: false,
    stage: "regular",
    week: 1,
    weekday: "Wed",
    user_side: 1,
    teams: [
      { program_id: 8, school: "Away U", nickname: "Foxes", w: 1, l: 0 },
      { program_id: 7, school: "Home U", nickname: "Owls", w: 0, l: 1 },
    ],
    players,
    state: {
      inning: 1,
      top: true,
      outs: 0,
      over: false,
      bases: [null, null, null],
      teams: [team(theirs, 131, []), team(pick.order ?? card, pick.starter ?? 31, [10])],
      plays: [],
      subs: [],
      calls: ["normal", "walk"],
      advice: null,
      odds: null,
      bench_odds: [],
      pen_odds: [],
    },
    starters: [31, 32, 33],
    card,
    start_odds: [],
    bat_odds: [],
  };
}

// The game under way in the bottom of the first: the user's team (home) bats with a runner on
// first, and the staff suggests a bunt.
function live(): GameDayView {
  const v = view({ order: null, starter: null });
  v.started = true;
  v.state = { ...v.state, top: false, bases: [4, null, null], calls: ["normal", "bunt", "steal"], advice: { kind: "call", call: "bunt" } };
  v.state.teams[1].bullpen = [32];
  v.state.teams[0].innings = [0];
  return v;
}

let picks: GamePick[] = [];
let today = true;
let started = false;
let commands: string[] = [];

setUpShellTests();
beforeEach(() => {
  picks = [];
  today = true;
  started = false;
  commands = [];
  fakeBackend({
    set_managed: (args) => {
      commands.push(`set_managed ${args.gameId} ${args.on}`);
      return { ...state, game_day: null };
    },
    sim: (args) => {
      commands.push(`sim ${args.scope}`);
      return { ...state, game_day: null, next_day: 4 };
    },
    box_score: (args) => {
      commands.push(`box_score ${args.gameId}`);
      return { teams: [{ runs: 2 }, { runs: 5 }] };
    },
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    standings: () => [],
    take_unlocks: () => [],
    game_day: (args) => {
      if (!today) refuse("there is no game to manage today");
      const pick = args.pick as GamePick;
      picks.push(pick);
      return started ? live() : view(pick);
    },
  });
});
function openGameDay() {
  renderShell(state);
}

const lineup = () => screen.getByRole("region", { name: "Lineup" });
const starter = () => screen.getByRole("region", { name: "Starting pitcher" });

describe("the pregame", () => {
  it("reads No game today when there is no managed game", async () => {
    today = false;
    openGameDay();
    await screen.findByText("No game today");
  });

  it("offers the card lineup only once today's order differs, and starts a benched hitter again", async () => {
    openGameDay();
    await screen.findByRole("heading", { name: "Away U at Home U", level: 1 });
    expect(within(lineup()).getByText("Click a hitter to change him")).toBeTruthy();
    expect(within(lineup()).queryByRole("button", { name: "Card Lineup" })).toBeNull();
    // Every column of the order has its head; the chance to reach says against whom.
    const heads = lineup().querySelector(".gd-order-head")!;
    expect([...heads.querySelectorAll(".gd-slot > span")].map((h) => h.textContent)).toEqual(["#", "Pos", "Hitter", "Reach", "OVR"]);
    expect(within(lineup()).getByText("Reach").title).toBe("Chance he reaches against Al Theirs");

    fireEvent.click(within(lineup()).getByText("Al Hitter3"));
    const panel = screen.getByRole("region", { name: "Hitter" });
    expect(within(panel).getByText("Batting 3rd · 2B")).toBeTruthy();
    fireEvent.click(within(panel).getByText("Al Hitter10"));

    await waitFor(() => expect(within(lineup()).getByText(/Al Hitter3 sits/)).toBeTruthy());
    expect(picks[picks.length - 1]!.order!.map((s) => s.player_id)).toEqual([1, 2, 10, 4, 5, 6, 7, 8, 9]);
    expect(within(lineup()).getByText("Today only")).toBeTruthy();
    expect(within(lineup()).getByRole("button", { name: "Card Lineup" })).toBeTruthy();

    const asked = picks.length;
    fireEvent.click(within(lineup()).getByRole("button", { name: "Start Him" }));
    await waitFor(() => expect(within(lineup()).queryByText(/sits/)).toBeNull());
    // Back to the card's order: the answer to the first question serves again, nothing is asked.
    expect(picks.length).toBe(asked);
    expect(within(lineup()).getByText("Click a hitter to change him")).toBeTruthy();
  });

  it("keeps a tired starter the user picked in the unfolded Not ready group, tagged as his pick", async () => {
    openGameDay();
    await screen.findByRole("heading", { name: "Away U at Home U", level: 1 });
    expect(within(starter()).queryByText("Al Tired")).toBeNull();
    fireEvent.click(within(starter()).getByRole("button", { name: "Not ready · 1" }));
    fireEvent.click(within(starter()).getByText("Al Tired"));
    await waitFor(() => expect(picks[picks.length - 1]!.starter).toBe(33));
    await waitFor(() => expect(within(starter()).getByText("Your pick")).toBeTruthy());
    expect(within(starter()).getByText("Not ready").closest("tbody")!.textContent).toContain("Al Tired");
    expect(within(starter()).getByText("Scheduled").closest("tbody")!.textContent).toContain("Al Ace");
  });
});

describe("the staff playing the game", () => {
  it("unmarks the game, simulates the day, shows the result and returns Home", async () => {
    openGameDay();
    await screen.findByRole("heading", { name: "Away U at Home U", level: 1 });
    fireEvent.click(screen.getByRole("button", { name: "Sim Game" }));
    fireEvent.click(screen.getByRole("button", { name: "Staff Plays It" }));
    await screen.findByText("W 5-2 vs Away U");
    expect(commands).toEqual(["set_managed 50 false", "sim day", "box_score 50"]);
    await screen.findByRole("heading", { name: "Home", level: 1 });
  });
});

describe("the live game", () => {
  it("takes a suggested call as the chosen call and lets no pitcher in while the user bats", async () => {
    started = true;
    openGameDay();
    await screen.findByRole("button", { name: "Next Batter" });
    const call = screen.getByRole("group", { name: "Call" });
    expect(within(call).getByRole("button", { name: "Swing Away" }).getAttribute("aria-pressed")).toBe("true");
    fireEvent.click(screen.getByRole("button", { name: "Do It" }));
    expect(within(call).getByRole("button", { name: "Bunt" }).getAttribute("aria-pressed")).toBe("true");

    fireEvent.click(within(screen.getByRole("group", { name: "Dugout" })).getByRole("button", { name: /Bullpen/ }));
    fireEvent.click(within(screen.getByRole("table", { name: "Bullpen" })).getByText("Al Deuce"));
    const bringIn = screen.getByRole("button", { name: "Bring In Deuce" }) as HTMLButtonElement;
    expect(bringIn.disabled).toBe(true);
    expect(bringIn.title).toBe("Change pitchers when you take the field");
    // The reason is said beside the button too, not only when the pointer rests on it.
    expect(bringIn.parentElement!.textContent).toBe("Bring In DeuceChange pitchers when you take the field");
    // The header offers no way to the game the screen already shows.
    expect(screen.queryByRole("button", { name: "Resume Game" })).toBeNull();
    expect(document.querySelector(".phase-actions")).toBeNull();
  });

  it("ends on Done alone, and a game state that comes after Done still reaches the shell without Home asking its leaders again", async () => {
    started = true;
    let leaders = 0;
    let answerState: (() => void) | null = null;
    const over = live();
    over.state = { ...over.state, over: true, advice: null, calls: [] };
    over.state.teams[0].runs = 2;
    over.state.teams[1].runs = 5;
    fakeBackend({
      list_programs: () => [program],
      roster: () => ({ program, players: [] }),
      standings: () => [],
      schedule: () => [],
      take_unlocks: () => [],
      game_day: () => live(),
      game_sim: () => over,
      // The game state after the game comes late: the player is back Home by then.
      game_state: () => new Promise((resolve) => (answerState = () => resolve({ ...state, game_day: null }))),
      leaders: () => {
        leaders += 1;
        return { batting: [], pitching: [] };
      },
    });
    renderShell({ ...state, game_day: { game_id: 50, started: true } }, { follows: true });
    fireEvent.click(await screen.findByRole("button", { name: "Sim to End" }));
    fireEvent.click(screen.getByRole("button", { name: "Staff Finishes It" }));
    const done = await screen.findByRole("button", { name: "Done" });
    expect(document.querySelector(".phase-actions")).toBeNull();

    fireEvent.click(done);
    await screen.findByRole("heading", { name: "Home", level: 1 });
    await waitFor(() => expect(leaders).toBe(1));
    answerState!();
    // The late game state raises the version again; Home's leaders are the same answer.
    // The late game state still reaches the shell (nothing to resume now) and raises the version
    // again; it changed nothing in the save, so Home's leaders are the answer it has.
    await screen.findByRole("button", { name: "Sim Week 1" });
    expect(screen.queryByRole("button", { name: "Resume Game" })).toBeNull();
    await new Promise((r) => setTimeout(r, 50));
    expect(leaders).toBe(1);
  });

  it("focuses the dugout on the user's own players only", async () => {
    started = true;
    openGameDay();
    await screen.findByRole("button", { name: "Next Batter" });
    const field = screen.getByTestId("field");
    const dugout = screen.getByRole("region", { name: "Home U dugout" });
    // The user bats: their pitcher and fielders are not his to replace.
    fireEvent.click(field.querySelector(".marker.pitcher")!);
    fireEvent.click([...field.querySelectorAll(".marker.fielder")].find((c) => c.textContent?.includes("Visitor104"))!);
    expect(within(dugout).queryByText(/Replace/)).toBeNull();
    expect(screen.queryByRole("table", { name: "Bullpen" })).toBeNull();
    // His runner on first is.
    fireEvent.click([...field.querySelectorAll(".marker.runner")].find((c) => c.textContent?.includes("Hitter4"))!);
    expect(within(dugout).getByText("Pinch run for Hitter4 · 1B")).toBeTruthy();
  });
});
