// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { CoachingCareer, JobOffer } from "../../shared/api/careerAnswers";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { careerSeason, evaluationView } from "./testFixtures";

const program = homeProgram();
const far = homeProgram({ id: 9, school: "Far State", nickname: "Hawks", conference: "SEA", prestige: 70 });
const wrap = gameState({ phase: "postseason_wrap", next_day: null, week: null });

function offer(over: Partial<JobOffer>): JobOffer {
  return {
    program_id: 9,
    school: "Far State",
    nickname: "Hawks",
    conference: "SEA",
    prestige: 70,
    team_ovr: 55,
    w: 35,
    l: 20,
    finish: "super",
    opened: "retired",
    status: "open",
    ...over,
  };
}

function backend(extra: Answers): Answers {
  return {
    list_programs: () => [program, far],
    roster: () => ({ program, players: [] }),
    take_unlocks: () => [],
    coach_effects: () => ({ pitches: 3, budget: 100, scouts: 2, picks: 1, next: [null, null, null] }),
    coaching_career: () => career({}),
    ...extra,
  };
}

function career(over: Partial<CoachingCareer>): CoachingCareer {
  return {
    name: "Hal Hoyt",
    seasons: [],
    stops: [
      {
        program_id: 7,
        school: "Home U",
        first: 2027,
        last: null,
        w: 0,
        l: 0,
        titles: 0,
        omaha: 0,
        tournaments: 0,
        prestige_start: 61,
        prestige_end: 61,
        ended: null,
      },
    ],
    turned_down: [],
    reputation: 0,
    firing: true,
    coach: { recruiting: 40, scouting: 30, development: 30, points: 0 },
    ...over,
  };
}

setUpShellTests();

function open(state = wrap, name = "Evaluation") {
  renderShell(state);
  fireEvent.click(screen.getAllByRole("button", { name: new RegExp(`^${name}`) })[0]!);
}

describe("the evaluation screen", () => {
  it("shows a fired coach his offers and takes one", async () => {
    const fired = evaluationView({ fired: true, verdict: "failed", grade: -14.2, status: "danger", seasons: 3, offers: [offer({})] });
    let taken: unknown = null;
    fakeBackend(
      backend({
        evaluation: () => fired,
        accept_offer: (args) => {
          taken = args;
          return { ...wrap, user_program_id: 9, can_advance: true };
        },
      }),
    );
    open();
    expect((await screen.findByRole("heading", { name: "Fired" })).textContent).toBe("Fired");
    expect(screen.getByText("Fired after 3 seasons at Home U.")).toBeTruthy();
    const offers = screen.getByRole("region", { name: "Offers \u00b7 Take one to continue" });
    expect(within(offers).getByText("Coach retired")).toBeTruthy();
    expect(within(offers).getByText("35-20 \u00b7 Super Regional")).toBeTruthy();
    fireEvent.click(within(offers).getByRole("button", { name: "Take Job" }));
    fireEvent.click(within(offers).getByRole("button", { name: "Leave Home U for Far State" }));
    expect((await screen.findByText("Hired by Far State")).textContent).toBe("Hired by Far State");
    expect(screen.getByText("SEA \u00b7 Prestige 70")).toBeTruthy();
    expect(taken).toEqual({ programId: 9 });
  });

  it("keeps the offers as they were and shows a refusal", async () => {
    fakeBackend(
      backend({
        evaluation: () => evaluationView({ offers: [offer({}), offer({ program_id: 10, school: "Near Tech" })] }),
        accept_offer: () => refuse("that offer isn't open"),
      }),
    );
    open();
    const offers = await screen.findByRole("region", { name: "Offers" });
    fireEvent.click(within(offers).getAllByRole("button", { name: "Take Job" })[1]!);
    fireEvent.click(within(offers).getByRole("button", { name: "Leave Home U for Near Tech" }));
    expect((await within(offers).findByRole("alert")).textContent).toBe("that offer isn't open");
    expect(within(offers).getAllByRole("button", { name: "Take Job" })).toHaveLength(2);
  });

  it("reads a stable coach who met the mandate, with nothing to take", async () => {
    fakeBackend(
      backend({
        evaluation: () =>
          evaluationView({
            offers: [offer({ status: "declined" }), offer({ program_id: 10, school: "Near Tech", status: "accepted" })],
            moved_to: "Near Tech",
          }),
      }),
    );
    open();
    expect((await screen.findByRole("heading", { name: "New Job" })).textContent).toBe("New Job");
    expect(screen.getByText("Hired by Near Tech.")).toBeTruthy();
    expect(screen.queryByRole("button", { name: "Take Job" })).toBeNull();
    expect(screen.getByText("Accepted")).toBeTruthy();
    expect(screen.getByText("Declined")).toBeTruthy();
    expect(screen.getByText("+7 points earned")).toBeTruthy();
  });

  it("says when there are no offers and no departures", async () => {
    fakeBackend(backend({ evaluation: () => evaluationView({ fired: true }) }));
    open();
    expect((await screen.findByText("No offers.")).textContent).toBe("No offers.");
    expect(screen.getByText("No changes")).toBeTruthy();
  });
});

