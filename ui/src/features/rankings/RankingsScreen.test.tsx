// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import type { PollRow } from "../../shared/api/rankingsAnswers";
import type { StandingsRow } from "../../shared/api/standingsAnswers";
import { standingsRow } from "../../shared/testing/standingsRow";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";

const state = gameState();

const program = homeProgram();

function row(program_id: number, school: string, rpi_rank: number | null, extra: Partial<StandingsRow> = {}): StandingsRow {
  return standingsRow({ program_id, school, rpi_rank, ...extra });
}

function standings(ranked: boolean) {
  return [
    {
      conference_id: 1,
      name: "Midwest",
      abbrev: "MWC",
      berths: 4,
      rows: [
        row(
          7,
          "Home U",
          ranked ? 2 : null,
          ranked ? { w: 7, l: 3, conf_w: 2, conf_l: 1, runs_for: 61, runs_against: 40, hits: 90, home_runs: 8, stolen_bases: 5 } : {},
        ),
        row(8, "Other U", ranked ? 40 : null),
      ],
    },
    {
      conference_id: 2,
      name: "Seaboard",
      abbrev: "SEA",
      berths: 4,
      rows: [row(9, "Coast U", ranked ? 1 : null, ranked ? { w: 0, l: 0, runs_against: 3 } : {})],
    },
  ];
}

function poll(n: number): PollRow[] {
  return Array.from({ length: n }, (_, i) => ({
    rank: i + 1,
    program_id: i === 1 ? 7 : 100 + i,
    school: i === 1 ? "Home U" : `Poll ${i + 1}`,
    conference: "MWC",
    prestige: 70 - i,
    power: 60.5 - i / 10,
    units: [55.5, 50.4, 49.6, 61],
    last: i === 0 ? { w: 40, l: 20, rpi_rank: 3, finish: "cws" } : i === 1 ? { w: 30, l: 25, rpi_rank: null, finish: "none" } : null,
  }));
}

function backend(extra: Answers): Answers {
  return { list_programs: () => [program], roster: () => ({ program, players: [] }), take_unlocks: () => [], ...extra };
}

setUpShellTests();

function open() {
  renderShell(state);
  fireEvent.click(screen.getAllByRole("button", { name: "Rankings" })[0]!);
}

const chooser = () => screen.getByRole("button", { name: "Rankings", expanded: false });
const rowsOf = (name: string) => within(screen.getByRole("table", { name })).getAllByRole("row").slice(1);
const cells = (r: HTMLElement) =>
  within(r)
    .getAllByRole("cell")
    .map((c) => c.textContent);

async function choose(label: string) {
  fireEvent.click(chooser());
  fireEvent.click(await screen.findByRole("option", { name: label }));
}

describe("the rankings screen", () => {
  it("opens on the preseason top 25 before any RPI rank, and the RPI choices wait for games", async () => {
    fakeBackend(backend({ standings: () => standings(false), preseason_poll: (args) => (args.year === null ? poll(30) : []) }));
    open();
    await screen.findByRole("table", { name: "Preseason poll" });
    expect(chooser().textContent).toContain("Preseason Top 25");
    const rows = rowsOf("Preseason poll");
    expect(rows).toHaveLength(25);
    expect(cells(rows[0]!)).toEqual(["1", "Poll 1", "MWC", "61", "56", "50", "50", "61", "40-20", "3", "Championship Series"]);
    expect(cells(rows[1]!).slice(8)).toEqual(["30-25", "\u2014", ""]);
    expect(cells(rows[2]!).slice(8)).toEqual(["\u2014", "\u2014", ""]);
    expect(rows[1]!.className).toContain("mine");

    await choose("Preseason, all programs");
    expect(rowsOf("Preseason poll")).toHaveLength(30);
    await choose("RPI Top 25");
    expect(screen.getByText("Rankings available once games are played")).toBeTruthy();
  });

  it("opens on the RPI top 25 once programs are ranked, with records and team totals", async () => {
    fakeBackend(backend({ standings: () => standings(true), preseason_poll: () => poll(30) }));
    open();
    await screen.findByRole("table", { name: "RPI rankings" });
    expect(chooser().textContent).toContain("RPI Top 25");
    const rows = rowsOf("RPI rankings");
    expect(rows.map((r) => cells(r).slice(0, 3))).toEqual([
      ["1", "Coast U", "SEA"],
      ["2", "Home U", "MWC"],
    ]);
    expect(cells(rows[1]!).slice(3)).toEqual(["7", "3", ".700", "2", "1", "61", "40", "+21", "6.1", "4.0", "90", "8", "5"]);
    expect(cells(rows[0]!).slice(5)).toEqual(["---", "0", "0", "0", "3", "\u22123", "0.0", "3.0", "0", "0", "0"]);
    expect(rows[1]!.className).toContain("mine");

    await choose("RPI, all programs");
    expect(rowsOf("RPI rankings").map((r) => cells(r)[0])).toEqual(["1", "2", "40"]);
  });

  it("offers only the RPI choices and shows the poll's error when the poll fails", async () => {
    fakeBackend(backend({ standings: () => standings(false), preseason_poll: () => refuse("database error: disk I/O error") }));
    open();
    expect((await screen.findByRole("alert")).textContent).toBe("database error: disk I/O error");
    expect(screen.getByText("Rankings available once games are played")).toBeTruthy();
    fireEvent.click(chooser());
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["RPI Top 25", "RPI, all programs"]);
  });
});
