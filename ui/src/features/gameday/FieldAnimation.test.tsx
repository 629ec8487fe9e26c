// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi, type Mock } from "vitest";
import { setMotionAttribute } from "../../shared/prefs/motion";
import { FieldAnimation, type FieldStaging } from "./FieldAnimation";
import { fieldGame, play, withPlays } from "./playFixtures";

const before = fieldGame({ bases: [null, 3, null] });
const single = play(
  "single",
  [
    { player: 3, from: 2, to: 4 },
    { player: 1, from: 0, to: 1 },
  ],
  { zone: 5, pitches: 2 },
);
const after = withPlays(before, [single], { bases: [1, null, null] });

type Staged = FieldStaging & { done: Mock<() => void> };

function staging(factor: number, plays = [single]): Staged {
  return { before, after: withPlays(before, plays), factor, done: vi.fn<() => void>() };
}

beforeEach(() => vi.useFakeTimers());
afterEach(() => {
  cleanup();
  setMotionAttribute(false);
  vi.useRealTimers();
});

describe("field animation", () => {
  it("ends at once at the instant speed, under reduced motion and for more than three plays", () => {
    const cases: [string, () => Staged][] = [
      ["instant", () => staging(0)],
      ["reduced motion", () => (setMotionAttribute(true), staging(1))],
      ["four plays", () => staging(1, [single, single, single, single])],
    ];
    for (const [label, make] of cases) {
      const animation = make();
      render(<FieldAnimation view={before} animation={animation} onSkip={() => {}} />);
      expect(animation.done, label).toHaveBeenCalledTimes(1);
      expect(screen.getByTestId("field").classList.contains("staging"), label).toBe(false);
      expect(screen.queryByRole("status"), label).toBeNull();
      cleanup();
      setMotionAttribute(false);
    }
  });

  it("plays the pitches and the result with its banner, then ends by itself", () => {
    const animation = staging(1);
    render(<FieldAnimation view={before} animation={animation} onSkip={() => {}} />);
    expect(screen.getByTestId("field").classList.contains("staging")).toBe(true);
    act(() => void vi.advanceTimersByTime(300));
    expect(screen.getByText("Pitch 1")).toBeTruthy();
    // Box 280, two pitches of 190, the flight of 286: the result shows after 946 ms.
    act(() => void vi.advanceTimersByTime(700));
    const banner = screen.getByRole("status");
    expect(banner.textContent).toContain("Single");
    expect(banner.textContent).toContain("P1 singles to left, P3 scores");
    expect(banner.classList.contains("bad")).toBe(true);
    expect(animation.done).not.toHaveBeenCalled();
    act(() => void vi.advanceTimersByTime(2000));
    expect(animation.done).toHaveBeenCalledTimes(1);
  });

  it("is skipped by a click on the field", () => {
    const onSkip = vi.fn();
    render(<FieldAnimation view={before} animation={staging(1)} onSkip={onSkip} />);
    fireEvent.click(screen.getByTestId("field"));
    expect(onSkip).toHaveBeenCalledTimes(1);
  });

  it("at rest shows the state, lights the advised pitcher and reports the chip chosen", () => {
    const onFocus = vi.fn();
    const onSkip = vi.fn();
    // P1 on first, P2 at bat.
    const [away, home] = after.state.teams;
    const view = { ...after, state: { ...after.state, teams: [{ ...away!, up: 1 }, home!] } };
    render(<FieldAnimation view={view} animation={null} advice={{ kind: "pitcher" }} onSkip={onSkip} onFocus={onFocus} />);
    const field = screen.getByTestId("field");
    expect(field.querySelector(".pitcher.advised")).not.toBeNull();
    expect(field.querySelectorAll(".bag.occupied")).toHaveLength(1);
    const chip = (text: string) => [...field.querySelectorAll(".marker")].find((c) => c.textContent?.includes(text))!;
    fireEvent.click(chip("SS P14"));
    fireEvent.click(chip("P20"));
    fireEvent.click(chip("P1 "));
    fireEvent.click(chip("P2 "));
    expect(onFocus.mock.calls.map((c) => c[0])).toEqual([
      { kind: "fielder", id: 14, position: "SS" },
      { kind: "pitcher", id: 20 },
      { kind: "runner", id: 1, base: 0 },
      { kind: "batter", id: 2 },
    ]);
    fireEvent.click(field);
    expect(onSkip).not.toHaveBeenCalled();
  });

  it("leaves no runner on the bases once the game is over", () => {
    const final = withPlays(before, [], { over: true, outs: 3, bases: [4, 5, null] });
    render(<FieldAnimation view={final} animation={null} onSkip={() => {}} />);
    const field = screen.getByTestId("field");
    expect(field.querySelectorAll(".marker.runner")).toHaveLength(0);
    expect(field.querySelectorAll(".bag.occupied")).toHaveLength(0);
  });
});
