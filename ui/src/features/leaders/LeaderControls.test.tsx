// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it, vi } from "vitest";
import type { RecordTable, RecordRow, RecordTables } from "../../shared/api/historyAnswers";
import type { RecordsMeta } from "../../shared/api/leagueAnswers";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { ratingsRow } from "./leaderFixtures";

const program = homeProgram();

const meta = (years: number[]): RecordsMeta => ({
  years,
  award_years: [],
  conferences: [
    { id: 1, name: "Atlantic", abbrev: "ATL" },
    { id: 2, name: "Mountain West", abbrev: "MWC" },
  ],
  programs: [
    { id: 7, school: "Home U" },
    { id: 9, school: "Far State" },
  ],
});

function rows(n: number): RecordRow[] {
  return Array.from({ length: n }, (_, i) => ({
    rank: i + 1,
    player_id: 100 + i,
    name: `Player ${i + 1}`,
    program_id: i % 2 === 0 ? 7 : 9,
    school: i % 2 === 0 ? "Home U" : "Far State",
    position: i % 3 === 0 ? "C" : "SS",
    years: "2027",
    value: 10 - i / 10,
    pa: 100,
    outs: 90,
  }));
}

const board = (stat: string, title: string, n = 12): RecordTable => ({ stat, title, format: "count", rows: rows(n) });
const boards: RecordTables = {
  batting: [board("WAR", "Wins above replacement"), board("HR", "Home runs")],
  pitching: [board("WAR", "Pitching wins above replacement")],
};

function backend(asked: unknown[], extra: Answers = {}): Answers {
  return {
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    take_unlocks: () => [],
    records_meta: () => meta([2028, 2027]),
    leaders: (args) => {
      asked.push(["leaders", args]);
      return boards;
    },
    leaderboard: (args) => {
      asked.push(["leaderboard", args]);
      return { batting: [board(String(args.stat), "Full", 60)], pitching: [board(String(args.stat), "Full pitching", 60)] };
    },
    player_ratings: () => [ratingsRow({ id: 1, ovr: 70 }), ratingsRow({ id: 2, first_name: "Pat", position: "SP", ovr: 60, ratings: [50, 51, 52, 53, 54] })],
    history_timeline: () => [],
    ...extra,
  };
}

setUpShellTests();

function open(name: string) {
  renderShell(gameState());
  fireEvent.click(screen.getAllByRole("button", { name: new RegExp(`^${name}`) })[0]!);
}

const group = (name: string) => fireEvent.click(within(screen.getByRole("group", { name: "Stat group" })).getByRole("button", { name }));

