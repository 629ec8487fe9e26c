// @vitest-environment jsdom
import { fireEvent, screen, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { ClassRankingRow, RecruitRow } from "../../shared/api/recruitingAnswers";
import { fakeBackend } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { classRow, recruitRow } from "./recruitingTestKit";

setUpShellTests();

// The board answers with the recruits given, or never when they are "pending".
function show(classes: ClassRankingRow[], recruits: RecruitRow[] | "pending") {
  const program = homeProgram();
  fakeBackend({
    list_programs: () => [program, homeProgram({ id: 8, school: "Other U" })],
    roster: () => ({ program, players: [] }),
    standings: () => [],
    take_unlocks: () => [],
    class_rankings: () => classes,
    recruits: () => (recruits === "pending" ? new Promise(() => {}) : recruits),
  });
  renderShell(gameState({ phase: "class_rankings", next_day: null, week: null, can_advance: true, recruiting_week: 6 }));
}

describe("the class rankings screen", () => {
  it("says no signees yet until a class has one", async () => {
    show([classRow({ program_id: 7 }), classRow({ program_id: 8, school: "Other U", rank: 2 })], []);
    expect(await screen.findByText("No signees yet")).toBeTruthy();
  });

  it("shows the user's class, every class, and a class without signees as None in the panel", async () => {
    const classes = [
      classRow({
        program_id: 8,
        school: "Other U",
        conference: "SEA",
        rank: 1,
        points: 300,
        signees: 3,
        five: 1,
        four: 2,
        avg_stars: 4.33,
        best: "Top Guy",
        best_id: 50,
      }),
      classRow({
        program_id: 7,
        school: "Home U",
        conference: "MWC",
        rank: 2,
        points: 174,
        signees: 2,
        four: 1,
        two: 1,
        avg_stars: 3,
        best: "Jay Recruit2",
        best_id: 2,
      }),
      classRow({ program_id: 9, school: "Empty U", conference: "MWC", rank: 3 }),
    ];
    const recruits = [
      recruitRow({ id: 1, national_rank: 90, stars: 2, signed_with: "Home U" }),
      recruitRow({ id: 2, national_rank: 12, stars: 4, signed_with: "Home U" }),
      recruitRow({ id: 50, national_rank: 1, stars: 5, signed_with: "Other U" }),
    ];
    show(classes, recruits);
    const hero = await screen.findByRole("region", { name: "Your class" });
    expect(within(hero).getByText("2nd")).toBeTruthy();
    expect(within(hero).getByText("2 signees \u00b7 174 pts \u00b7 3.0\u2605 avg")).toBeTruthy();
    // No five-star signee: no 5★ count.
    expect(within(hero).queryByText(/^5\u2605/)).toBeNull();
    expect(within(hero).getByText("4\u2605 1")).toBeTruthy();
    expect(within(hero).getByText("1 of 2")).toBeTruthy();
    expect(screen.getByText("#12 nationally \u00b7 #2 SS")).toBeTruthy();
    const table = screen.getByRole("table", { name: "Every class" });
    const empty = within(table).getByText("Empty U").closest("tr")!;
    expect(within(empty).getByText("\u2014")).toBeTruthy();
    const panel = () => screen.getByRole("region", { name: "Class" });
    expect(within(panel()).getByText("Home U")).toBeTruthy();
    fireEvent.click(empty);
    expect(within(panel()).getByText("None")).toBeTruthy();
  });

  it("counts no signees and says no None while the board that names them is loading", async () => {
    const classes = [classRow({ program_id: 7, school: "Home U", rank: 1, points: 174, signees: 2, four: 2, avg_stars: 4, best: "Jay", best_id: 2 })];
    show(classes, "pending");
    await screen.findByRole("region", { name: "Your class" });
    expect(screen.getByRole("heading", { name: "Your signees" }).textContent).toBe("Your signees ");
    const panel = screen.getByRole("region", { name: "Class" });
    expect(within(panel).queryByText("None")).toBeNull();
    expect(within(panel).getByRole("status", { name: "Loading" })).toBeTruthy();
  });
});
