// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import type { BoardRow, RosterPlayer } from "../../shared/api/teamAnswers";
import { refuse } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { teamBackend } from "./teamTestKit";
import { gameState, rosterPlayer } from "../../shared/testing/shellFixtures";

const state = gameState({ phase: "preseason", next_day: null, week: null, can_advance: true });

function player(id: number, first: string, last: string, position: string, ovr: number, ratings: number[]): RosterPlayer {
  return rosterPlayer({ id, first_name: first, last_name: last, position, hometown: "Macon", home_state: "GA", ovr, ratings });
}

let roster: RosterPlayer[] = [];
let board: BoardRow[] = [];
let calls: string[] = [];

beforeEach(() => {
  calls = [];
  roster = [
    player(1, "Ada", "Catcher", "C", 52, [50, 45, 48, 30, 60, 20, 20, 55]),
    player(2, "Bo", "Fielder", "LF", 58, [60, 55, 50, 52, 20, 30, 58, 50]),
    player(3, "Cy", "Starter", "SP", 49, [55, 50, 45, 48, 40]),
    player(4, "Di", "Closer", "RP", 63, [40, 66, 60, 58, 50]),
  ];
  board = [
    { id: 1, name: "Ada Catcher", class: "JR", potential: "B", listed: "C", original: "C", ovr_at: [52, 40, 35, 30, 38, 35, 33, 34, 41], trained: false },
    { id: 2, name: "Bo Fielder", class: "JR", potential: "B", listed: "LF", original: "LF", ovr_at: [20, 61, 45, 44, 47, 58, 55, 57, 56], trained: false },
  ];
  teamBackend(() => roster, calls, {
    training: () => ({ used: 0, max: 3 }),
    player_history: (args) => {
      calls.push(`history ${args.playerId}`);
      if (args.playerId === 3) refuse("no such player");
      return args.playerId === 2
        ? [
            { year: 2025, ovr: 49 },
            { year: 2026, ovr: 58 },
          ]
        : [{ year: 2026, ovr: 60 }];
    },
    position_board: () => board,
    hometown_map: (args) => {
      calls.push(`map ${args.programId}`);
      const home = { first_year: 2025, last_year: 2026, lat: 32.84, lon: -83.63, miles: 0, current: true };
      return {
        campus: { city: "Macon", state: "GA", lat: 32.84, lon: -83.63 },
        players: [
          { id: 1, first_name: "Ada", last_name: "Catcher", position: "C", hometown: "Macon", home_state: "GA", ...home },
          { id: 2, first_name: "Bo", last_name: "Fielder", position: "LF", hometown: "Macon", home_state: "GA", ...home },
          { id: 3, first_name: "Cy", last_name: "Starter", position: "SP", hometown: "Austin", home_state: "TX", ...home, lat: 30.27, lon: -97.74, miles: 850 },
          { id: 4, first_name: "Di", last_name: "Closer", position: "RP", hometown: "Lyon", home_state: "FR", ...home, lat: 45.76, lon: 4.84, miles: 4600 },
          { id: 9, first_name: "Ex", last_name: "Gone", position: "CF", hometown: "Macon", home_state: "GA", ...home, current: false },
        ],
      };
    },
    relist_player: (args) => {
      calls.push(`relist ${args.playerId} ${args.position}`);
      if (args.position === "DH") refuse("he's already been trained at his position this preseason");
      board = board.map((r) => (r.id === args.playerId ? { ...r, listed: String(args.position) } : r));
      return board;
    },
  });
});
setUpShellTests();

function open(view: string) {
  renderShell(state);
  fireEvent.click(screen.getAllByRole("button", { name: view })[0]!);
}

