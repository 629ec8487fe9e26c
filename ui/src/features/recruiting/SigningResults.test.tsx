// @vitest-environment jsdom
import { cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { SigningEntry, SigningReport } from "../../shared/api/recruitingAnswers";
import { SigningResults } from "./SigningResults";
import { recruitRow } from "./recruitingTestKit";

afterEach(() => {
  cleanup();
  document.documentElement.removeAttribute("data-motion");
});

const entry = (id: number, school: string, passed = false): SigningEntry => ({
  recruit_id: id,
  name: `R ${id}`,
  position: "SS",
  stars: 3,
  national_rank: id,
  school,
  colors: { primary: "#123456", secondary: "#ffffff" },
  wave: 2,
  passed,
});

const report: SigningReport = {
  first_wave: 2,
  last_wave: 2,
  signed: [entry(1, "Home U")],
  lost: [entry(2, "Other U", true)],
  moves: [],
  national: [entry(1, "Home U"), entry(2, "Other U")],
  national_count: 12,
  class_before: { rank: 9, points: 80 },
  class_after: { rank: 4, points: 180 },
  done: true,
};

describe("the signing results", () => {
  it("start skipped with reduced motion: every section at once, the passed recruit marked", () => {
    document.documentElement.setAttribute("data-motion", "reduce");
    const onClose = vi.fn();
    render(<SigningResults report={report} board={[recruitRow({ id: 1, ovr: { lo: 50, hi: 54 }, potential: "B" })]} school="Home U" onClose={onClose} />);
    expect(screen.getByText("Wave 2 \u00b7 12 signed nationally")).toBeTruthy();
    expect(screen.getByText("Signing Complete")).toBeTruthy();
    expect(screen.getByText("50\u201354")).toBeTruthy();
    expect(screen.getByText("4th")).toBeTruthy();
    expect(screen.getByText("\u25b25")).toBeTruthy();
    expect(screen.getByText("You passed")).toBeTruthy();
    expect(screen.getByText("Board cleared. Walk-ons fill open spots.")).toBeTruthy();
    fireEvent.keyDown(window, { key: "Enter" });
    expect(onClose).toHaveBeenCalled();
  });

  it("shows the sections one after another until Space skips to the end", () => {
    render(<SigningResults report={{ ...report, done: false }} board={[]} school="Home U" onClose={() => {}} />);
    expect(screen.queryByText("Signed elsewhere")).toBeNull();
    expect(screen.getByText("Space to skip")).toBeTruthy();
    fireEvent.keyDown(window, { key: " " });
    expect(screen.getByText("Signed elsewhere")).toBeTruthy();
    expect(screen.getByText("Around the nation")).toBeTruthy();
    expect(screen.getByText("New leads are up.")).toBeTruthy();
    expect(screen.getByRole("button", { name: "Next Wave" })).toBeTruthy();
  });
});
