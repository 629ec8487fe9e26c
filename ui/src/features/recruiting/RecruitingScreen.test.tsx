// @vitest-environment jsdom
import { fireEvent, screen, waitFor, within } from "@testing-library/react";
import { describe, expect, it } from "vitest";
import type { PitchSessionView, RecruitDetail, RecruitingState, RecruitRow } from "../../shared/api/recruitingAnswers";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { gameState, homeProgram } from "../../shared/testing/shellFixtures";
import { renderShell, setUpShellTests } from "../shell/renderShell";
import { recruitRow } from "./recruitingTestKit";
import { PRIMER_SEEN_KEY } from "./primer";

setUpShellTests();

function staff(week: number, extra: Partial<RecruitingState> = {}): RecruitingState {
  return {
    week,
    wave: week === 5 ? 1 : 0,
    coaches: [
      { coach_id: 11, name: "Al Head", role: "head", recruiting: 60, used: 0, max: 4 },
      { coach_id: 12, name: "Bo Aide", role: "assistant", recruiting: 80, used: 0, max: 2 },
    ],
    scouts_used: 0,
    scouts_max: 3,
    coverage: 120,
    open_slots: 2,
    recommended_signings: [],
    signed: 0,
    on_board: 900,
    class: null,
    ...extra,
  };
}

function detail(row: RecruitRow): RecruitDetail {
  const parts = (total: number) => ({ prestige: 10, location: 5, playing_time: 5, fit: 5, facilities: 5, pitches: total - 30, total });
  return {
    recruit: row,
    bats: "R",
    throws: "R",
    ratings: row.scouted ? Array.from({ length: 8 }, () => ({ lo: 45, hi: 49 })) : null,
    top: [
      { program_id: 8, school: "Other U", rank: 1, parts: parts(70) },
      { program_id: 7, school: "Home U", rank: 2, parts: parts(60) },
    ],
    mine: null,
    pitches: [],
  };
}

const card = (lo: number, hi: number) => ({ cost: { min: lo, max: hi }, effect: { min: 3, max: 8 } });

interface World {
  week: number;
  rows: RecruitRow[];
  state: RecruitingState;
  calls: string[];
  // The board's answer to wait for instead of the rows (one that never comes).
  pending?: Promise<never>;
  // The weeks of the staff's state asked for, when kept.
  asked?: number[];
}

function show(world: World, follows = false) {
  const program = homeProgram();
  fakeBackend({
    list_programs: () => [program],
    roster: () => ({ program, players: [] }),
    standings: () => [],
    take_unlocks: () => [],
    recruits: () => world.pending ?? world.rows,
    recruiting_state: () => {
      world.asked?.push(world.state.week);
      return world.state;
    },
    end_recruiting_week: () => {
      world.calls.push("end week");
      world.state = staff(world.state.week + 1);
      world.pending = new Promise(() => {});
      return gameState({ phase: "recruiting", next_day: null, week: null, recruiting_week: world.state.week, signing_wave: 1 });
    },
    recruit: (args) => detail(world.rows.find((r) => r.id === args.id)!),
    favorite_recruit: (args) => {
      world.calls.push(`favorite ${args.recruitId} ${args.on}`);
      if (args.recruitId === 99) refuse("no such player");
      world.rows = world.rows.map((r) => (r.id === args.recruitId ? { ...r, favorite: Boolean(args.on) } : r));
      return null;
    },
    scout: (args) => {
      world.calls.push(`scout ${args.recruitId}`);
      world.rows = world.rows.map((r) => (r.id === args.recruitId ? { ...r, scouted: true, ovr: { lo: 52, hi: 56 }, potential: "B" } : r));
      world.state = { ...world.state, scouts_used: world.state.scouts_used + 1 };
      return null;
    },
    pitch_start: (args): PitchSessionView => {
      world.calls.push(`start ${args.recruitId} ${args.coachId}`);
      return {
        recruit_id: Number(args.recruitId),
        coach_id: Number(args.coachId),
        budget: 10,
        remaining: 10,
        gained: 0,
        status: "open",
        hand: [card(1, 3), card(4, 6), card(11, 12)],
        plays: [],
        result: null,
      };
    },
    pitch_play: (args): PitchSessionView => {
      world.calls.push(`play ${args.card}`);
      if (args.card === null)
        return {
          recruit_id: 1,
          coach_id: 12,
          budget: 10,
          remaining: 8,
          gained: 6,
          status: "banked",
          hand: null,
          plays: [{ card: card(1, 3), cost: 2, effect: 6 }],
          result: 6,
        };
      return {
        recruit_id: 1,
        coach_id: 12,
        budget: 10,
        remaining: 8,
        gained: 6,
        status: "open",
        hand: [card(1, 3), card(4, 6), card(9, 12)],
        plays: [{ card: card(1, 3), cost: 2, effect: 6 }],
        result: null,
      };
    },
    auto_recruit_week: () => {
      world.calls.push("auto");
      return {
        scouted: [{ recruit_id: 2, name: "Jay Recruit2", position: "SS", stars: 3 }],
        pitches: [{ recruit_id: 1, name: "Jay Recruit1", position: "SS", stars: 4, coach: "Al Head", gain: 9, before: 4, after: 2 }],
      };
    },
    finish_signing: () => {
      world.calls.push("finish");
      // The staff signs recruit 1 for the user; recruit 2, whom the user pitched, signs elsewhere.
      world.rows = world.rows.map((r) => (r.id === 1 ? { ...r, signed_with: "Home U" } : r.id === 2 ? { ...r, signed_with: "Other U" } : r));
      world.state = staff(6, { wave: 4, class: { rank: 12, points: 40 } });
      return gameState({ phase: "recruiting", next_day: null, week: null, recruiting_week: 6, signing_wave: 4, can_advance: true });
    },
    sign_recruits: (args) => {
      world.calls.push(`sign ${JSON.stringify(args.recruitIds)}`);
      return {
        game: gameState({ phase: "recruiting", recruiting_week: 5, signing_wave: 2 }),
        report: {
          first_wave: 2,
          last_wave: 4,
          signed: [],
          lost: [],
          moves: [],
          national: [],
          national_count: 40,
          class_before: { rank: 0, points: 0 },
          class_after: { rank: 0, points: 0 },
          done: false,
        },
      };
    },
  });
  renderShell(gameState({ phase: "recruiting", next_day: null, week: null, recruiting_week: world.week }), { follows });
}

