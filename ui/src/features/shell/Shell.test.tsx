// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, renderHook, screen, waitFor, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { makeClient, setApi } from "../../shared/api/client";
import { CommandError } from "../../shared/api/transport";
import type { GameState } from "../../shared/api/saveAnswers";
import { ToastArea } from "../../shared/widgets/Toasts";
import { Shell } from "./Shell";
import { useShellState } from "./useShellState";
import { gameState } from "../../shared/testing/shellFixtures";

const base = gameState({ next_day: 0, week: 1 });

let next: GameState = base;
let unlocks: unknown[] = [];
const answers: Record<string, () => unknown> = {
  list_programs: () => [
    {
      id: 7,
      school: "Home U",
      nickname: "Owls",
      conference: "MWC",
      city: "",
      state: "",
      prestige: 50,
      team_ovr: 50,
      colors: { primary: "#7a1020", secondary: "#f2c14e" },
    },
  ],
  schedule: () => [],
  sim: () => next,
  take_unlocks: () => unlocks.splice(0),
};

beforeEach(() => {
  localStorage.setItem("hints.off", "1");
  setApi(
    makeClient(async (cmd) => {
      const answer = answers[cmd];
      if (!answer) throw new CommandError(`no stand-in answer: ${cmd}`);
      return answer();
    }),
  );
});
afterEach(() => {
  cleanup();
  setApi(null);
  localStorage.clear();
  unlocks = [];
});

function Host() {
  const [state, setState] = useState(base);
  return (
    <ToastArea>
      <Shell state={state} onState={setState} onMainMenu={() => {}} />
    </ToastArea>
  );
}

async function simWeek() {
  fireEvent.click(await screen.findByRole("button", { name: "Sim Week 1" }));
}

