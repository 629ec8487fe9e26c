// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { setApi } from "../../shared/api/client";
import type { SaveListEntry } from "../../shared/api/saveAnswers";
import { fakeBackend, refuse } from "../../shared/testing/fakeBackend";
import { MainMenu } from "./MainMenu";

const save = (id: string, name: string, last_played: number): SaveListEntry => ({
  id,
  name,
  year: 2028,
  phase: "recruiting",
  school: "Lake State",
  nickname: "Owls",
  conference: "Northern",
  universe: "Fictional D1",
  last_played,
});

let saves: SaveListEntry[];
let transport: ReturnType<typeof fakeBackend>;

beforeEach(() => {
  saves = [save("old", "Old Save", 100), save("new", "New Save", 200), save("mid", "Mid Save", 150)];
  transport = fakeBackend({
    list_saves: () => saves,
    delete_save: (args) => {
      saves = saves.filter((s) => s.id !== args.id);
      return null;
    },
    open_save: () => refuse("the save is damaged"),
    last_crash: () => null,
  });
});
afterEach(() => {
  cleanup();
  setApi(null);
});

const savesList = () => screen.getByRole("list", { name: "Saves" });
const pick = (name: string) => fireEvent.click(within(savesList()).getByText(name));

async function deleteThrough(name: string) {
  fireEvent.click(within(screen.getByRole("region", { name: "Save preview" })).getByRole("button", { name: "Delete save" }));
  const dialog = screen.getByRole("dialog", { name: "Delete save" });
  expect(within(dialog).getByRole("heading").textContent).toBe(`Delete \u201c${name}\u201d?`);
  fireEvent.click(within(dialog).getByRole("button", { name: "Delete save" }));
  await vi.waitFor(() => expect(screen.queryByRole("dialog")).toBeNull());
}

describe("the main menu", () => {
  it("without saves has no Continue and no Load, and New Game is primary", async () => {
    saves = [];
    render(<MainMenu onState={() => {}} />);
    const newGame = await screen.findByRole("button", { name: "New Game" });
    await vi.waitFor(() => expect(newGame.className).toContain("primary"));
    expect(screen.queryByRole("button", { name: "Continue" })).toBeNull();
    expect(screen.queryByRole("list", { name: "Saves" })).toBeNull();
  });

  it("shows a file that could not be read by its name and reason, never to continue or load", async () => {
    saves = [{ id: "broken", file: "broken.sqlite", error: "save file is damaged: missing game row" }, save("old", "Old Save", 100)];
    render(<MainMenu onState={() => {}} />);
    const unreadable = await screen.findByRole("list", { name: "Unreadable saves" });
    expect(within(unreadable).getByText("broken.sqlite")).toBeTruthy();
    expect(within(unreadable).getByText("save file is damaged: missing game row")).toBeTruthy();
    expect(within(unreadable).queryByRole("button")).toBeNull();
    expect(screen.getByText("Old Save", { selector: "section > p > strong" })).toBeTruthy();
    expect(
      within(savesList())
        .getAllByRole("button")
        .map((b) => b.querySelector("strong")?.textContent),
    ).toEqual(["Old Save"]);
  });

  it("with only unreadable files has no Continue and no Load", async () => {
    saves = [{ id: "broken", file: "broken.sqlite", error: "save file is damaged: missing game row" }];
    render(<MainMenu onState={() => {}} />);
    await screen.findByRole("list", { name: "Unreadable saves" });
    expect(screen.queryByRole("button", { name: "Continue" })).toBeNull();
    expect(screen.queryByRole("list", { name: "Saves" })).toBeNull();
  });

  it("continues the newest save and lists every save newest first", async () => {
    render(<MainMenu onState={() => {}} />);
    await screen.findByRole("button", { name: "Continue" });
    expect(screen.getByText("New Save", { selector: "section > p > strong" })).toBeTruthy();
    expect(
      within(savesList())
        .getAllByRole("button")
        .map((b) => b.querySelector("strong")?.textContent),
    ).toEqual(["New Save", "Mid Save", "Old Save"]);
    expect(screen.getByRole("button", { name: "New Game" }).className).not.toContain("primary");
  });

  it("deleting the selected save clears the preview, keeps the others and reloads the pennants", async () => {
    render(<MainMenu onState={() => {}} />);
    await screen.findByRole("list", { name: "Saves" });
    pick("Old Save");
    await deleteThrough("Old Save");
    expect(transport).toHaveBeenCalledWith("delete_save", { id: "old" });
    expect(within(savesList()).queryByText("Old Save")).toBeNull();
    expect(screen.queryByRole("region", { name: "Save preview" })).toBeNull();

    expect(within(savesList()).getAllByRole("button")).toHaveLength(2);
    pick("Mid Save");
    const preview = screen.getByRole("region", { name: "Save preview" });
    expect(within(preview).getByText("Lake State Owls")).toBeTruthy();
    expect(transport.mock.calls.filter(([cmd]) => cmd === "career_pennants")).toHaveLength(2);
  });

  it("shows a failed open in the backend's words and becomes usable again", async () => {
    const onState = vi.fn();
    render(<MainMenu onState={onState} />);
    fireEvent.click(await screen.findByRole("button", { name: "Continue" }));
    await screen.findByText("the save is damaged");
    expect(screen.getByRole("button", { name: "Continue" }).hasAttribute("disabled")).toBe(false);
    pick("Mid Save");
    expect(screen.queryByText("the save is damaged")).toBeNull();
    expect(onState).not.toHaveBeenCalled();
  });

  it("shows the last crash until dismissed, with its report to copy", async () => {
    const report = "crash report text";
    const writeText = vi.fn(async () => {});
    Object.defineProperty(navigator, "clipboard", { value: { writeText }, configurable: true });
    const dismissed = vi.fn(() => null);
    transport = fakeBackend({ list_saves: () => [], last_crash: () => ({ time: 1, report }), dismiss_crash: dismissed });
    render(<MainMenu onState={() => {}} />);
    await screen.findByText("The game closed unexpectedly last time.");
    fireEvent.click(screen.getByRole("button", { name: "Copy Report" }));
    await screen.findByRole("button", { name: "Copied" });
    expect(writeText).toHaveBeenCalledWith(report);
    fireEvent.click(screen.getByRole("button", { name: "Dismiss" }));
    expect(screen.queryByText("The game closed unexpectedly last time.")).toBeNull();
    await vi.waitFor(() => expect(dismissed).toHaveBeenCalled());
  });
});