describe("the recruiting board", () => {
  it("opens the primer once in week 1 and keeps it closed after", async () => {
    const world = { week: 1, rows: [recruitRow({ id: 1 })], state: staff(1), calls: [] };
    show(world);
    const primer = await screen.findByRole("dialog", { name: "How Signing Day works \u00b7 1/5" });
    expect(within(primer).getByText("His List")).toBeTruthy();
    for (let i = 0; i < 4; i++) fireEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Next" }));
    fireEvent.click(within(screen.getByRole("dialog")).getByRole("button", { name: "Start Recruiting" }));
    expect(screen.queryByRole("dialog")).toBeNull();
    expect(localStorage.getItem(PRIMER_SEEN_KEY)).toBe("1");
  });

  it("does not open the primer by itself after week 1", async () => {
    show({ week: 2, rows: [recruitRow({ id: 1 })], state: staff(2), calls: [] });
    await screen.findByRole("table", { name: "Recruits" });
    expect(screen.queryByRole("dialog")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "How signing works" }));
    expect(screen.getByRole("dialog", { name: "How Signing Day works \u00b7 1/5" })).toBeTruthy();
  });

  it("filters and lists, stars at once, scouts with a receipt and a reveal", async () => {
    localStorage.setItem(PRIMER_SEEN_KEY, "1");
    const world: World = {
      week: 2,
      rows: [
        recruitRow({ id: 1, stars: 4, rank: 3, position: "SP", ovr: { lo: 40, hi: 50 } }),
        recruitRow({ id: 2, stars: 5, rank: 9, need: 0.8, pitches: 1 }),
        recruitRow({ id: 3, stars: 2, signed_with: "Home U" }),
      ],
      state: staff(2),
      calls: [],
    };
    show(world);
    const table = await screen.findByRole("table", { name: "Recruits" });
    // Stars first: the five-star leads; the signed recruit is not on the All list.
    const names = () =>
      within(table)
        .getAllByRole("row")
        .slice(1)
        .map((r) => r.textContent ?? "");
    expect(names()[0]).toContain("Jay Recruit2");
    expect(names().length).toBe(2);
    expect(screen.getByText("2 recruits")).toBeTruthy();
    expect(within(screen.getByRole("group", { name: "Recruits" })).getByRole("button", { name: /Pitched/ }).textContent).toContain("1");

    fireEvent.click(within(table).getByText("Jay Recruit1").closest("tr")!);
    const panel = () => screen.getByRole("region", { name: "Recruit" });
    await within(panel()).findByText("Bats / Throws: R / R");
    const star = within(table).getAllByRole("button", { name: "Add to favorites" })[1]!;
    fireEvent.click(star);
    expect(within(table).getAllByRole("button", { name: "Remove from favorites" }).length).toBe(1);
    await waitFor(() => expect(world.calls).toContain("favorite 1 true"));

    fireEvent.click(within(panel()).getByRole("button", { name: "Scout (S)" }));
    await within(panel()).findByText("Scouted");
    expect(within(panel()).getByText("2 of 3 scoutings left")).toBeTruthy();
    await waitFor(() => expect(within(table).getByText(/52\u201356/)).toBeTruthy());
    expect(within(table).getByText("+9").className).toContain("up");
  });

  it("pitches card by card to a bank and leaves a receipt", async () => {
    localStorage.setItem(PRIMER_SEEN_KEY, "1");
    const world: World = { week: 2, rows: [recruitRow({ id: 1, stars: 4, rank: 2, interest: 60 })], state: staff(2), calls: [] };
    show(world);
    const panel = await screen.findByRole("region", { name: "Recruit" });
    // Coaches by recruiting rating: the assistant (80) is 1.
    const first = await within(panel).findByRole("button", { name: /^1\. Bo Aide/ });
    fireEvent.click(first);
    const dialog = await screen.findByRole("dialog", { name: "Pitch to Jay Recruit1" });
    expect(world.calls).toContain("start 1 12");
    expect(within(dialog).getByText("End Pitch")).toBeTruthy();
    expect(within(dialog).getByText("Busts")).toBeTruthy();
    fireEvent.click(within(dialog).getByText("Phone Call").closest("button")!);
    await within(dialog).findByText("Phone Call +6 for 2");
    expect(within(dialog).getByText(/Bank \+6/)).toBeTruthy();
    fireEvent.keyDown(window, { key: "b" });
    await within(dialog).findByText("Done");
    fireEvent.keyDown(window, { key: "Enter" });
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(within(screen.getByRole("region", { name: "Recruit" })).getByText("+6 interest")).toBeTruthy();
    expect(within(screen.getByRole("region", { name: "Recruit" })).getByText("1 pitch left with Bo Aide")).toBeTruthy();
  });

  it("lets the staff finish the week and shows the results", async () => {
    localStorage.setItem(PRIMER_SEEN_KEY, "1");
    const world: World = { week: 3, rows: [recruitRow({ id: 1 })], state: staff(3), calls: [] };
    show(world);
    fireEvent.click(await screen.findByRole("button", { name: "CPU Finish Week" }));
    const dialog = await screen.findByRole("dialog", { name: "Week results" });
    expect(within(dialog).getAllByText("+9").length).toBe(2);
    expect(within(dialog).getByText("Jay Recruit2 (SS \u2605\u2605\u2605)")).toBeTruthy();
    fireEvent.click(within(dialog).getByRole("button", { name: "Done" }));
    await waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
    expect(world.calls).toEqual(["auto"]);
  });

  it("disables CPU Finish Week once every pitch and scouting is used", async () => {
    localStorage.setItem(PRIMER_SEEN_KEY, "1");
    const used = staff(4, { scouts_used: 3 });
    const world: World = { week: 4, rows: [recruitRow({ id: 1 })], state: { ...used, coaches: used.coaches.map((c) => ({ ...c, used: c.max })) }, calls: [] };
    show(world);
    await screen.findByRole("table", { name: "Recruits" });
    expect((screen.getByRole("button", { name: "CPU Finish Week" }) as HTMLButtonElement).disabled).toBe(true);
  });

  it("week 6 opens on the Signed list with no Scout or Pitch buttons", async () => {
    const world: World = {
      week: 6,
      rows: [recruitRow({ id: 1, signed_with: "Home U" }), recruitRow({ id: 2 })],
      state: staff(6, { signed: 1, open_slots: 0, class: { rank: 4, points: 90 } }),
      calls: [],
    };
    show(world);
    const table = await screen.findByRole("table", { name: "Recruits" });
    expect(
      within(screen.getByRole("group", { name: "Recruits" }))
        .getByRole("button", { name: /Signed/ })
        .getAttribute("aria-pressed"),
    ).toBe("true");
    expect(within(table).getAllByRole("row").length).toBe(2);
    const panel = await screen.findByRole("region", { name: "Recruit" });
    await within(panel).findByText("Bats / Throws: R / R");
    expect(within(panel).queryByRole("button", { name: "Scout (S)" })).toBeNull();
    expect(within(panel).queryByText("Pitch with")).toBeNull();
  });
});