describe("the in-game shell", () => {
  it("jumps to the new phase's screen from wherever it is", async () => {
    render(<Host />);
    fireEvent.click(screen.getByRole("button", { name: "Standings" }));
    expect(screen.getByRole("heading", { name: "Standings", level: 1 })).toBeTruthy();
    next = { ...base, phase: "postseason", week: null, next_day: null };
    await simWeek();
    await screen.findByRole("heading", { name: "Postseason", level: 1 });
    expect(screen.getByTestId("header-line").textContent).toBe("2027 · Postseason");
  });

  it("jumps to Game Day when a game day arrives and offers nothing else", async () => {
    render(<Host />);
    next = { ...base, game_day: { game_id: 5, started: false } };
    await simWeek();
    await screen.findByRole("heading", { name: "Game Day", level: 1 });
    // The navigation's entry only: on Game Day the header offers no phase action leading to itself.
    expect(screen.getAllByRole("button", { name: "Game Day" })).toHaveLength(1);
    expect(screen.queryByRole("button", { name: "Sim to End" })).toBeNull();
  });

  it("shows the last three of four unlocks as toasts", async () => {
    render(<Host />);
    next = base;
    unlocks = [1, 2, 3, 4].map((i) => ({ id: `a${i}`, name: `Feat ${i}`, description: "", unlocked: 1 }));
    await simWeek();
    await screen.findByText("Achievement · Feat 4");
    expect(screen.queryByText("Achievement · Feat 1")).toBeNull();
    expect(screen.getByText("Achievement · Feat 2")).toBeTruthy();
  });

  it("shows a refused action's text and makes the buttons usable again", async () => {
    render(<Host />);
    const saved = answers.sim!;
    answers.sim = () => {
      throw new CommandError("today's game comes first");
    };
    await simWeek();
    await screen.findByText("today's game comes first");
    await waitFor(() => expect((screen.getByRole("button", { name: "Sim Week 1" }) as HTMLButtonElement).disabled).toBe(false));
    answers.sim = saved;
  });

  it("says a postseason sim or Play Next Game found no game for a team left out of the field", async () => {
    const postseason = { ...base, phase: "postseason", week: null, next_day: 60, standing: "alive" as const };
    const saved = { ...answers };
    let field = [9];
    const regional = () => ({ id: 1, stage: "regional", number: 1, name: "Regional", format: "double_elim", champion_id: null, games: [] });
    answers.brackets = () => [{ ...regional(), teams: field.map((id, i) => ({ seed: i + 1, program_id: id, school: `S${id}`, w: 0, l: 0 })) }];
    answers.play_next_game = () => ({ ...postseason, standing: "out" });
    next = postseason;
    render(<Host />);
    await simWeek();
    const missed = "No game: you missed the field";
    // Play Next Game played the days to the field's draw, which left the team out.
    // The button of the postseason's screen, once the sim into it has finished.
    const play = await waitFor(() => {
      const button = screen.getByRole("button", { name: "Play Next Game" }) as HTMLButtonElement;
      expect(button.disabled).toBe(false);
      return button;
    });
    fireEvent.click(play);
    expect(await screen.findByText(missed)).toBeTruthy();
    // A team in the field hears nothing after a day without its game; one left out does.
    field = [7, 9];
    fireEvent.click(screen.getByRole("button", { name: "Sim Day" }));
    await waitFor(() => expect(screen.queryByText(missed)).toBeNull());
    field = [9];
    fireEvent.click(screen.getByRole("button", { name: "Sim Day" }));
    expect(await screen.findByText(missed)).toBeTruthy();
    Object.assign(answers, saved);
  });

  it("takes the theme of the user's program and shows the hint once", async () => {
    localStorage.removeItem("hints.off");
    render(<Host />);
    await screen.findByText("Regular season");
    await waitFor(() => expect(document.documentElement.style.getPropertyValue("--team")).toBe("#7a1020"));
    expect(localStorage.getItem("hints.seen.regular_season")).toBe("1");
    cleanup();
    expect(document.documentElement.style.getPropertyValue("--team")).toBe("");
  });

  // The hint is a note in the navigation's own room rather than a notice over the screen.
  it("shows the phase's hint in the navigation until it is dismissed or its phase ends", async () => {
    localStorage.removeItem("hints.off");
    const { unmount } = render(<Host />);
    const navigation = screen.getByRole("navigation", { name: "Main navigation" });
    const hint = await within(navigation).findByRole("note", { name: "Regular season" });
    expect(hint.textContent).toContain("Sim by the week, or Play Next Game to manage one yourself.");
    expect(document.querySelector(".toast")).toBeNull();
    fireEvent.click(within(hint).getByRole("button", { name: "Dismiss" }));
    expect(screen.queryByRole("note", { name: "Regular season" })).toBeNull();
    unmount();

    localStorage.removeItem("hints.seen.regular_season");
    render(<Host />);
    await screen.findByRole("note", { name: "Regular season" });
    next = gameState({ phase: "postseason", week: null, standing: "alive" });
    fireEvent.click(screen.getByRole("button", { name: /^Sim Week/ }));
    await waitFor(() => expect(screen.queryByRole("note", { name: "Regular season" })).toBeNull());
    next = base;
  });
});

describe("the shell's contexts", () => {
  it("keep their values while what they hold is unchanged, so a screen re-renders only for what it reads", async () => {
    const { result } = renderHook(() => useShellState(base, () => {}), { wrapper: ToastArea });
    await waitFor(() => expect(result.current.program?.school).toBe("Home U"));
    const first = result.current;
    act(() => first.actions.bumpVersion());
    expect(result.current.version).toBe(first.version + 1);
    expect(result.current.actions).toBe(first.actions);
    expect(result.current.links).toBe(first.links);
    expect(result.current.inputs).toBe(first.inputs);
    act(() => first.actions.goTo("standings"));
    expect(result.current.view).toBe("standings");
    expect(result.current.inputs).not.toBe(first.inputs);
    expect(result.current.inputs.view).toBe("standings");
    expect(result.current.actions).toBe(first.actions);
    expect(result.current.links).toBe(first.links);
  });
});
