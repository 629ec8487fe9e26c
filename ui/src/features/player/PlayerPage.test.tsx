// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { setApi } from "../../shared/api/client";
import type { GameLogEntry, PlayerProfile } from "../../shared/api/teamAnswers";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { PlayerPage } from "./PlayerPage";
import { game } from "./playerFixtures";

const batting = { g: 10, pa: 40, ab: 36, r: 5, h: 12, doubles: 2, triples: 0, hr: 1, rbi: 6, bb: 3, so: 7, hbp: 1, sb: 2, cs: 0, sf: 0 };
const pitching = { g: 0, gs: 0, w: 0, l: 0, sv: 0, outs: 0, h: 0, r: 0, er: 0, bb: 0, so: 0, hr: 0, hbp: 0, fip_base: 0 };

function profile(over: Partial<PlayerProfile> = {}): PlayerProfile {
  return {
    id: 5,
    first_name: "Cal",
    last_name: "Rook",
    position: "SS",
    playing: null,
    class: "SO",
    status: "rostered",
    bats: "R",
    throws: "R",
    hometown: "Dover",
    home_state: "DE",
    program: { id: 7, school: "Home U", nickname: "Owls", conference: "SEC", colors: { primary: "#123456", secondary: "#ffffff" } },
    stars: null,
    national_rank: null,
    position_rank: null,
    signed: null,
    potential: "B+",
    ovr: 61,
    ratings: [60, 55, 50, 45, 40, 62, 30, 58],
    seasons: [{ year: 2027, program_id: 7, school: "Home U", class: "FR", batting, pitching, war: 1.25 }],
    fielding: [],
    games: [],
    rating_history: [],
    honors: [],
    ...over,
  };
}

const line = { position: "SS", ab: 4, r: 1, h: 2, doubles: 0, triples: 0, hr: 0, rbi: 1, bb: 0, so: 1, sb: 0 };
const played = (over: Partial<GameLogEntry>) => game({ runs_for: 4, runs_against: 2, batting: line, ...over });

function open(answer: PlayerProfile | (() => never)) {
  fakeBackend({ player_profile: typeof answer === "function" ? answer : () => answer });
  render(<PlayerPage playerId={5} onClose={() => {}} />);
  return screen.findByRole("dialog", { name: /Cal Rook|Player/ });
}

afterEach(() => {
  cleanup();
  setApi(null);
  localStorage.clear();
});

describe("player page", () => {
  it("shows where he plays beside where he is listed", async () => {
    await open(profile({ playing: "2B" }));
    const facts = await screen.findByText("Position");
    expect(facts.parentElement!.textContent).toBe("Position2B · listed SS");
  });

  it("points a recruit without ratings to the Recruiting screen, and names a signed class", async () => {
    await open(
      profile({
        status: "recruit",
        class: "--",
        ratings: null,
        ovr: null,
        potential: null,
        stars: 4,
        signed: [2028, 2],
        position_rank: 3,
        national_rank: 41,
        seasons: [],
      }),
    );
    expect(await screen.findByText("Scouting reports are on the Recruiting screen.")).toBeTruthy();
    expect(screen.getByText("Class of 2028")).toBeTruthy();
    expect(screen.getByText("#3 SS · #41 overall")).toBeTruthy();
    expect(screen.getByText("No college games yet")).toBeTruthy();
    expect(screen.getByText("Class").parentElement!.textContent).toBe("Class—");
  });

  it("has no Career row for one season and sums several", async () => {
    await open(profile());
    await screen.findByRole("table", { name: "Career stats" });
    expect(screen.queryByText("Career", { selector: "strong" })).toBeNull();
    cleanup();
    const second = { year: 2028, program_id: 7, school: "Home U", class: "SO", batting: { ...batting, hr: 4, h: 8 }, pitching, war: 0.5 };
    await open(profile({ seasons: [profile().seasons[0]!, second] }));
    const table = await screen.findByRole("table", { name: "Career stats" });
    const career = within(table).getByText("Career").closest("tr")!;
    const hr = within(career).getAllByRole("cell")[10]!;
    expect(hr.textContent).toBe("5");
  });

  it("shows a pitcher Standard for a stored fielding tab, and keeps it stored", async () => {
    localStorage.setItem("profile.careerTab", "fielding");
    await open(
      profile({
        position: "SP",
        ratings: [50, 50, 50, 50, 50],
        fielding: [{ year: 2027, program_id: 7, position: "SP", g: 1, pa: 0, outs: 3, po: 0, a: 1, e: 0, oaa: 0, fld: 0 }],
      }),
    );
    const tabs = await screen.findByRole("group", { name: "Career stats" });
    expect(within(tabs).queryByText("Fielding")).toBeNull();
    expect(within(tabs).getByText("Standard").getAttribute("aria-pressed")).toBe("true");
    expect(localStorage.getItem("profile.careerTab")).toBe("fielding");
  });

  it("stores the chosen tab and shows the rating history with its change", async () => {
    const history = [
      { year: 2027, class: "FR", ovr: 50, ratings: [40, 41, 42, 43, 44, 45, 46, 47] },
      { year: 2028, class: "SO", ovr: 55, ratings: [44, 41, 40, 43, 44, 45, 46, null] },
    ];
    await open(profile({ rating_history: history }));
    fireEvent.click(await screen.findByRole("button", { name: "Ratings" }));
    expect(localStorage.getItem("profile.careerTab")).toBe("ratings");
    const table = screen.getByRole("table", { name: "Rating history" });
    const change = within(table).getByText("Change").closest("tr")!;
    expect(
      within(change)
        .getAllByRole("cell")
        .map((c) => c.textContent),
    ).toEqual(["Change", "", "+5", "+4", "0", "−2", "0", "0", "0", "0", ""]);
  });

  it("opens the game log on its last group and moves between groups", async () => {
    const games = [
      played({ game_id: 1, week: 1 }),
      played({ game_id: 2, week: 2, runs_for: 1, runs_against: 3 }),
      played({ game_id: 3, week: 9, stage: "conference" }),
    ];
    await open(profile({ games }));
    expect((await screen.findByText("Conference Tournament")).tagName).toBe("STRONG");
    fireEvent.click(screen.getByRole("button", { name: "Previous week" }));
    expect(screen.getByText("Week 2", { selector: "strong" })).toBeTruthy();
    expect(screen.getByText("2-for-4, 1 RBI")).toBeTruthy();
    expect(screen.getByRole("button", { name: /^1 1-0/ }).getAttribute("title")).toBe("Week 1: 1-0");
  });

  it("shows the backend's error in the panel", async () => {
    await open(() => refuse("no player 5"));
    expect((await screen.findByRole("alert")).textContent).toBe("no player 5");
  });
});
