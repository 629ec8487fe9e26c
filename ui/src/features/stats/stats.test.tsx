// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setApi } from "../../shared/api/client";
import { ToastArea } from "../../shared/widgets/Toasts";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { Shell } from "../shell/Shell";
import { StatsTable } from "./StatsTables";
import type { BattingRow, FieldingRow, PitchingRow, TeamStats } from "../../shared/api/statsAnswers";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";

afterEach(() => {
  cleanup();
  setApi(null);
  localStorage.clear();
});

function hitter(player_id: number, name: string, line: Partial<BattingRow>): BattingRow {
  return {
    player_id,
    name,
    position: "LF",
    g: 1,
    pa: 0,
    ab: 0,
    r: 0,
    h: 0,
    doubles: 0,
    triples: 0,
    hr: 0,
    rbi: 0,
    bb: 0,
    hbp: 0,
    sf: 0,
    cs: 0,
    so: 0,
    sb: 0,
    war: 0,
    ...line,
  };
}

function pitcher(player_id: number, name: string, line: Partial<PitchingRow>): PitchingRow {
  return {
    player_id,
    name,
    position: "RP",
    g: 1,
    gs: 0,
    w: 0,
    l: 0,
    sv: 0,
    outs: 0,
    h: 0,
    r: 0,
    er: 0,
    bb: 0,
    hbp: 0,
    so: 0,
    hr: 0,
    fip_base: 0,
    war: 0,
    ...line,
  };
}

function fielder(player_id: number, name: string, position: string, outs: number): FieldingRow {
  return { player_id, name, year: 2027, program_id: 7, position, g: 2, pa: 8, outs, po: 3, a: 1, e: 0, oaa: 0.04, fld: -1.26 };
}

const stats: TeamStats = {
  batting: [hitter(1, "A. Walker", { pa: 3, bb: 3 }), hitter(2, "B. Slugger", { pa: 12, ab: 10, h: 4, doubles: 1, hr: 2, bb: 1, hbp: 1, so: 3, war: 0.34 })],
  pitching: [
    pitcher(10, "C. Ace", { outs: 27, er: 3, h: 6, bb: 2, so: 9, hr: 1, fip_base: 30 }),
    pitcher(11, "D. Sharp", { outs: 20, er: 1, h: 4, bb: 0, so: 8 }),
    pitcher(12, "E. Opener", { outs: 0, er: 2, h: 2, bb: 1 }),
    pitcher(13, "F. Wild", { outs: 9, er: 4, h: 3, bb: 4, so: 2 }),
  ],
  fielding: [fielder(2, "B. Slugger", "LF", 27), fielder(2, "B. Slugger", "1B", 9), fielder(1, "A. Walker", "CF", 12)],
};

function column(table: HTMLElement, label: string): string[] {
  const headers = within(table)
    .getAllByRole("columnheader")
    .map((h) => h.textContent?.replace(/ [▾▴]$/, ""));
  const index = headers.indexOf(label);
  expect(index).toBeGreaterThanOrEqual(0);
  return within(table)
    .getAllByRole("row")
    .slice(1)
    .map((row) => within(row).getAllByRole("cell")[index]!.textContent ?? "");
}

function header(table: HTMLElement, label: string): HTMLElement {
  return within(table).getByRole("columnheader", { name: new RegExp(`^${label.replace("/", "\\/")}( [▾▴])?$`) });
}

