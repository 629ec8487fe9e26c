// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { ConferenceSummaryRow } from "../../shared/api/leagueAnswers";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { evaluationView } from "../career/testFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { season } from "./reviewFixtures";

const program = homeProgram();
const wrap = gameState({ phase: "postseason_wrap", next_day: null, week: null });

const review = [
  season(3, "Cole", "champion", 4, { w: 50, l: 15, prestige_after: 56 }),
  season(7, "Home U", "none", 25, { prestige_after: 48 }),
  season(9, "Fry", "finals", 1),
  season(11, "Eton", "cws", 2),
  season(12, "Hale", "regional", 30),
];

function conference(over: Partial<ConferenceSummaryRow>): ConferenceSummaryRow {
  return {
    conference_id: 2,
    conference: "MWC",
    name: "Mountain West",
    rank: 2,
    rank_before: 3,
    members: 10,
    members_before: 10,
    bids: 2,
    omaha: 0,
    best_finish: "regional",
    prestige: 50.5,
    prestige_before: 49,
    payout: 1_110_000,
    payout_before: 1_080_000,
    ...over,
  };
}

function backend(extra: Answers = {}): Answers {
  return {
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    take_unlocks: () => [],
    coach_effects: () => ({ pitches: 3, budget: 100, scouts: 2, picks: 1, next: [null, null, null] }),
    season_review: () => review,
    evaluation: () => evaluationView({ goal: { kind: "rpi", rpi: 25 } }),
    team_stats: () => ({ batting: [], pitching: [], fielding: [] }),
    team_ranks: () => [],
    awards: () => [],
    rushmore_carvings: () => [],
    ...extra,
  };
}

setUpShellTests();

function open(name: string) {
  renderShell(wrap);
  fireEvent.click(screen.getAllByRole("button", { name: new RegExp(`^${name}`) })[0]!);
}

describe("Team Review", () => {
  it("reads a season without a postseason and an RPI mandate met at its edge", async () => {
    fakeBackend(backend());
    open("Team Review");
    const hero = await screen.findByRole("region", { name: "Season" });
    expect(within(hero).getByRole("heading").textContent).toBe("No Postseason");
    expect(within(hero).getByText("Met")).toBeTruthy();
    expect(hero.textContent).toContain("50 → 48 −2");
    expect(screen.getByText("No games played")).toBeTruthy();
  });

  it("leaves the mandate out while the season has no grade, but shows any other refusal", async () => {
    fakeBackend(backend({ evaluation: () => refuse("no evaluation this season") }));
    open("Team Review");
    const hero = await screen.findByRole("region", { name: "Season" });
    expect(hero.textContent).not.toContain("Mandate");
    expect(hero.textContent).toContain("50 → 48 −2");
  });

  it("shows an evaluation refused for another reason as the screen's error", async () => {
    fakeBackend(backend({ evaluation: () => refuse("database error: disk I/O error") }));
    open("Team Review");
    expect((await screen.findByRole("alert")).textContent).toContain("database error: disk I/O error");
  });

  it("says when the program played no season", async () => {
    fakeBackend(backend({ season_review: () => [] }));
    open("Team Review");
    expect(await screen.findByText("No season played")).toBeTruthy();
  });
});

describe("National Review", () => {
  it("crowns the champion and keeps the Omaha teams under that filter", async () => {
    fakeBackend(backend());
    open("National Review");
    expect(await screen.findByText("2027 National Champion")).toBeTruthy();
    const table = screen.getByRole("table", { name: "Season review" });
    expect(
      within(table)
        .getAllByRole("row")
        .slice(1)
        .map((r) => within(r).getAllByRole("cell")[0]!.textContent),
    ).toEqual(["Cole", "Fry", "Eton", "Hale", "Home U"]);
    const gains = screen.getByRole("region", { name: "Biggest prestige gains" });
    expect(gains.textContent).toContain("Cole 50 → 56 +6");
    fireEvent.click(screen.getByRole("button", { name: /Postseason finish/ }));
    fireEvent.click(await screen.findByRole("option", { name: "Omaha teams" }));
    expect(screen.getByText("3 of 5 schools")).toBeTruthy();
    fireEvent.change(screen.getByRole("textbox", { name: "Find a school" }), { target: { value: "hale" } });
    expect(screen.getByText("No schools match")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Clear filters" }));
    expect(screen.getByText("5 of 5 schools")).toBeTruthy();
  });
});

describe("Conference Summary", () => {
  it("shows the command's error in place with a retry", async () => {
    fakeBackend(backend({ conference_summary: () => refuse("database error: disk I/O error") }));
    open("Conference Summary");
    expect((await screen.findByRole("alert")).textContent).toBe("database error: disk I/O error");
    expect(screen.getByRole("button", { name: "Retry" })).toBeTruthy();
  });

  it("marks new and dropped conferences and the user's payout", async () => {
    fakeBackend(
      backend({
        conference_summary: () => [
          conference({}),
          conference({ conference_id: 4, conference: "NEW", name: "Newcomers", rank: 5, rank_before: null, members_before: 0 }),
          conference({ conference_id: 5, conference: "OLD", name: "Old League", rank: null, rank_before: 4, members: 0, payout: null, prestige: null }),
        ],
        conference_revenue_review: () => ({ conference_id: 2, previous_payout: 1_080_000 }),
        rushmore_carvings: () => refuse("unused"),
      }),
    );
    open("Conference Summary");
    const table = await screen.findByRole("table", { name: "Conference rankings" });
    const rowOf = (name: string) => within(table).getByText(name).closest("tr")!;
    expect(within(rowOf("Newcomers")).getByText("New")).toBeTruthy();
    expect(within(rowOf("Newcomers")).getByText("No season")).toBeTruthy();
    expect(within(rowOf("Old League")).getByText("Out")).toBeTruthy();
    expect(within(rowOf("Old League")).getAllByRole("cell")[0]!.textContent).toContain("—");
    const hero = screen.getByRole("region", { name: "Your conference" });
    expect(hero.textContent).toContain("Ranked 2nd of 2");
    expect(within(hero).getByLabelText("Up 1")).toBeTruthy();
    expect(hero.textContent).toContain("+$30K vs. your 2026 books");
    expect(hero.textContent).toContain("+1.5 from 49.0");
  });

  it("shows the table alone for a program without a season this year", async () => {
    fakeBackend(
      backend({
        conference_summary: () => [conference({})],
        conference_revenue_review: () => null,
        rushmore_carvings: () => refuse("unused"),
      }),
    );
    open("Conference Summary");
    await screen.findByRole("table", { name: "Conference rankings" });
    expect(screen.queryByRole("region", { name: "Your conference" })).toBeNull();
  });
});
