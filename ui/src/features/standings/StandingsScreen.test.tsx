// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import type { OddsRow, StandingsRow, StandingsConference } from "../../shared/api/standingsAnswers";
import { standingsRow } from "../../shared/testing/standingsRow";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";

const state = gameState();

function line(program_id: number, school: string, conf_w: number, conf_l: number, extra: Partial<StandingsRow> = {}): StandingsRow {
  return standingsRow({
    program_id,
    school,
    conf_w,
    conf_l,
    w: conf_w + 4,
    l: conf_l + 2,
    rpi_rank: program_id,
    rpi_prior: program_id + 1,
    runs_for: 40,
    runs_against: 30,
    conf_rem: 6,
    last10: [6, 4],
    streak: 2,
    berth: "alive",
    ...extra,
  });
}

const tables: StandingsConference[] = [
  { conference_id: 1, name: "Atlantic League", abbrev: "ATL", berths: 8, rows: [line(3, "Coast State", 5, 1), line(4, "Bay Tech", 2, 4)] },
  {
    conference_id: 2,
    name: "Mountain West",
    abbrev: "MWC",
    berths: 2,
    rows: [line(5, "Ridge U", 6, 0, { berth: "clinched" }), line(7, "Home U", 4, 2), line(8, "Pine College", 0, 6, { berth: "out" })],
  },
];

const schedules: Record<number, ScheduleGame[]> = {
  7: [
    {
      id: 1,
      day: 4,
      week: 1,
      weekday: "Fri",
      stage: "regular",
      home: true,
      conference: true,
      opponent_id: 5,
      opponent: "Ridge U",
      runs_for: 3,
      runs_against: 5,
      managed: false,
    },
    {
      id: 2,
      day: 25,
      week: 4,
      weekday: "Fri",
      stage: "regular",
      home: false,
      conference: true,
      opponent_id: 8,
      opponent: "Pine College",
      runs_for: null,
      runs_against: null,
      managed: false,
    },
    {
      id: 3,
      day: 26,
      week: 4,
      weekday: "Sat",
      stage: "regular",
      home: false,
      conference: true,
      opponent_id: 8,
      opponent: "Pine College",
      runs_for: null,
      runs_against: null,
      managed: false,
    },
  ],
};

const program = homeProgram();

function backend(extra: Answers = {}) {
  fakeBackend({
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    standings: () => tables,
    schedule: (args) => schedules[Number(args.programId)] ?? [],
    take_unlocks: () => [],
    ...extra,
  });
}

setUpShellTests();

function open() {
  renderShell(state);
  fireEvent.click(screen.getAllByRole("button", { name: "Standings" })[0]!);
}

const panel = () => screen.getByRole("region", { name: "Team standing" });

describe("the standings screen", () => {
  it("shows the odds command's refusal in place while the table and the panel work", async () => {
    backend({ standings_odds: () => refuse("database error: disk I/O error") });
    open();
    const table = await screen.findByRole("table", { name: "Mountain West standings" });
    expect((await screen.findAllByText("database error: disk I/O error")).length).toBeGreaterThan(0);
    // Every column in order with its tooltip; only "Rem" gives way on a narrow window, and the odds
    // columns stay with their cells blank while the odds fail.
    const heads = [...table.querySelectorAll("th")].map((th) => [th.textContent, th.title, th.className.includes("hide-")]);
    expect(heads).toEqual([
      ["#", "", false],
      ["Team", "", false],
      ["Conf", "Conference record", false],
      ["GB", "Games behind", false],
      ["Rem", "Conference games left", true],
      ["Overall", "", false],
      ["L10", "Last 10 games", false],
      ["Strk", "Streak", false],
      ["Diff", "Run differential", false],
      ["RPI", "National RPI rank and this week's move", false],
      ["Title", "Wins or shares the regular-season title", false],
      ["Field", "Makes the NCAA field", false],
      ["Omaha", "Reaches the College World Series", false],
    ]);
    expect(within(within(table).getByText("Home U").closest("tr")!).getAllByText("·").length).toBe(3);
    expect(screen.getByText("Top 2 to the tournament", { exact: false })).toBeTruthy();

    // The user's row is selected first, with his remaining series merged.
    expect(within(panel()).getByText("2nd in the MWC")).toBeTruthy();
    await within(panel()).findByText("Pine College");
    expect(within(panel()).getByText("\u00d72", { exact: false })).toBeTruthy();
    expect(within(panel()).getByTitle("L 3-5 vs Ridge U").textContent).toBe("L");

    fireEvent.click(within(table).getByText("Pine College").closest("tr")!);
    expect(within(panel()).getByText("3rd in the MWC \u00b7 Eliminated")).toBeTruthy();
    await within(panel()).findByText("No games played");
    expect(within(panel()).getByText("Conference play complete")).toBeTruthy();
  });

  it("adds the odds columns and the panel's opening line when the odds answer", async () => {
    const odds: OddsRow[] = [
      { program_id: 7, now: { conf_title: 0.42, field: 0.996, cws: 0.004 }, opening: { conf_title: 0.3, field: 0.9, cws: 0.004 } },
      { program_id: 5, now: { conf_title: 0.5, field: 1, cws: 0.2 } },
    ];
    backend({ standings_odds: () => odds });
    open();
    const table = await screen.findByRole("table", { name: "Mountain West standings" });
    // The odds columns stand while the odds load, so wait for the odds themselves.
    await within(table).findByText(">99%");
    const mine = within(table).getByText("Home U").closest("tr")!;
    expect(within(mine).getByText(">99%")).toBeTruthy();
    expect(within(mine).getByText("<1%")).toBeTruthy();
    expect(within(within(table).getByText("Pine College").closest("tr")!).getAllByText("·").length).toBe(3);
    expect(within(panel()).getByText("Opening Day")).toBeTruthy();
    expect(within(panel()).getByText("\u219112")).toBeTruthy();
  });

  it("a conference where every team makes the tournament shows no legend, and switching clears the selection", async () => {
    backend({ standings_odds: () => null });
    open();
    await screen.findByRole("table", { name: "Mountain West standings" });
    fireEvent.click(screen.getByRole("button", { name: /Conference/ }));
    fireEvent.click(await screen.findByRole("option", { name: /Atlantic League/ }));
    const table = await screen.findByRole("table", { name: "Atlantic League standings" });
    expect(within(table).queryByText("Title")).toBeNull();
    expect(screen.queryByText("Top 8 to the tournament", { exact: false })).toBeNull();
    expect(table.querySelector("tr.cut")).toBeNull();
    await waitFor(() => expect(within(panel()).getByText("1st in the ATL")).toBeTruthy());
    expect(within(panel()).queryByText("Odds")).toBeNull();
  });
});
