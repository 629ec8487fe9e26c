// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen, within } from "@testing-library/react";
import { useState } from "react";
import { afterEach, describe, expect, it } from "vitest";
import type { WorkingConference, WorkingProgram } from "./working";
import { ConferenceEditor } from "./ConferenceEditor";

afterEach(cleanup);

const program = (school: string, conference: string, prestige: number): WorkingProgram => ({
  key: school,
  school,
  nickname: "Owls",
  prestige,
  primary: "#112233",
  secondary: "#ffffff",
  conference,
});

function Host({ readOnly = false }: { readOnly?: boolean }) {
  const [conferences, setConferences] = useState<WorkingConference[]>([
    { key: "AAA", abbrev: "AAA", name: "Alpha" },
    { key: "ZZZ", abbrev: "ZZZ", name: "Empty" },
  ]);
  const [programs, setPrograms] = useState([program("Low", "AAA", 40), program("High", "AAA", 90), program("Mid", "AAA", 60)]);
  return (
    <ConferenceEditor
      conferences={conferences}
      programs={programs}
      readOnly={readOnly}
      onEdit={() => {}}
      canRemove={() => true}
      onChange={(c, p) => {
        setConferences(c);
        setPrograms(p);
      }}
    />
  );
}

describe("the conference editor", () => {
  it("lists conferences with members first, adds numbered new ones and removes an empty one", () => {
    render(<Host />);
    const nav = screen.getByRole("navigation", { name: "Conferences" });
    expect(within(nav).getByText("No members")).toBeTruthy();
    // The first listed conference is selected, its programs by prestige, a count under four marked bad.
    expect(
      screen
        .getAllByRole("row")
        .slice(1)
        .map((r) => r.querySelector("strong")?.textContent),
    ).toEqual(["High", "Mid", "Low"]);
    expect(within(nav).getByText("3").className).toContain("bad");

    fireEvent.click(screen.getByRole("button", { name: "New Conference" }));
    fireEvent.click(screen.getByRole("button", { name: "New Conference" }));
    expect((screen.getByLabelText("Abbreviation") as HTMLInputElement).value).toBe("NEW2");
    expect(screen.getByText("No programs")).toBeTruthy();
    fireEvent.click(screen.getByRole("button", { name: "Remove" }));
    expect(within(nav).queryByText("NEW2")).toBeNull();
    expect(within(nav).getByText("NEW")).toBeTruthy();
  });

  it("read-only shows the programs without moves, additions, removals or edits", () => {
    render(<Host readOnly />);
    expect((screen.getByLabelText("Abbreviation") as HTMLInputElement).disabled).toBe(true);
    for (const name of ["New Conference", "Edit High", "Move High", "Add program"]) {
      expect(screen.queryByRole("button", { name })).toBeNull();
    }
    expect(screen.getAllByRole("row")).toHaveLength(4);
  });
});
