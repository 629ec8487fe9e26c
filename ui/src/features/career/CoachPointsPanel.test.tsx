// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setApi } from "../../shared/api/client";
import type { CoachRecord } from "../../shared/api/careerAnswers";
import { fakeBackend, refuse, type Answers } from "../../shared/testing/fakeBackend";
import { CoachPointsPanel } from "./CoachPointsPanel";

afterEach(() => {
  cleanup();
  setApi(null);
});

function backend(spend: NonNullable<Answers["spend_coach_points"]>) {
  return fakeBackend({
    coach_effects: (args) => {
      const r = args.recruiting as number;
      return { pitches: Math.floor(r / 25) + 2, budget: Math.floor(r / 5) + 20, scouts: 1, picks: 1, next: [25 * (Math.floor(r / 25) + 1), 34, 25] };
    },
    spend_coach_points: spend,
  });
}

const coach: CoachRecord = { recruiting: 49, scouting: 40, development: 98, points: 3 };

describe("the coach points panel", () => {
  it("places pending points, shows what they give and hands over the answer", async () => {
    const transport = backend(() => ({ ...coach, recruiting: 51, points: 1 }));
    const onSpent = vi.fn();
    render(<CoachPointsPanel coach={coach} onSpent={onSpent} />);
    await screen.findByText("3 pitches a week");
    fireEvent.click(screen.getByRole("button", { name: "More Recruiting" }));
    fireEvent.click(screen.getByRole("button", { name: "More Recruiting" }));
    await screen.findByText("4 pitches a week");
    expect(screen.getByText("4 pitches a week").className).toBe("good");
    expect(screen.getByText("1 point to place")).toBeTruthy();
    // Development at 98 takes one point and no more.
    fireEvent.click(screen.getByRole("button", { name: "More Development" }));
    expect(screen.getByRole("button", { name: "More Development" }).hasAttribute("disabled")).toBe(true);
    fireEvent.click(screen.getByRole("button", { name: "Less Development" }));
    fireEvent.click(screen.getByRole("button", { name: "Place 2 Points" }));
    await vi.waitFor(() => expect(onSpent).toHaveBeenCalledWith({ ...coach, recruiting: 51, points: 1 }));
    expect(transport).toHaveBeenCalledWith("spend_coach_points", { recruiting: 2, scouting: 0, development: 0 });
  });

  it("shows a refused spend under the panel and keeps the pending points", async () => {
    backend(() => refuse("not that many points"));
    render(<CoachPointsPanel coach={coach} onSpent={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "More Scouting" }));
    fireEvent.click(screen.getByRole("button", { name: "Place 1 Point" }));
    await screen.findByText("not that many points");
    expect(screen.getByRole("button", { name: "Place 1 Point" })).toBeTruthy();
  });

  it("starts over when the coach's points change", async () => {
    backend(() => coach);
    const { rerender } = render(<CoachPointsPanel coach={coach} onSpent={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "More Scouting" }));
    expect(screen.getByText("2 points to place")).toBeTruthy();
    rerender(<CoachPointsPanel coach={{ ...coach, points: 5 }} onSpent={() => {}} />);
    expect(screen.getByText("5 points to place")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Place 0 Points" }).hasAttribute("disabled")).toBe(true);
  });
});