describe("the leaderboards", () => {
  it("opens a category, follows the group to pitching's WAR and closes it for the ratings", async () => {
    const asked: unknown[] = [];
    fakeBackend(backend(asked));
    open("Leaderboards");
    fireEvent.click(await screen.findByRole("button", { name: "Home runs: full ranking" }));
    expect(await screen.findByText("Page 1 of 3")).toBeTruthy();
    group("Pitching");
    expect(await screen.findByRole("region", { name: "Full pitching" })).toBeTruthy();
    expect(asked.at(-1)).toEqual(["leaderboard", { span: { kind: "season", year: 2028 }, scope: { kind: "national" }, stat: "WAR", pitching: true }]);
    const before = asked.length;
    group("Ratings");
    expect(await screen.findByText("2 players")).toBeTruthy();
    expect(asked).toHaveLength(before);
    const table = screen.getByRole("table", { name: "Player ratings" });
    const pitcher = within(table).getByText("Pat Rook").closest("tr")!;
    expect(within(pitcher).getAllByRole("cell")[7]!.textContent).toBe("—");
  });

  it("pages and filters a full ranking", async () => {
    fakeBackend(backend([]));
    open("Leaderboards");
    fireEvent.click(await screen.findByRole("button", { name: "Home runs: full ranking" }));
    await screen.findByText("Page 1 of 3");
    fireEvent.click(screen.getByRole("button", { name: "Last page" }));
    expect(screen.getByText("Page 3 of 3")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Next page" }).hasAttribute("disabled")).toBe(true);
    fireEvent.change(screen.getByRole("textbox", { name: "Player, school, or year" }), { target: { value: "far" } });
    expect(screen.getByText("30 of 60")).toBeTruthy();
    expect(screen.getByText("Page 1 of 2")).toBeTruthy();
    fireEvent.change(screen.getByRole("textbox", { name: "Player, school, or year" }), { target: { value: "nobody" } });
    expect(screen.getByText("No matching entries")).toBeTruthy();
  });

  it("sorts a full ranking when its sort changes, not when its page or search does", async () => {
    fakeBackend(backend([]));
    open("Leaderboards");
    fireEvent.click(await screen.findByRole("button", { name: "Home runs: full ranking" }));
    await screen.findByText("Page 1 of 3");
    fireEvent.click(screen.getByRole("button", { name: "Sort" }));
    fireEvent.click(screen.getByRole("option", { name: "Player A–Z" }));
    const table = () => within(screen.getByRole("table", { name: "Full ranking" }));
    expect(table().getAllByRole("row")[1]!.textContent).toContain("Player 1");
    const compare = vi.spyOn(String.prototype, "localeCompare");
    try {
      fireEvent.click(screen.getByRole("button", { name: "Next page" }));
      expect(screen.getByText("Page 2 of 3")).toBeTruthy();
      fireEvent.change(screen.getByRole("textbox", { name: "Player, school, or year" }), { target: { value: "player 5" } });
      // Player 5 and Player 50 to 59, by name.
      expect(screen.getByText("11 of 60")).toBeTruthy();
      expect(table().getAllByRole("row")[1]!.textContent).toContain("Player 5");
      expect(table().getAllByRole("row")[2]!.textContent).toContain("Player 50");
      expect(compare).not.toHaveBeenCalled();
    } finally {
      compare.mockRestore();
    }
  });

  it("picks the user's conference for a conference scope", async () => {
    const asked: unknown[] = [];
    fakeBackend(backend(asked));
    open("Leaderboards");
    await screen.findByRole("button", { name: "Home runs: full ranking" });
    fireEvent.click(within(screen.getByRole("group", { name: "Scope" })).getByRole("button", { name: "Conference" }));
    await screen.findByText("Mountain West (Yours)");
    expect(asked.at(-1)).toEqual(["leaders", { span: { kind: "season", year: 2028 }, scope: { kind: "conference", id: 2 } }]);
  });

  it("shows the controls without seasons, and the ratings still work", async () => {
    fakeBackend(backend([], { records_meta: () => meta([]) }));
    open("Leaderboards");
    expect(await screen.findByText("No games played")).toBeTruthy();
    group("Ratings");
    expect(await screen.findByText("2 players")).toBeTruthy();
  });

  it("shows a failed ranking with its retry", async () => {
    // The first national ask fails (the Home screen asks for its own program before).
    let failed = false;
    const leaders = (args: Record<string, unknown>) => {
      if (failed || (args.scope as { kind: string }).kind !== "national") return boards;
      failed = true;
      return refuse("database error: busy");
    };
    fakeBackend(backend([], { leaders }));
    open("Leaderboards");
    expect((await screen.findByRole("alert")).textContent).toBe("database error: busy");
    fireEvent.click(screen.getByRole("button", { name: "Retry rankings" }));
    expect(await screen.findByRole("button", { name: "Home runs: full ranking" })).toBeTruthy();
  });
});

describe("the record book", () => {
  it("shows only that no games were played before the first season", async () => {
    fakeBackend(backend([], { records_meta: () => meta([]) }));
    open("History");
    fireEvent.click(await screen.findByRole("button", { name: "Record Book" }));
    expect(await screen.findByText("No games played")).toBeTruthy();
    expect(screen.queryByRole("group", { name: "Stat group" })).toBeNull();
  });

  it("asks the best seasons first, then careers, with the years shown", async () => {
    const asked: unknown[] = [];
    fakeBackend(backend(asked));
    open("History");
    fireEvent.click(await screen.findByRole("button", { name: "Record Book" }));
    await screen.findByRole("button", { name: "Home runs: full ranking" });
    expect(asked.at(-1)).toEqual(["leaders", { span: { kind: "best_seasons" }, scope: { kind: "national" } }]);
    fireEvent.click(within(screen.getByRole("group", { name: "Span" })).getByRole("button", { name: "Career" }));
    expect(await screen.findByText("Rates: 300 PA or 100 IP")).toBeTruthy();
    await screen.findAllByText(/· 2027/);
    expect(asked.at(-1)).toEqual(["leaders", { span: { kind: "career" }, scope: { kind: "national" } }]);
    expect(screen.queryByRole("group", { name: "Stat group" })!.textContent).not.toContain("Ratings");
  });
});
