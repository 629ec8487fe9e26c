// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import type { Card, HitterEntry, LineupView, PitcherEntry } from "../../shared/api/lineupAnswers";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";

const state = gameState({ next_day: 8, week: 2 });
const program = homeProgram();
const POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"];
const LAST = ["Abel", "Baker", "Cole", "Dunn", "Ezra", "Fry", "Gale", "Hart", "Ives", "Jett", "Kidd"];

function hitter(id: number, condition = 100): HitterEntry {
  return {
    player_id: id,
    name: `Al ${LAST[id - 1]}`,
    listed: POSITIONS[id - 1] ?? "SS",
    bats: "R",
    ovr_at: POSITIONS.map((_, p) => 40 + id + p),
    batting: [50, 50, 50, 50],
    fielding: [50, 50, 50, 50],
    stats: null,
    fielding_stats: [],
    condition,
  };
}
function pitcher(id: number): PitcherEntry {
  const readiness = {
    percent: 100,
    pitches_7_days: 0,
    consecutive_days: 0,
    pitched_today: false,
    start_available: true,
    relief_available: true,
    start_ready_in: 0,
    relief_ready_in: 0,
  };
  return {
    player_id: id,
    name: `Pat ${id}`,
    listed: id < 24 ? "SP" : "RP",
    sp: 50,
    rp: 50,
    stamina: 50,
    pitching: [50, 50, 50, 50, 50],
    stats: null,
    readiness,
    start_limit: 95,
    relief_limit: 40,
  };
}
const staffCard: Card = {
  order: POSITIONS.map((position, i) => ({ player_id: i + 1, position })),
  rotation: [20, 21, 22, 23],
  closer: 24,
  setup: 25,
  depth: [{ position: "SS", backup: 10, rest_below: 70 }],
};

let view: LineupView;
let saved: unknown[] = [];

setUpShellTests();
beforeEach(() => {
  saved = [];
  view = {
    custom: false,
    card: staffCard,
    auto: staffCard,
    hitters: [1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11].map((id) => hitter(id, id === 4 ? 60 : 100)),
    pitchers: [20, 21, 22, 23, 24, 25, 26].map(pitcher),
    readiness_day: 8,
    next_game_day: 8,
    sits: [{ player_id: 4, replaced_by: 10, position: "SS" }],
    weekly_starts: POSITIONS.map(() => Array.from({ length: 101 }, () => 3.5)),
  };
  fakeBackend({
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    standings: () => [],
    schedule: () => [],
    take_unlocks: () => [],
    lineup: () => view,
    auto_depth: () => staffCard.depth,
    reset_lineup: () => {
      view = { ...view, custom: false, card: staffCard };
      return view;
    },
    save_lineup: (args) => {
      const card = args.card as Card;
      saved.push(card);
      if (card.order[0]!.player_id === 9) refuse("a player can only bat once");
      view = { ...view, custom: true, card };
      return view;
    },
  });
});
async function open() {
  renderShell(state);
  fireEvent.click(screen.getAllByRole("button", { name: "Lineup" })[0]!);
  await screen.findByRole("table", { name: "Batting order" });
}

const order = () =>
  within(screen.getByRole("table", { name: "Batting order" }))
    .getAllByRole("row")
    .slice(1)
    .map((r) => r.querySelector(".link, button")?.textContent ?? "");
const stateText = () => screen.getByTestId("lineup-state").textContent;