describe("the career screen", () => {
  it("waits for the first grade", async () => {
    fakeBackend(backend({ mandate: () => null }));
    open(gameState(), "Career");
    expect((await screen.findByText("Your first grade comes at Season Review.")).textContent).toBeTruthy();
    expect(screen.getByRole("heading", { name: "Coach Hal Hoyt" })).toBeTruthy();
    expect(screen.getByText("Graded at Season Review")).toBeTruthy();
    expect(screen.queryByRole("img", { name: /^Grade by season/ })).toBeNull();
  });

  it("draws the grades and lists the seasons and stops", async () => {
    const seasons = [careerSeason(2027, 23, { finish: "champion" }), careerSeason(2026, -14, { fired: true, program_id: 9, school: "Far State" })];
    const stops = [
      { ...career({}).stops[0]!, first: 2027, w: 30, l: 20, tournaments: 1, omaha: 1, titles: 1, prestige_end: 66 },
      {
        program_id: 9,
        school: "Far State",
        first: 2026,
        last: 2026,
        w: 30,
        l: 20,
        titles: 0,
        omaha: 0,
        tournaments: 0,
        prestige_start: 70,
        prestige_end: 64,
        ended: "fired" as const,
      },
    ];
    fakeBackend(
      backend({
        coaching_career: () => career({ seasons, stops, reputation: 71.4, turned_down: [{ year: 2026, program_id: 10, school: "Near Tech", prestige: 50 }] }),
        mandate: () => ({ goal: { kind: "rpi", rpi: 80 }, rpi: null, pace: null, status: "secure", security: 66, firing: true, grace: 2, seasons: 1 }),
      }),
    );
    open(gameState(), "Career");
    const chart = await screen.findByRole("img", { name: "Grade by season: 2026 \u221214, 2027 +23" });
    expect(within(chart).getByText("+25")).toBeTruthy();
    expect(within(chart).getByText("Exceeded")).toBeTruthy();
    const seasonRows = within(screen.getByRole("table", { name: "Seasons" }))
      .getAllByRole("row")
      .slice(1);
    expect(seasonRows[1]!.textContent).toContain("Fired \u221214");
    const stopRows = within(screen.getByRole("table", { name: "Stops" }))
      .getAllByRole("row")
      .slice(1);
    expect(stopRows[0]!.textContent).toContain("Current");
    expect(stopRows[1]!.textContent).toContain("Fired");
    expect(screen.getByText("71")).toBeTruthy();
    expect(screen.getByText("Finish in the RPI top 80")).toBeTruthy();
    expect(screen.getByText("Protected this season")).toBeTruthy();
    expect(screen.getByRole("region", { name: "Offers turned down" }).textContent).toContain("Near Tech");
  });
});
