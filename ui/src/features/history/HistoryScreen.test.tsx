// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { AwardEntry } from "../../shared/api/awardsAnswers";
import type { LedgerEntry, SeasonRow, TeamLine, TimelineYear } from "../../shared/api/historyAnswers";
import type { RecordsMeta } from "../../shared/api/leagueAnswers";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";

const program = homeProgram();
const far = homeProgram({ id: 9, school: "Far State", conference: "SEA" });

const meta: RecordsMeta = {
  years: [2028, 2027],
  award_years: [2028, 2027],
  conferences: [
    { id: 2, name: "Mountain West", abbrev: "MWC" },
    { id: 3, name: "Sea League", abbrev: "SEA" },
  ],
  programs: [
    { id: 9, school: "Far State" },
    { id: 7, school: "Home U" },
  ],
};

function line(program_id: number, school: string, finish: TeamLine["finish"]): TeamLine {
  return { program_id, school, conference: "MWC", w: 44, l: 18, conf_w: 20, conf_l: 7, rpi_rank: 2, finish };
}

function year(y: number, champion: TeamLine | null): TimelineYear {
  return {
    year: y,
    champion,
    runner_up: line(9, "Far State", "finals"),
    final_series: "2-1",
    omaha: [],
    rpi_top: null,
    preseason_top: null,
    awards: [],
    stories: [],
  };
}

function ledger(program_id: number, school: string, conference: string): LedgerEntry {
  return {
    program_id,
    school,
    conference,
    seasons: 2,
    w: 80,
    l: 40,
    titles: 0,
    finals: 1,
    omaha: 1,
    tourneys: 2,
    conf_titles: 1,
    conf_tourneys: 0,
    best: "finals",
    best_year: 2028,
    last_title: null,
    prestige: 64,
    prestige_start: 61,
  };
}

function season(y: number, over: Partial<SeasonRow> = {}): SeasonRow {
  return {
    program_id: 7,
    school: "Home U",
    conference: "MWC",
    year: y,
    w: 40,
    l: 20,
    conf_w: 18,
    conf_l: 9,
    conf_rank: 1,
    rpi_rank: 12,
    class_rank: null,
    finish: "regional",
    prestige_before: 61,
    prestige_after: 63,
    ...over,
  };
}

function honor(kind: AwardEntry["kind"], conference: string | null): AwardEntry {
  return {
    year: 2028,
    kind,
    conference_id: conference ? 2 : null,
    conference,
    team: 1,
    slot: "SS",
    player_id: 51,
    name: "Cal Rook",
    position: "SS",
    class: "JR",
    program_id: 7,
    school: "Home U",
    nickname: "Owls",
    colors: program.colors,
    line: ".340, 12 HR",
    face_key: "",
    extra_stats: [],
  };
}

function backend(extra: Answers = {}): Answers {
  return {
    list_programs: () => [program, far],
    roster: () => ({ program, players: [] }),
    take_unlocks: () => [],
    records_meta: () => meta,
    history_timeline: () => [year(2028, line(7, "Home U", "champion")), year(2027, line(7, "Home U", "champion"))],
    conference_history: () => [{ year: 2028, regular: line(7, "Home U", "regional"), tournament: null, bids: 0, deepest: null }],
    program_ledger: () => [ledger(7, "Home U", "MWC"), ledger(9, "Far State", "SEA")],
    program_history: () => [season(2028, { finish: "champion", rpi_rank: 1 }), season(2027, { rpi_rank: null, class_rank: 4 })],
    program_honors: () => [honor("all_conference", "MWC"), honor("gold_glove", null)],
    rushmore: () => ({ faces: [], seasons: 2 }),
    ...extra,
  };
}

setUpShellTests();

function open() {
  renderShell(gameState());
  fireEvent.click(screen.getAllByRole("button", { name: /^History/ })[0]!);
}

