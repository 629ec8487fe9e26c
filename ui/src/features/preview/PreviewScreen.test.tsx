// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { SeasonPreview } from "../../shared/api/previewAnswers";
import { DEFAULT_RULES } from "../../shared/season/leagueRules";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";

const state = gameState({ phase: "preseason", next_day: null, week: null, can_advance: true });

function preview(over: Partial<SeasonPreview> = {}): SeasonPreview {
  const player = (id: number, name: string, position: string) => ({ id, name, position, class: "JR", ovr: 55, line: ".301 · 8 HR · 40 RBI", war: 1.4 });
  return {
    year: 2027,
    school: "Home U",
    conference: "MWC",
    poll_rank: 14,
    conf_poll_rank: 2,
    conf_size: 9,
    power: 56.24,
    power_rank: 18,
    units: [
      { label: "Lineup", value: 58.2, national: 11, conference: 2, last: null },
      { label: "Defense", value: 51.0, national: 40, conference: 5, last: null },
      { label: "Rotation", value: 55.6, national: 20, conference: 3, last: null },
      { label: "Bullpen", value: 49.9, national: 61, conference: 6, last: null },
    ],
    projection: {
      wins: 33.4,
      losses: 22.6,
      conf_wins: 17.2,
      conf_losses: 12.8,
      conf_place: 2.6,
      win_counts: Array.from({ length: 57 }, (_, n) => (n >= 28 && n <= 38 ? 90 : 0)),
      conf_title: 0.25,
      conf_tournament: 0.2,
      field: 0.6,
      national_seed: 0.1,
      super_regional: 0.12,
      cws: 0.03,
      champion: 0,
    },
    conference_table: [
      { program_id: 9, school: "Rival", poll_rank: 6, power: 60, wins: 38, losses: 18, conf_wins: 20, conf_losses: 10, conf_title: 0.5, field: 0.9 },
      { program_id: 7, school: "Home U", poll_rank: 14, power: 56.2, wins: 33, losses: 23, conf_wins: 17, conf_losses: 13, conf_title: 0.25, field: 0.6 },
    ],
    last: null,
    last_poll_rank: null,
    schedule: [
      {
        week: 1,
        days: ["Fri", "Sat", "Sun"],
        opponent_id: 9,
        opponent: "Rival",
        home: true,
        conference: true,
        poll_rank: 6,
        power: 60,
        win_prob: 0.41,
        expected_wins: 1.23,
        record: null,
      },
    ],
    sos_rank: 12,
    home_games: 28,
    away_games: 28,
    ranked_series: 1,
    returning: 20,
    newcomers: [{ id: 30, name: "New Kid", position: "SS", ovr: 44, stars: null, potential: "B" }],
    departures: [],
    war_returning: null,
    lineup: [{ slot: "1", player: player(11, "Lead Off", "CF") }],
    staff: [{ slot: "Fri", player: player(12, "Ace Arm", "SP") }],
    breakouts: [],
    outlook: ["Ranked No. 14 in the preseason poll."],
    ...over,
  };
}

function backend(extra: Answers) {
  fakeBackend({
    list_programs: () => [homeProgram()],
    roster: () => ({ program: homeProgram(), players: [] }),
    standings: () => [],
    take_unlocks: () => [],
    training: () => ({ used: 0, max: 3, picks: [] }),
    lineup: () => refuse("no lineup here"),
    ...extra,
  });
}

setUpShellTests();

describe("the season preview", () => {
  it("shows a first season, the odds the league allows and the lists' empty texts", async () => {
    backend({
      season_preview: () => preview(),
      league_rules: () => ({ ...DEFAULT_RULES, conference_tournaments: "none" }),
      mandate: () => refuse("no mandate"),
    });
    renderShell(state);
    expect(await screen.findByText("No. 14")).toBeTruthy();
    expect(screen.getByText(/Picked 2nd of 9 in the/)).toBeTruthy();
    const last = screen.getByText("Last season").closest(".tile")!;
    expect(last.textContent).toBe("Last season\u2014First season");
    expect(screen.getByText("Projected").closest(".tile")!.textContent).toBe("Projected33-2317-13 in conference");
    const odds = within(screen.getByRole("region", { name: "Odds" }));
    await waitFor(() => expect(odds.queryByText("Conference tournament")).toBeNull());
    expect(odds.getByText("National Tournament").closest("div")!.textContent).toBe("National Tournament\u2212150");
    expect(odds.getByText("National title").closest("div")!.textContent).toBe("National titleOTB");
    // No last season: no line for it on the win plot.
    expect(screen.queryByText(/Last season \(/)).toBeNull();
    expect(screen.getByText("No one from last season's roster left.")).toBeTruthy();
    expect(screen.getByText("Walk-on")).toBeTruthy();
    expect(screen.getByText("No gains recorded")).toBeTruthy();
    expect(screen.getByText("20 returning \u00b7 1 new")).toBeTruthy();
    expect(screen.getByText("1.2 of 3")).toBeTruthy();
    // A failed mandate shows nothing.
    expect(screen.queryByRole("region", { name: "Mandate" })).toBeNull();
  });

  it("marks last season on the plot and the units' change, and switches to the Lineup on Edit", async () => {
    const last = {
      program_id: 7,
      school: "Home U",
      conference: "MWC",
      year: 2026,
      w: 36,
      l: 20,
      conf_w: 19,
      conf_l: 11,
      conf_rank: 2,
      rpi_rank: 20,
      class_rank: null,
      finish: "regional" as const,
      prestige_before: 60,
      prestige_after: 62,
    };
    const units = preview().units.map((u, i) => ({ ...u, last: i === 0 ? 55 : u.value }));
    backend({ season_preview: () => preview({ last, last_poll_rank: 9, units }), league_rules: () => DEFAULT_RULES });
    renderShell(state);
    expect(await screen.findByText("Last season (36)")).toBeTruthy();
    expect(screen.getByText("Last season", { selector: ".label" }).closest(".tile")!.textContent).toBe("Last season36-20Regional \u00b7 Preseason No. 9");
    expect(screen.getByText("+3.2 from last year")).toBeTruthy();
    expect(screen.getAllByText("Even with last year")).toHaveLength(3);
    expect(within(screen.getByRole("region", { name: "Odds" })).getByText("Conference tournament")).toBeTruthy();
    fireEvent.click(within(screen.getByRole("region", { name: "Pitching staff" })).getByRole("button", { name: "Edit" }));
    await waitFor(() => expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Lineup"));
  });

  it("shows the preview's refusal in place with Retry", async () => {
    backend({ season_preview: () => refuse("no roster") });
    renderShell(state);
    expect((await screen.findByRole("alert")).textContent).toContain("no roster");
    expect(screen.getByRole("button", { name: "Retry" })).toBeTruthy();
  });
});
