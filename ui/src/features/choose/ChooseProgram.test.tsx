// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { setApi } from "../../shared/api/client";
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { ChooseProgram } from "./ChooseProgram";
import { gameState } from "../../shared/testing/shellFixtures";

afterEach(() => {
  cleanup();
  setApi(null);
  document.documentElement.removeAttribute("style");
});

const state = gameState({ name: "Spring Save", phase: "preseason", user_program_id: null, next_day: 0, week: null });
const program = (id: number, school: string, prestige: number, primary: string): ProgramListEntry => ({
  id,
  school,
  nickname: "Owls",
  conference: "MWC",
  city: "Ames",
  state: "IA",
  prestige,
  team_ovr: 55,
  colors: { primary, secondary: "#ffffff" },
});
const PROGRAMS = [program(1, "Low U", 40, "#112233"), program(2, "Top State", 88, "#7a1020"), program(3, "Mid Tech", 70, "#003366")];

function preview(reserves: number) {
  return { reserves, boosters: 3, booster_capacity: 250_000, facilities: [{ label: "Stadium", level: 3 }], best: [], assistants: [] };
}

describe("Choose a Program", () => {
  it("starts on the most prestigious program in its colours and drops a late preview of an earlier pick", async () => {
    let releaseFirst: (value: ReturnType<typeof preview>) => void = () => {};
    fakeBackend({
      list_programs: () => PROGRAMS,
      program_preview: (args) => (args.programId === 2 ? new Promise((resolve) => (releaseFirst = resolve)) : preview(2_000_000)),
    });
    render(<ChooseProgram state={state} onState={() => {}} onMainMenu={() => {}} />);
    await screen.findByRole("button", { name: "Take Over Top State" });
    // The colours are laid on in an effect, after the render that shows the button.
    await waitFor(() => expect(document.documentElement.style.getPropertyValue("--team")).toBe("#7a1020"));
    fireEvent.click(screen.getByText("Mid Tech"));
    await screen.findByText("$2.00M");
    releaseFirst(preview(9_000_000));
    await new Promise((r) => setTimeout(r, 20));
    expect(screen.queryByText("$9.00M")).toBeNull();
    expect(screen.getByText("3 · up to $250K a year")).toBeTruthy();
    await waitFor(() => expect(document.documentElement.style.getPropertyValue("--team")).toBe("#003366"));
  });

  it("takes over only with both names and exactly 100 points, and keeps the input after a refusal", async () => {
    const transport = fakeBackend({
      list_programs: () => PROGRAMS,
      program_preview: () => preview(1),
      choose_program: () => refuse("split all 100 points, 50 at most on any one rating"),
    });
    const onState = vi.fn();
    render(<ChooseProgram state={state} onState={onState} onMainMenu={() => {}} />);
    const button = await screen.findByRole("button", { name: "Take Over Top State" });
    // A disabled button says why, on it and under it.
    expect(button.title).toBe("Name your coach: first and last name");
    expect(screen.getByText("Name your coach: first and last name")).toBeTruthy();
    fireEvent.change(screen.getByLabelText("First name"), { target: { value: " Dana " } });
    fireEvent.change(screen.getByLabelText("Last name"), { target: { value: "Reyes" } });
    expect(button.hasAttribute("disabled")).toBe(false);
    expect(button.title).toBe("");
    fireEvent.change(screen.getByRole("slider", { name: "Recruiting" }), { target: { value: "50" } });
    expect(screen.getByText("16").parentElement?.textContent).toBe("16 over");
    expect(button.hasAttribute("disabled")).toBe(true);
    expect(button.title).toBe("Give back 16 points");
    expect(screen.getByText("Give back 16 points").className).toBe("bad");
    fireEvent.change(screen.getByRole("slider", { name: "Scouting" }), { target: { value: "49" } });
    fireEvent.change(screen.getByRole("slider", { name: "Development" }), { target: { value: "1" } });
    fireEvent.click(button);
    await screen.findByText("split all 100 points, 50 at most on any one rating");
    expect(transport).toHaveBeenCalledWith("choose_program", {
      programId: 2,
      firstName: "Dana",
      lastName: "Reyes",
      recruiting: 50,
      scouting: 49,
      development: 1,
    });
    expect((screen.getByLabelText("First name") as HTMLInputElement).value).toBe(" Dana ");
    expect(button.hasAttribute("disabled")).toBe(false);
    expect(onState).not.toHaveBeenCalled();
  });
});