describe("signing day", () => {
  const line = (place: number) => ({ place, out: 0, ahead: [], next: null });
  it("blocks more picks than open spots, then signs and shows the report", async () => {
    localStorage.setItem(PRIMER_SEEN_KEY, "1");
    const world: World = {
      week: 5,
      rows: [1, 2, 3].map((id) => recruitRow({ id, leading: true, line: line(1), stars: 5 - id })),
      state: staff(5, { recommended_signings: [1, 2, 3], open_slots: 2 }),
      calls: [],
    };
    show(world);
    const wave = await screen.findByRole("region", { name: "Signing wave" });
    expect(within(wave).getByText("3 recruits pick you first")).toBeTruthy();
    expect(within(wave).getByText("2 spots open").className).toContain("error");
    expect((within(wave).getByRole("button", { name: "Sign 3" }) as HTMLButtonElement).disabled).toBe(true);
    fireEvent.click(within(wave).getByRole("switch", { name: "Sign Jay Recruit3" }));
    fireEvent.click(within(wave).getByRole("button", { name: "Sign 2 \u00b7 Pass 1" }));
    const dialog = await screen.findByRole("dialog", { name: "Signing results" });
    expect(world.calls).toContain("sign [1,2]");
    expect(within(dialog).getByText("Waves 2\u20134 \u00b7 40 signed nationally")).toBeTruthy();
    expect(within(dialog).getByText("No Signings")).toBeTruthy();
  });

  it("shows whom the staff signed after Auto-Sign Rest, in the results dialog of a signing by hand", async () => {
    localStorage.setItem(PRIMER_SEEN_KEY, "1");
    const world: World = {
      week: 5,
      rows: [recruitRow({ id: 1, leading: true, line: line(1), stars: 4 }), recruitRow({ id: 2, pitches: 2, line: line(2) }), recruitRow({ id: 3 })],
      state: staff(5, { class: { rank: 30, points: 0 } }),
      calls: [],
    };
    show(world, true);
    await screen.findByRole("region", { name: "Signing wave" });
    fireEvent.click(screen.getByRole("button", { name: "Auto-Sign Rest" }));
    fireEvent.click(screen.getByRole("button", { name: "Staff Signs the Rest" }));
    const dialog = await screen.findByRole("dialog", { name: "Signing results" });
    expect(world.calls).toEqual(["finish"]);
    // A click shows everything at once.
    fireEvent.click(dialog.querySelector(".signing-body")!);
    expect(within(dialog).getByText("Waves 2\u20134 \u00b7 2 signed nationally")).toBeTruthy();
    expect(within(dialog).getByText("Signing Complete")).toBeTruthy();
    expect([...dialog.querySelectorAll(".signed-card strong")].map((n) => n.textContent)).toEqual(["Jay Recruit1"]);
    expect(within(within(dialog).getByRole("region", { name: "Signed elsewhere" })).getByText(/Jay Recruit2/)).toBeTruthy();
    expect(within(dialog).getByText("Board cleared. Walk-ons fill open spots.")).toBeTruthy();
    fireEvent.click(within(dialog).getByRole("button", { name: "Done" }));
    await waitFor(() => expect(screen.queryByRole("dialog", { name: "Signing results" })).toBeNull());
    expect(screen.getByRole("button", { name: "Continue to Class Rankings" })).toBeTruthy();
  });

  it("opens on the new week's board, never the last week's kept rows under the signing wave", async () => {
    localStorage.setItem(PRIMER_SEEN_KEY, "1");
    const world: World = { week: 4, rows: [recruitRow({ id: 1, stars: 5 })], state: staff(4), calls: [], asked: [] };
    show(world, true);
    await screen.findByRole("table", { name: "Recruits" });
    fireEvent.click(screen.getByRole("button", { name: "End Week 4" }));
    await waitFor(() => expect(world.asked).toContain(5));
    await new Promise((resolve) => setTimeout(resolve, 50));
    expect(screen.queryByRole("region", { name: "Signing wave" })).toBeNull();
    expect(screen.getByRole("status", { name: "Loading" })).toBeTruthy();
  });
});
