// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { beforeEach, describe, expect, it } from "vitest";
import type { BudgetView, FacilityView, StaffMember } from "../../shared/api/budgetAnswers";
import { fakeBackend } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { testBooks } from "./budgetTestKit";

const books = testBooks();

const field: FacilityView = {
  kind: "field",
  label: "Field and Lighting",
  level: 1,
  opened_year: 2020,
  condition: "good",
  effective: 1,
  capacity: null,
  upkeep: 7500,
  effect: { growth: null, appeal: null, ticket: 1.25 },
  earned: 70_000,
  payback: null,
  building: null,
  renovating: false,
  next: {
    level: 2,
    cost: 600_000,
    ready_year: 2028,
    upkeep: 25_500,
    capacity: null,
    effect: { growth: null, appeal: null, ticket: 2.5 },
    new_fans: null,
    gain: 50_000,
    payback_seasons: 12,
  },
  renovation: null,
};
const stadium: FacilityView = {
  ...field,
  kind: "stadium",
  label: "Stadium",
  level: 5,
  capacity: 11_500,
  effect: { growth: null, appeal: null, ticket: null },
  next: null,
};

const coach = (id: number, role: "head" | "assistant", name: string): StaffMember => ({
  id,
  name,
  role,
  recruiting: 50,
  scouting: 50,
  development: 50,
  salary: 100_000,
  pitches: 4,
  scouts: 2,
  picks: 3,
  dev_change: role === "head" ? 0 : -3,
});

let view: BudgetView;
let calls: { cmd: string; args: Record<string, unknown> }[];

setUpShellTests();
beforeEach(() => {
  calls = [];
  view = {
    reserves: 700_000,
    current: books,
    previous: null,
    history: [{ ...books, reserves: 700_000 }],
    grant: 150_000,
    development_input: 58,
    bonus_pitches: 1,
    bonus_scouts: 0,
    facilities: [stadium, field],
    boosters: [],
    departed: [],
    staff: [coach(1, "head", "Hal Hoyt"), coach(4, "assistant", "Kim Kent")],
    staff_development: 40,
  };
  const answer = (cmd: string) => (args: Record<string, unknown>) => {
    calls.push({ cmd, args });
    return view;
  };
  fakeBackend({
    list_programs: () => [homeProgram()],
    roster: () => ({ program: homeProgram(), players: [] }),
    standings: () => [],
    schedule: () => [],
    take_unlocks: () => [],
    budget: () => view,
    allocation_forecast: () => ({ development_input: 60, bonus_pitches: 1, bonus_scouts: 0 }),
    coach_market: () => [coach(20, "assistant", "Free Agent")],
    set_allocation: (args) => {
      view = { ...view, current: { ...books, development: Number(args.development), recruiting: Number(args.recruiting) } };
      return answer("set_allocation")(args);
    },
    start_project: answer("start_project"),
    hire_coach: answer("hire_coach"),
    fire_coach: answer("fire_coach"),
  });
});

const slider = (name: string) => screen.getByRole("slider", { name }) as HTMLInputElement;
const button = (name: string) => screen.getByRole("button", { name }) as HTMLButtonElement;

describe("the Budget screen", () => {
  it("keeps nothing unsaved after a slider moves and comes back, and sets the budget", async () => {
    renderShell(gameState({ phase: "program_investment" }));
    fireEvent.click(screen.getAllByRole("button", { name: "Budget" })[0]!);
    await screen.findByRole("slider", { name: "Player development" });
    expect(button("Set Budget").disabled).toBe(true);
    // The first books have no year before them.
    expect(screen.queryByText(/^Last year/)).toBeNull();

    fireEvent.change(slider("Player development"), { target: { value: "225000" } });
    expect(screen.getByText("Unsaved")).toBeTruthy();
    expect(button("Set Budget").disabled).toBe(false);
    fireEvent.change(slider("Player development"), { target: { value: "200000" } });
    expect(screen.queryByText("Unsaved")).toBeNull();
    expect(screen.queryByRole("button", { name: "Reset" })).toBeNull();

    // Past the reserves: refused before it is sent.
    fireEvent.change(slider("Player development"), { target: { value: "1000000" } });
    expect(button("Set Budget").disabled).toBe(true);
    expect(button("Set Budget").title).toBe("Short $100K");

    fireEvent.change(slider("Player development"), { target: { value: "500000" } });
    fireEvent.click(button("Set Budget"));
    expect(await screen.findByText("Budget set")).toBeTruthy();
    expect(calls).toEqual([{ cmd: "set_allocation", args: { development: 500_000, recruiting: 100_000 } }]);
    await waitFor(() => expect(screen.queryByText("Unsaved")).toBeNull());
  });

  it("builds after its confirmation, shows the top level, and hires and releases", async () => {
    renderShell(gameState({ phase: "program_investment" }));
    fireEvent.click(screen.getAllByRole("button", { name: "Budget" })[0]!);
    const card = await screen.findByRole("article", { name: "Field and Lighting" });
    expect(within(screen.getByRole("article", { name: "Stadium" })).getByText("Top level")).toBeTruthy();
    expect(within(screen.getByRole("article", { name: "Stadium" })).queryByRole("button", { name: "Build" })).toBeNull();
    fireEvent.click(within(card).getByRole("button", { name: "Build" }));
    fireEvent.click(within(card).getByRole("button", { name: "Build for $600K" }));
    expect(await screen.findByText("Field and Lighting: level 2 under way")).toBeTruthy();

    fireEvent.click(screen.getByRole("button", { name: "Release" }));
    fireEvent.click(screen.getByRole("button", { name: "Release Kim Kent" }));
    expect(await screen.findByText("Released Kim Kent")).toBeTruthy();

    fireEvent.click(within(screen.getByRole("group", { name: "Staff view" })).getByRole("button", { name: "Market" }));
    fireEvent.click(await screen.findByRole("button", { name: "Hire" }));
    expect(await screen.findByText("Hired Free Agent")).toBeTruthy();
    expect(calls.map((c) => [c.cmd, c.args])).toEqual([
      ["start_project", { facility: "field" }],
      ["fire_coach", { coachId: 4 }],
      ["hire_coach", { coachId: 20 }],
    ]);
  });

  it("shows last year's allocations beside the sliders, which start the new books at $0", async () => {
    view = { ...view, current: { ...books, development: 0, recruiting: 0 }, previous: testBooks({ year: 2026, development: 500_000, recruiting: 275_000 }) };
    renderShell(gameState({ phase: "program_investment" }));
    fireEvent.click(screen.getAllByRole("button", { name: "Budget" })[0]!);
    await screen.findByRole("slider", { name: "Player development" });
    expect(slider("Player development").value).toBe("0");
    const beside = (name: string) => slider(name).closest(".slider")!.textContent;
    expect(beside("Player development")).toContain("Last year $500K");
    expect(beside("Recruiting")).toContain("Last year $275K");
  });

  it("shows Finances read-only in other phases", async () => {
    renderShell(gameState());
    fireEvent.click(screen.getAllByRole("button", { name: "Finances" })[0]!);
    await screen.findByRole("slider", { name: "Player development" });
    expect(slider("Player development").disabled).toBe(true);
    expect(slider("Recruiting").disabled).toBe(true);
    for (const name of ["Set Budget", "Build", "Release", "Hire"]) expect(screen.queryByRole("button", { name })).toBeNull();
  });
});