describe("the lineup screen", () => {
  it("reorders by keys and buttons, is dirty until undone, and saves the card", async () => {
    await open();
    expect(stateText()).toBe("Staff lineup");
    expect((screen.getByRole("button", { name: "Save Lineup" }) as HTMLButtonElement).disabled).toBe(true);
    expect(screen.getByText("Next game · Tue, Week 2")).toBeTruthy();

    const table = screen.getByRole("table", { name: "Batting order" });
    fireEvent.click(within(table).getAllByRole("row")[1]!);
    fireEvent.keyDown(table, { key: "ArrowDown", altKey: true });
    expect(order().slice(0, 2)).toEqual(["Al Baker", "Al Abel"]);
    expect(within(table).getAllByRole("row")[2]!.getAttribute("aria-selected")).toBe("true");
    expect(stateText()).toBe("Unsaved changes");
    expect(screen.getByText("Saved lineup")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Move Al Abel up" }));
    expect(stateText()).toBe("Staff lineup");
    expect(screen.queryByRole("button", { name: "Undo" })).toBeNull();

    fireEvent.keyDown(table, { key: "ArrowDown" });
    fireEvent.keyDown(table, { key: "ArrowUp", altKey: true });
    expect(order().slice(0, 2)).toEqual(["Al Baker", "Al Abel"]);
    fireEvent.click(screen.getByRole("button", { name: "Undo" }));
    expect(order().slice(0, 2)).toEqual(["Al Abel", "Al Baker"]);

    fireEvent.click(screen.getByRole("button", { name: "Move Al Abel down" }));
    fireEvent.click(screen.getByRole("button", { name: "Save Lineup" }));
    await waitFor(() => expect(stateText()).toBe("Your lineup"));
    expect(await screen.findByText("Lineup saved")).toBeTruthy();
    expect((saved[0] as Card).order.slice(0, 2)).toEqual([
      { player_id: 2, position: "1B" },
      { player_id: 1, position: "C" },
    ]);

    const restore = screen.getByRole("button", { name: "Restore Staff Card" }) as HTMLButtonElement;
    await waitFor(() => expect(restore.disabled).toBe(false));
    fireEvent.click(restore);
    fireEvent.click(screen.getByRole("button", { name: "Discard Your Card" }));
    await waitFor(() => expect(stateText()).toBe("Staff lineup"));
    expect(order().slice(0, 2)).toEqual(["Al Abel", "Al Baker"]);
    expect(screen.queryByRole("button", { name: "Restore Staff Card" })).toBeNull();
  });

  it("shows a refused card in the backend's words and keeps the edits", async () => {
    await open();
    const table = screen.getByRole("table", { name: "Batting order" });
    fireEvent.click(within(table).getAllByRole("row")[9]!);
    for (let i = 0; i < 8; i++) fireEvent.keyDown(table, { key: "ArrowUp", altKey: true });
    expect(order()[0]).toBe("Al Ives");
    fireEvent.click(screen.getByRole("button", { name: "Save Lineup" }));
    expect((await screen.findByRole("alert")).textContent).toBe("a player can only bat once");
    expect(stateText()).toBe("Unsaved changes");
    expect(order()[0]).toBe("Al Ives");
  });

  it("subs a bench hitter in from the slot's bench and swaps positions from the slot panel", async () => {
    await open();
    fireEvent.click(screen.getByRole("button", { name: "SS: Al Dunn, batting 4th" }));
    const bench = screen.getByRole("region", { name: "Bench" });
    expect(within(bench).getByText("Click to sub in at SS for Dunn")).toBeTruthy();
    // Arrow keys over the bench move nothing into the lineup; a click or Enter subs a hitter in.
    fireEvent.keyDown(within(bench).getByRole("table"), { key: "ArrowDown" });
    expect(order()[3]).toBe("Al Dunn");
    fireEvent.click(
      within(bench)
        .getByText(/Al Jett/)
        .closest("tr")!,
    );
    expect(order()[3]).toBe("Al Jett");

    const panel = screen.getByRole("region", { name: "Slot" });
    fireEvent.click(within(panel).getByTitle("Cole moves to SS"));
    expect(screen.getByRole("button", { name: "2B: Al Jett, batting 4th" })).toBeTruthy();
    expect(screen.getByRole("button", { name: "SS: Al Cole, batting 3rd" })).toBeTruthy();
  });

  it("predicts sits on the depth chart from the working card, and a team without a game left shows no next game", async () => {
    view = { ...view, next_game_day: null, sits: [] };
    await open();
    expect(screen.queryByText(/Next game ·/)).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Depth Chart" }));
    expect(screen.getByRole("button", { name: "Shortstop: Al Dunn, backup Al Jett" })).toBeTruthy();
    expect(screen.getByText("1 sits")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /^Shortstop/ }));
    expect(screen.getByText("Dunn sits next game · Jett starts")).toBeTruthy();
    fireEvent.change(screen.getByRole("slider", { name: "Rest below" }), { target: { value: "0" } });
    expect(screen.getByText("Full lineup")).toBeTruthy();
    expect(screen.getByText("Never")).toBeTruthy();
    expect(stateText()).toBe("Unsaved changes");
  });
});

describe("the depth chart and pitching staff tabs", () => {
  it("sets and clears a backup from the bench, takes the staff's depth chart, and a spot without a backup never rests", async () => {
    await open();
    fireEvent.click(screen.getByRole("button", { name: "Depth Chart" }));
    fireEvent.click(screen.getByRole("button", { name: /^Second Base/ }));
    const panel = screen.getByRole("region", { name: "Position" });
    expect(within(panel).getByText("No backup: plays every game")).toBeTruthy();
    expect(within(panel).getByText("Starts every game")).toBeTruthy();
    expect((within(panel).getByRole("slider", { name: "Rest below" }) as HTMLInputElement).disabled).toBe(true);
    expect(within(panel).getByText("Never")).toBeTruthy();

    const bench = screen.getByRole("region", { name: "Depth bench" });
    fireEvent.click(
      within(bench)
        .getByText(/Al Kidd/)
        .closest("button")!,
    );
    expect(screen.getByRole("button", { name: "Second Base: Al Cole, backup Al Kidd" })).toBeTruthy();
    expect((within(panel).getByRole("slider", { name: "Rest below" }) as HTMLInputElement).disabled).toBe(false);
    expect(screen.getByText("Backups").nextSibling?.textContent).toBe("2/9");
    fireEvent.click(within(bench).getByRole("button", { name: "No Backup" }));
    expect(screen.getByRole("button", { name: "Second Base: Al Cole, backup none" })).toBeTruthy();

    fireEvent.click(
      within(bench)
        .getByText(/Al Kidd/)
        .closest("button")!,
    );
    fireEvent.click(screen.getByRole("button", { name: "CPU Build Depth Chart" }));
    await screen.findByRole("button", { name: "Second Base: Al Cole, backup none" });
    expect(stateText()).toBe("Staff lineup");
  });

  it("clears the closer and makes a bullpen arm the Tuesday starter", async () => {
    await open();
    fireEvent.click(screen.getByRole("button", { name: "Pitching Staff" }));
    fireEvent.click(screen.getByRole("button", { name: /^Ninth inning/ }));
    const panel = screen.getByRole("region", { name: "Role" });
    fireEvent.click(within(panel).getByRole("button", { name: "No Closer" }));
    expect(within(panel).getByRole("heading", { level: 2 }).textContent).toBe("No closer");
    expect(screen.getByRole("button", { name: /^Ninth inning\s*None/ })).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: /^Tuesday/ }));
    fireEvent.click(
      within(screen.getByRole("region", { name: "Role" }))
        .getByText("Pat 26")
        .closest("button")!,
    );
    expect(screen.getByRole("button", { name: /^Tuesday\s*Pat 26/ })).toBeTruthy();
    expect(stateText()).toBe("Unsaved changes");
  });
});
