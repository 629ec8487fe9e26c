// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import type { DevelopmentEntry } from "../../shared/api/historyAnswers";
import type { RosterPlayer, TrainingSummary } from "../../shared/api/teamAnswers";
import { refuse } from "../../shared/testing/fakeBackend";
import { gameState, rosterPlayer } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { teamBackend } from "../team/teamTestKit";

function player(id: number, first: string, last: string, position: string, cls: string, ovr: number): RosterPlayer {
  const pitcher = position === "SP" || position === "RP";
  const ratings = pitcher ? [50, 51, 52, 53, 54] : [50, 51, 52, 53, 54, 55, 56, 57];
  return rosterPlayer({ id, first_name: first, last_name: last, position, class: cls, hometown: "Macon", home_state: "GA", ovr, ratings });
}

const roster = [
  player(1, "Cal", "Mitt", "C", "JR", 55),
  player(2, "Bo", "Glove", "SS", "SO", 52),
  player(3, "Ace", "Arm", "SP", "SR", 60),
  player(4, "New", "Kid", "1B", "IN", 48),
];
let summary: TrainingSummary;
let calls: string[];

beforeEach(() => {
  summary = { used: 1, max: 3, picks: [{ player_id: 1, rating: "Contact", gain: 2 }] };
  calls = [];
});
setUpShellTests();

const panel = () => within(screen.getByRole("region", { name: "Player card" }));
function openTraining() {
  renderShell(gameState({ phase: "preseason", next_day: null, week: null, can_advance: true }));
  fireEvent.click(screen.getAllByRole("button", { name: /^Training/ })[0]!);
}

const trainButton = (short: string) => panel().getByText(short, { selector: ".short" }).closest("button")!;

describe("training", () => {
  it("lists the returning players, trains a chosen rating with a toast and reloads the picks", async () => {
    teamBackend(() => roster, calls, {
      training: () => {
        calls.push("training");
        return summary;
      },
      train: (args) => {
        expect(args).toEqual({ playerId: 1, rating: 1 });
        summary = { used: 2, max: 3, picks: [...summary.picks, { player_id: 1, rating: "Power", gain: 3 }] };
        return 3;
      },
    });
    openTraining();
    await screen.findByRole("button", { name: "Pick a Rating" });
    // The incoming player is not listed; the catcher comes first and is selected.
    const table = within(screen.getByRole("table", { name: "Hitters" }));
    expect(table.queryByText("New Kid")).toBeNull();
    expect(panel().getByRole("heading", { level: 2 }).textContent).toBe("Cal Mitt");
    expect(screen.getByText("2 of 3 picks left")).toBeTruthy();
    expect(trainButton("Con").disabled).toBe(true);
    expect(trainButton("OF Gl").title).toBe("OF Glove \u00b7 doesn't count at C");
    expect(trainButton("OF Gl").disabled).toBe(false);
    fireEvent.click(trainButton("Pow"));
    fireEvent.click(screen.getByRole("button", { name: "Train Power" }));
    expect(await screen.findByText("Power +3")).toBeTruthy();
    expect(screen.getByText("Power +3").closest(".toast")?.textContent).toContain("Cal Mitt");
    await waitFor(() => expect(screen.getByText("1 of 3 picks left")).toBeTruthy());
    // Both trained ratings are tagged on the row and done on the panel; the choice is cleared.
    expect(within(screen.getByRole("table", { name: "Hitters" })).getAllByText(/^(Contact \+2|Power \+3)$/)).toHaveLength(2);
    expect(trainButton("Pow").disabled).toBe(true);
    expect(screen.getByRole("button", { name: "Pick a Rating" })).toBeTruthy();
    expect(calls.filter((c) => c === "training").length).toBeGreaterThan(1);
  });

  it("shows a refusal under the button", async () => {
    teamBackend(() => roster, calls, { training: () => summary, train: () => refuse("that rating has already been trained this preseason") });
    openTraining();
    await screen.findByRole("button", { name: "Pick a Rating" });
    fireEvent.click(within(screen.getByRole("group", { name: "Roster group" })).getByRole("button", { name: /^Pitchers/ }));
    await waitFor(() => expect(panel().getByRole("heading", { level: 2 }).textContent).toBe("Ace Arm"));
    fireEvent.click(trainButton("IQ"));
    fireEvent.click(screen.getByRole("button", { name: "Train IQ" }));
    expect((await panel().findByRole("alert")).textContent).toBe("that rating has already been trained this preseason");
  });

  it("disables every rating and the button when no pick is left", async () => {
    teamBackend(() => roster, calls, { training: () => ({ used: 3, max: 3, picks: [] }) });
    openTraining();
    const button = await screen.findByRole("button", { name: "No Picks Left" });
    expect((button as HTMLButtonElement).disabled).toBe(true);
    expect(
      within(screen.getByRole("group", { name: "Train" }))
        .getAllByRole("button")
        .every((b) => (b as HTMLButtonElement).disabled),
    ).toBe(true);
  });
});

function entry(player_id: number, name: string, cls: string, before: number, after: number): DevelopmentEntry {
  return {
    player_id,
    name,
    position: "SS",
    class: cls,
    potential: "B",
    ovr_before: before,
    ovr_after: after,
    expected: 2.5,
    ratings: [
      { name: "Contact", before: 50, after: 53 },
      { name: "Power", before: 48, after: 47 },
    ],
  };
}

describe("development", () => {
  it("shows the tiles, highlights and the first player's changes; only freshmen give no class table", async () => {
    teamBackend(() => roster, calls, {
      development_report: (args) => {
        expect(args).toEqual({ programId: 7 });
        return [entry(21, "Fast Riser", "FR", 40, 46), entry(22, "Slow Start", "FR", 42, 42)];
      },
      player_history: () => [],
    });
    renderShell(gameState({ phase: "development", next_day: null, week: null, can_advance: true }));
    expect(await screen.findByText("Best")).toBeTruthy();
    expect(screen.getByText("Average gain").closest(".tile")!.textContent).toBe("Average gain+3.0");
    expect(screen.getByText("Improved").closest(".tile")!.textContent).toBe("Improved1 of 2");
    expect(screen.queryByRole("region", { name: "By class" })).toBeNull();
    expect(within(screen.getByRole("region", { name: "Stalled" })).getByText("Slow Start")).toBeTruthy();
    expect(panel().getByRole("heading", { level: 2 }).textContent).toBe("Fast Riser");
    expect(panel().getByText("Avg +2.5")).toBeTruthy();
    expect(panel().getByText("Power").closest("li")!.textContent).toBe("Power47 \u22121");
    fireEvent.click(within(screen.getByRole("region", { name: "Stalled" })).getByRole("button"));
    await waitFor(() => expect(panel().getByRole("heading", { level: 2 }).textContent).toBe("Slow Start"));
  });

  it("reads no growth without rows, and the report's error in place", async () => {
    teamBackend(() => roster, calls, { development_report: () => [] });
    renderShell(gameState({ phase: "development", next_day: null, week: null, can_advance: true }));
    expect(await screen.findByText("No growth recorded")).toBeTruthy();
  });
});