describe("the roster screen", () => {
  it("shows the best of each group until a player is clicked, and keeps a pitcher clicked before", async () => {
    open("Roster");
    const card = () => screen.getByRole("region", { name: "Player card" });
    await waitFor(() => expect(within(card()).getByRole("heading", { level: 2 }).textContent).toBe("Bo Fielder"));
    expect(screen.getByText("No. 1 of 1 nationally")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: /Pitchers/ }));
    expect(within(card()).getByRole("heading", { level: 2 }).textContent).toBe("Di Closer");
    fireEvent.click(screen.getByText("Cy Starter").closest("tr")!);
    fireEvent.click(screen.getByRole("button", { name: /Hitters/ }));
    expect(within(card()).getByRole("heading", { level: 2 }).textContent).toBe("Bo Fielder");
    fireEvent.click(screen.getByRole("button", { name: /Pitchers/ }));
    expect(within(card()).getByRole("heading", { level: 2 }).textContent).toBe("Cy Starter");
  });

  it("charts OVR by season under the card only from two seasons on, and nothing when the history fails", async () => {
    open("Roster");
    const card = () => screen.getByRole("region", { name: "Player card" });
    await screen.findByRole("region", { name: "Player card" });
    expect(await within(card()).findByRole("img", { name: "OVR by season: 49, 58" })).toBeTruthy();
    fireEvent.click(screen.getByText("Ada Catcher").closest("tr")!);
    await waitFor(() => expect(calls).toContain("history 1"));
    expect(within(card()).queryByText("OVR by season")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: /Pitchers/ }));
    fireEvent.click(screen.getByText("Cy Starter").closest("tr")!);
    await waitFor(() => expect(calls).toContain("history 3"));
    expect(within(card()).queryByText("OVR by season")).toBeNull();
    expect(within(card()).queryByRole("alert")).toBeNull();
  });
});

describe("the roster's map view", () => {
  it("maps the players on the roster now: a foreign town has no circle but counts, and a town click selects its next player", async () => {
    open("Roster");
    fireEvent.click(screen.getByRole("button", { name: "Map" }));
    const map = await screen.findByRole("img", { name: "Hometown map" });
    expect(calls).toContain("map 7");
    const towns = map.querySelectorAll("circle.map-town");
    expect([...towns].map((t) => t.getAttribute("data-town"))).toEqual(["Macon, GA", "Austin, TX"]);
    expect(towns[0]!.getAttribute("r")).toBe(String(4 + 3.2));
    expect(screen.getByText("Prestige")).toBeTruthy();
    expect(screen.getByText("3 states")).toBeTruthy();
    expect(screen.getByText("2 from GA")).toBeTruthy();
    const card = () => within(screen.getByRole("region", { name: "Player card" })).getByRole("heading", { level: 2 }).textContent;
    fireEvent.click(towns[0]!);
    await waitFor(() => expect(card()).toBe("Ada Catcher"));
    fireEvent.click(map.querySelectorAll("circle.map-town")[0]!);
    await waitFor(() => expect(card()).toBe("Bo Fielder"));
    fireEvent.mouseEnter(map.querySelectorAll("circle.map-town")[1]!);
    expect(screen.getByRole("tooltip").textContent).toContain("Austin, TX");
    expect(screen.getByRole("tooltip").textContent).toContain("850 mi");
  });
});

describe("the positions screen", () => {
  it("relists a player, counts the move, reloads the roster and shows a refusal in the backend's words", async () => {
    open("Positions");
    await screen.findByText("No changes");
    expect(screen.getByText("Best at 1B").getAttribute("title")).toBe("61 at 1B, 58 at LF");
    expect(screen.getByText("C", { selector: ".chip" }).getAttribute("title")).toBe("Thin at C");

    fireEvent.click(screen.getByText("Bo Fielder").closest("tr")!);
    const rosterLoads = calls.filter((c) => c === "roster").length;
    fireEvent.click(screen.getByRole("button", { name: /^1B 61/ }));
    await screen.findByText("1 moved");
    expect(screen.getByText("Moved to 1B")).toBeTruthy();
    expect(screen.getByText("LF \u2192 1B")).toBeTruthy();
    await waitFor(() => expect(calls.filter((c) => c === "roster").length).toBeGreaterThan(rosterLoads));

    fireEvent.click(await screen.findByRole("button", { name: /^DH 56/ }));
    expect((await screen.findByRole("alert")).textContent).toBe("he's already been trained at his position this preseason");
    expect(calls).toContain("relist 2 DH");
    expect(screen.getByText("1 moved")).toBeTruthy();
  });
});
