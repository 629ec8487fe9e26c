// @vitest-environment jsdom
import { cleanup, fireEvent, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { refuse, type Answers } from "../../shared/testing/fakeBackend";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { teamBackend } from "./teamTestKit";
import { gameState, rosterPlayer } from "../../shared/testing/shellFixtures";

const state = gameState({ phase: "roster_attrition", next_day: null, week: null, can_advance: true });

function player(id: number, first: string, last: string, position: string, cls: string, ovr: number): RosterPlayer {
  const ratings = position === "SP" || position === "RP" ? [50, 50, 50, 50, 50] : [50, 50, 50, 50, 50, 50, 50, 50];
  return rosterPlayer({ id, first_name: first, last_name: last, position, class: cls, hometown: "Macon", home_state: "GA", ovr, ratings });
}

let roster: RosterPlayer[] = [];
let calls: string[] = [];

function backend(extra: Answers = {}) {
  teamBackend(() => roster, calls, extra);
}

beforeEach(() => {
  calls = [];
  roster = [
    player(1, "Ace", "Arm", "SP", "SR", 60),
    player(2, "Cal", "Mitt", "C", "SR", 55),
    player(3, "Bo", "Glove", "SS", "JR", 52),
    player(4, "Dee", "Bat", "1B", "FR", 48),
  ];
});
setUpShellTests();

function open() {
  renderShell(state);
}

const card = () => screen.getByRole("region", { name: "Player card" });
const cardName = () => within(card()).getByRole("heading", { level: 2 }).textContent;
const tile = (label: string) => screen.getByText(label, { selector: ".tile *, .tile" }).closest(".tile")?.textContent;

describe("departing players", () => {
  it("opens on the phase, selects the first senior and shows the profile's error in place", async () => {
    backend({ player_profile: () => refuse("database error: disk I/O error") });
    open();
    await waitFor(() => expect(cardName()).toBe("Cal Mitt"));
    expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Departing Players");
    expect(screen.getByText("These seniors are graduating. Next, review your returning players before recruiting.")).toBeTruthy();
    expect(tile("Departing")).toContain("2");
    expect(tile("Returning")).toContain("2");
    expect(tile("Open Slots")).toContain("32");
    expect(within(card()).getByText("Graduating")).toBeTruthy();
    expect((await within(card()).findByRole("alert")).textContent).toBe("database error: disk I/O error");
    expect(within(card()).getByRole("button", { name: "Retry" })).toBeTruthy();
    // The rest of the screen works: another senior can be chosen.
    fireEvent.click(screen.getByText("Ace Arm").closest("tr")!);
    expect(cardName()).toBe("Ace Arm");
  });

  it("shows a senior's career and honours, or that he played no college games", async () => {
    backend({
      player_profile: (args) =>
        args.playerId === 1
          ? {
              seasons: [{ year: 2026, pitching: { g: 14, gs: 10, w: 5, l: 4, sv: 0, outs: 180, h: 60, er: 25, bb: 20, hbp: 2, so: 70, hr: 5 }, war: 1.26 }],
              honors: [
                { kind: "all_conference", year: 2025, conference: "MWC", slot: "SP" },
                { kind: "pitcher_of_year", year: 2026, conference: "MWC" },
              ],
            }
          : { seasons: [], honors: [] },
    });
    open();
    await waitFor(() => expect(cardName()).toBe("Cal Mitt"));
    expect(await within(card()).findByText("No college games.")).toBeTruthy();
    expect(within(card()).queryByText(/Honors/)).toBeNull();

    fireEvent.click(screen.getByText("Ace Arm").closest("tr")!);
    expect(await within(card()).findByText("Career · 1 season")).toBeTruthy();
    const tiles = [...card().querySelectorAll(".tile")].map((t) => t.textContent);
    expect(tiles).toEqual(expect.arrayContaining(["W-L5-4", "ERA3.75", "SO70", "IP60.0", "SV0", "WAR1.3"]));
    expect(within(card()).getByText(/Honors/).textContent).toBe("Honors 2");
    expect([...card().querySelectorAll(".honors li")].map((li) => li.textContent)).toEqual(["2026 MWC Pitcher of the Year", "2025 MWC All-Conference, SP"]);
  });
});

describe("cut players", () => {
  it("releases a returning player, announces it, reloads the roster and holds the phase action meanwhile", async () => {
    let release: () => void = () => {};
    backend({
      release_player: (args) => {
        calls.push(`release ${args.playerId}`);
        return new Promise<null>((resolve) => {
          release = () => {
            roster = roster.filter((p) => p.id !== args.playerId);
            resolve(null);
          };
        });
      },
    });
    open();
    fireEvent.click(await screen.findByRole("button", { name: "Continue to Cut Players" }));
    await waitFor(() => expect(screen.getByRole("heading", { level: 1 }).textContent).toBe("Cut Players"));
    expect(screen.getByText("Cuts are optional and permanent. Each cut opens another roster slot for recruiting.")).toBeTruthy();
    expect(cardName()).toBe("Dee Bat");

    fireEvent.click(screen.getByText("Bo Glove").closest("tr")!);
    fireEvent.click(within(card()).getByRole("button", { name: "Cut Player" }));
    const loads = calls.filter((c) => c === "roster").length;
    fireEvent.click(within(card()).getByRole("button", { name: "Cut Bo Glove" }));
    await waitFor(() => expect(calls).toContain("release 3"));
    expect((screen.getByRole("button", { name: "Start Recruiting" }) as HTMLButtonElement).disabled).toBe(true);

    release();
    expect(await screen.findByText("Released Bo Glove")).toBeTruthy();
    expect(screen.getByText("SS \u00b7 JR \u00b7 52 OVR")).toBeTruthy();
    await waitFor(() => expect(calls.filter((c) => c === "roster").length).toBeGreaterThan(loads));
    await waitFor(() => expect(screen.queryByText("Bo Glove")).toBeNull());
    expect(cardName()).toBe("Dee Bat");
    expect((screen.getByRole("button", { name: "Start Recruiting" }) as HTMLButtonElement).disabled).toBe(false);
  });

  it("shows a refusal under the card until another player is chosen", async () => {
    backend({ release_player: () => refuse("players can only be released during roster turnover") });
    open();
    fireEvent.click(await screen.findByRole("button", { name: "Continue to Cut Players" }));
    await waitFor(() => expect(cardName()).toBe("Dee Bat"));
    fireEvent.click(within(card()).getByRole("button", { name: "Cut Player" }));
    fireEvent.click(within(card()).getByRole("button", { name: "Cut Dee Bat" }));
    expect((await screen.findByRole("alert")).textContent).toBe("players can only be released during roster turnover");
    fireEvent.click(screen.getByText("Bo Glove").closest("tr")!);
    expect(screen.queryByRole("alert")).toBeNull();
  });

  it("never counts open slots below zero and says when no one returns", async () => {
    roster = Array.from({ length: 36 }, (_, i) => player(10 + i, "P", `N${i}`, "RP", "SO", 40));
    backend();
    open();
    await waitFor(() => expect(tile("Open Slots")).toContain("0"));
    expect(tile("Returning")).toContain("36");
    cleanup();
    roster = [player(1, "Ace", "Arm", "SP", "SR", 60)];
    backend();
    open();
    fireEvent.click(await screen.findByRole("button", { name: "Continue to Cut Players" }));
    expect(await screen.findByText("No returning players")).toBeTruthy();
  });
});