function view(name: string) {
  fireEvent.click(within(screen.getByRole("group", { name: "History view" })).getByRole("button", { name }));
}

describe("the History screen", () => {
  it("shows the champions with the tiles, and a conference's history in its scope", async () => {
    fakeBackend(backend());
    open();
    const table = await screen.findByRole("table", { name: "Champions" });
    expect(within(table).getAllByRole("row")).toHaveLength(3);
    expect(screen.getByText("Different champions").parentElement!.textContent).toContain("1");
    expect(screen.getByText("1 repeat title league-wide")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Conference" }));
    expect(await screen.findByRole("table", { name: "Conference history" })).toBeTruthy();
    expect(screen.getByText("No bids")).toBeTruthy();
    expect(screen.getByText("Mountain West (Yours)")).toBeTruthy();
  });

  it("filters the ledger by school", async () => {
    fakeBackend(backend());
    open();
    view("League");
    expect(await screen.findByText("2 programs · 2 seasons")).toBeTruthy();
    fireEvent.change(screen.getByRole("textbox", { name: "School" }), { target: { value: "far" } });
    expect(screen.getByText("1 programs · 2 seasons")).toBeTruthy();
    fireEvent.change(screen.getByRole("textbox", { name: "School" }), { target: { value: "nowhere" } });
    expect(screen.getByText("No matching programs")).toBeTruthy();
  });

  it("shows the user's program history with its honours, national first", async () => {
    fakeBackend(backend());
    open();
    view("Program History");
    const seasons = await screen.findByRole("table", { name: "Seasons" });
    expect(within(seasons).getAllByRole("row")).toHaveLength(3);
    expect(screen.getByText("Record").parentElement!.textContent).toContain("80-40");
    const honors = await screen.findByRole("table", { name: "Honors" });
    expect(within(honors).getAllByRole("row")).toHaveLength(2);
    fireEvent.click(screen.getByRole("button", { name: "All" }));
    expect(within(screen.getByRole("table", { name: "Honors" })).getAllByRole("row")).toHaveLength(3);
  });

  it("maps a program's hometowns over the chosen span", async () => {
    const asked: unknown[] = [];
    const home = { lat: 32.84, lon: -83.63, miles: 0, hometown: "Macon", home_state: "GA", position: "SS" };
    fakeBackend(
      backend({
        hometown_map: (args) => {
          asked.push(args);
          return {
            campus: { city: "Macon", state: "GA", lat: 32.84, lon: -83.63 },
            players: [
              { id: 1, first_name: "Ada", last_name: "Now", first_year: null, last_year: null, current: true, ...home },
              { id: 2, first_name: "Bo", last_name: "Recent", first_year: 2024, last_year: 2026, current: false, ...home },
              { id: 3, first_name: "Cy", last_name: "Old", first_year: 2001, last_year: 2004, current: false, ...home },
            ],
          };
        },
      }),
    );
    open();
    view("Hometowns");
    const players = () => screen.getByText("Players").nextElementSibling!.textContent;
    await screen.findByText("Players");
    expect(players()).toBe("3");
    expect(asked).toEqual([{ programId: 7 }]);
    fireEvent.click(within(screen.getByRole("group", { name: "Span" })).getByRole("button", { name: "Last 5" }));
    expect(players()).toBe("2");
    fireEvent.click(within(screen.getByRole("group", { name: "Span" })).getByRole("button", { name: "Roster" }));
    expect(players()).toBe("1");
  });

  it("shows a failed directory with Retry", async () => {
    let calls = 0;
    fakeBackend(
      backend({
        records_meta: () => {
          calls += 1;
          return calls === 1 ? refuse("database error: locked") : meta;
        },
      }),
    );
    open();
    expect((await screen.findByRole("alert")).textContent).toBe("database error: locked");
    fireEvent.click(screen.getByRole("button", { name: "Retry" }));
    expect(await screen.findByRole("table", { name: "Champions" })).toBeTruthy();
  });
});
