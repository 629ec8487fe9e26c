// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it } from "vitest";
import { setApi } from "../../shared/api/client";
import type { Universe, UniverseRow } from "../../shared/api/leagueAnswers";
import { ToastArea } from "../../shared/widgets/Toasts";
import { DEFAULT_NAMING } from "../../shared/season/naming";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { LeagueSetup } from "./LeagueSetup";

// A universe of `n` programs in conferences of four or more.
function universe(name: string, sizes: number[]): Universe {
  const conferences = sizes.map((_, i) => ({ abbrev: `C${i}`, name: `Conference ${i}` }));
  const programs = sizes.flatMap((size, c) =>
    Array.from({ length: size }, (_, k) => ({
      school: `${name} ${c}-${k}`,
      nickname: "Owls",
      city: "Town",
      state: "KS",
      lat: 38,
      lon: -97,
      prestige: 90 - k,
      primary: "#112233",
      secondary: "#ffffff",
      conference: `C${c}`,
    })),
  );
  return { name, naming: DEFAULT_NAMING, conferences, programs };
}

const row = (id: string, name: string, programs: number, error: string | null = null): UniverseRow => ({
  id,
  name,
  builtin: id === "builtin",
  programs,
  conferences: 2,
  error,
});
let rows: UniverseRow[];
let transport: ReturnType<typeof fakeBackend>;

beforeEach(() => {
  rows = [row("builtin", "Fictional Test", 72), row("twenty", "Twenty", 20), row("broken", "Broken", 0, 'programs.csv line 3: latitude "x" isn\'t a number')];
  const details: Record<string, Universe> = { builtin: universe("Fictional Test", [36, 36]), twenty: universe("Twenty", [12, 4, 4]) };
  transport = fakeBackend({
    list_universes: () => rows,
    universe_detail: (args) => details[args.id] ?? refuse(`no universe ${args.id}`),
    delete_universe: (args) => {
      rows = rows.filter((r) => r.id !== args.id);
      return null;
    },
    create_save: () => refuse("a save named Taken already exists"),
    save_universe: (args) => {
      const u = args.universe;
      if (u.name === "Twenty") refuse("a universe named Twenty is already in the library");
      details.mine = u;
      rows = [...rows, row("mine", u.name, u.programs.length)];
      return rows[rows.length - 1]!;
    },
  });
});
afterEach(() => {
  cleanup();
  setApi(null);
});

function summary(label: string) {
  return screen.getByText(label, { selector: "dt" }).nextElementSibling?.textContent;
}

async function choose(name: string) {
  fireEvent.click(await screen.findByText(name, { selector: "strong" }));
}

function setup() {
  render(
    <ToastArea>
      <LeagueSetup onState={() => {}} onMainMenu={() => {}} />
    </ToastArea>,
  );
}

describe("League Setup", () => {
  it("lowers the field to fit a universe of 20 programs and offers only the sizes that fit", async () => {
    setup();
    await screen.findByText("Fictional Test", { selector: "dd" });
    expect(summary("Field")).toBe("64");
    await choose("Twenty");
    await screen.findByText("Twenty", { selector: "dd" });
    expect(summary("Field")).toBe("16");
    fireEvent.click(screen.getByRole("button", { name: "Rules" }));
    const field = screen.getByRole("group", { name: "Field" });
    expect(
      within(field)
        .getAllByRole("button")
        .map((b) => b.textContent),
    ).toEqual(["16", "8"]);
  });

  it("falls back to the built-in universe when the chosen one is deleted", async () => {
    setup();
    await choose("Twenty");
    await screen.findByText("Twenty", { selector: "dd" });
    fireEvent.click(screen.getByRole("button", { name: "Delete" }));
    fireEvent.click(screen.getByRole("button", { name: "Delete Twenty" }));
    await screen.findByText("Universe deleted");
    await screen.findByText("Fictional Test", { selector: "dd" });
    expect(screen.queryByText("Twenty", { selector: "strong" })).toBeNull();
  });

  it("counts the universes in words that fit the number", async () => {
    rows = [rows[0]!];
    setup();
    expect(await screen.findByText("1 universe")).toBeTruthy();
  });

  it("shows a universe's unreadable files instead of its summary and cannot start it", async () => {
    setup();
    await screen.findByText("Fictional Test", { selector: "dd" });
    await choose("Broken");
    fireEvent.change(screen.getByLabelText("Save name"), { target: { value: "Spring" } });
    expect(screen.getAllByText('programs.csv line 3: latitude "x" isn\'t a number').length).toBeGreaterThan(0);
    expect(screen.getByRole("button", { name: "Start Game" }).hasAttribute("disabled")).toBe(true);
    expect(transport.mock.calls.filter(([cmd]) => cmd === "universe_detail").map(([, a]) => a)).toEqual([{ id: "builtin" }]);
  });

  it("blocks Start Game while a conference has three programs, and shows create_save's refusal under it", async () => {
    setup();
    await choose("Twenty");
    await screen.findByText("Twenty", { selector: "dd" });
    fireEvent.change(screen.getByLabelText("Save name"), { target: { value: "  Taken " } });
    fireEvent.click(screen.getByRole("button", { name: "Conferences" }));
    fireEvent.click(screen.getByText("C1", { selector: "strong" }));
    fireEvent.click(screen.getByRole("button", { name: "Move Twenty 1-0" }));
    fireEvent.click(screen.getByRole("option", { name: /^C0/ }));
    await screen.findByText("C1 has 3; the minimum is 4");
    expect(screen.getByRole("button", { name: "Start Game" }).hasAttribute("disabled")).toBe(true);
    expect(summary("Universe")).toBe("Twenty · realigned");

    fireEvent.click(screen.getByRole("button", { name: "Reset" }));
    expect(screen.queryByText("C1 has 3; the minimum is 4")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Start Game" }));
    await screen.findByText("a save named Taken already exists");
    const [, args] = transport.mock.calls.find(([cmd]) => cmd === "create_save")!;
    expect(args.name).toBe("Taken");
    expect(args.rules).toMatchObject({ field: 16, conference_tournaments: "standard", coach_firing: true });
    expect((args.universe as Universe).programs).toHaveLength(20);
    expect(screen.getByRole("button", { name: "Start Game" }).hasAttribute("disabled")).toBe(false);
  });

  it("saves a realigned copy as a new universe and chooses it; a refusal stays in the dialog", async () => {
    setup();
    await choose("Twenty");
    await screen.findByText("Twenty", { selector: "dd" });
    fireEvent.click(screen.getByRole("button", { name: "Conferences" }));
    expect(screen.queryByRole("button", { name: "Save as Universe" })).toBeNull();
    fireEvent.change(screen.getByLabelText("Name"), { target: { value: " Central " } });
    fireEvent.click(screen.getByRole("button", { name: "Save as Universe" }));
    const dialog = screen.getByRole("dialog", { name: "Save as Universe" });
    const name = within(dialog).getByLabelText("Name");
    expect((name as HTMLInputElement).value).toBe("Twenty Realigned");
    fireEvent.change(name, { target: { value: "Twenty" } });
    fireEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await within(dialog).findByText("a universe named Twenty is already in the library");

    fireEvent.change(name, { target: { value: "  My League " } });
    fireEvent.click(within(dialog).getByRole("button", { name: "Save" }));
    await screen.findByText("Universe saved");
    await screen.findByText("My League", { selector: "dd" });
    const [, args] = transport.mock.calls.filter(([cmd]) => cmd === "save_universe").pop()!;
    expect((args.universe as Universe).conferences[0]).toEqual({ abbrev: "C0", name: "Central" });
  });
});