describe("the statistics tables", () => {
  it("batting: a walk-only hitter has no average or power but a real on-base; rows by plate appearances", () => {
    render(<StatsTable stats={stats} group="batting" detail="standard" />);
    const table = screen.getByRole("table", { name: "Batting" });
    expect(column(table, "Name")).toEqual(["B. Slugger", "A. Walker"]);
    expect(column(table, "AVG")).toEqual([".400", "---"]);
    expect(column(table, "OBP")).toEqual([".500", "1.000"]);
    expect(column(table, "SLG")).toEqual(["1.100", ".000"]);
    expect(column(table, "OPS")).toEqual(["1.600", "1.000"]);
    expect(column(table, "WAR")).toEqual(["0.3", "0.0"]);
    expect(header(table, "OBP").getAttribute("title")).toBe("On-base pct");

    cleanup();
    render(<StatsTable stats={stats} group="batting" detail="advanced" />);
    const advanced = screen.getByRole("table", { name: "Batting" });
    expect(column(advanced, "ISO")).toEqual([".700", "---"]);
    expect(column(advanced, "BABIP")).toEqual([".400", "---"]);
    expect(column(advanced, "BB%")).toEqual(["8.3%", "100.0%"]);
    expect(column(advanced, "K%")).toEqual(["25.0%", "0.0%"]);
  });

  it("pitching: a reliever without outs has no ERA and sorts after every real one", () => {
    render(<StatsTable stats={stats} group="pitching" detail="standard" />);
    const table = screen.getByRole("table", { name: "Pitching" });
    expect(column(table, "Name")).toEqual(["C. Ace", "D. Sharp", "F. Wild", "E. Opener"]);
    expect(column(table, "IP")).toEqual(["9.0", "6.2", "3.0", "0.0"]);
    expect(column(table, "ERA")).toEqual(["3.00", "1.35", "12.00", "---"]);
    expect(column(table, "WHIP")).toEqual(["0.89", "0.60", "2.33", "---"]);
    expect(column(table, "K/9")).toEqual(["9.0", "10.8", "6.0", "---"]);
    fireEvent.click(header(table, "ERA"));
    fireEvent.click(header(table, "ERA"));
    expect(column(table, "ERA")).toEqual(["1.35", "3.00", "12.00", "---"]);
  });

  it("pitching, advanced: no strikeouts per walk without walks, sorted below every value either way", () => {
    render(<StatsTable stats={stats} group="pitching" detail="advanced" />);
    const table = screen.getByRole("table", { name: "Pitching" });
    expect(column(table, "FIP")).toEqual(["3.44", "-2.40", "2.67", "---"]);
    fireEvent.click(header(table, "K/BB"));
    expect(column(table, "K/BB")).toEqual(["4.50", "0.50", "---", "---"]);
    fireEvent.click(header(table, "K/BB"));
    expect(column(table, "K/BB")).toEqual(["---", "---", "0.50", "4.50"]);
  });

  it("fielding: one row per player and position, by innings", () => {
    render(<StatsTable stats={stats} group="fielding" detail="advanced" />);
    const table = screen.getByRole("table", { name: "Fielding" });
    expect(column(table, "Pos")).toEqual(["LF", "CF", "1B"]);
    expect(column(table, "Inn")).toEqual(["9.0", "4.0", "3.0"]);
    expect(column(table, "FPct")).toEqual(["1.000", "1.000", "1.000"]);
    expect(column(table, "OAA")).toEqual(["0.0", "0.0", "0.0"]);
    expect(column(table, "Fld")).toEqual(["\u22121.3", "\u22121.3", "\u22121.3"]);
  });
});

const state = gameState();
const program = homeProgram();

describe("the stats screen", () => {
  let answer: TeamStats;
  beforeEach(() => {
    localStorage.setItem("hints.off", "1");
    answer = stats;
    fakeBackend({
      list_programs: () => [program],
      roster: () => ({ program, players: [] }),
      standings: () => [],
      schedule: () => [],
      team_stats: (args) => (args.programId === 7 ? answer : refuse("no such program")),
      take_unlocks: () => [],
    });
  });

  function openStats() {
    render(
      <ToastArea>
        <Shell state={state} onState={() => {}} onMainMenu={() => {}} />
      </ToastArea>,
    );
    fireEvent.click(screen.getAllByRole("button", { name: "Stats" })[0]!);
  }

  it("hides the detail for fielding and keeps the detail chosen before", async () => {
    openStats();
    await screen.findByRole("table", { name: "Batting" });
    fireEvent.click(screen.getByRole("button", { name: "Advanced" }));
    expect(screen.getByRole("columnheader", { name: "ISO" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Fielding" }));
    expect(screen.queryByRole("group", { name: "Stat detail" })).toBeNull();
    expect(screen.getByRole("table", { name: "Fielding" })).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Pitching" }));
    expect(screen.getByRole("button", { name: "Advanced" }).getAttribute("aria-pressed")).toBe("true");
    expect(screen.getByRole("columnheader", { name: "FIP" })).toBeTruthy();
  });

  it("says so before any game is played", async () => {
    answer = { batting: [], pitching: [], fielding: [] };
    openStats();
    expect(await screen.findByText("No games played")).toBeTruthy();
  });
});
