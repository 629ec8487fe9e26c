// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import type { PlaceEntry } from "../../shared/api/recruitingAnswers";
import { LineChain } from "./LineChain";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
  document.documentElement.removeAttribute("data-motion");
});

const school = (name: string) => ({ school: name, colors: { primary: "#123456", secondary: "#ffffff" }, open: 2 });
const before: PlaceEntry = { place: 3, out: 0, ahead: [school("A U"), school("B U")], next: school("N U") };
const after: PlaceEntry = { place: 2, out: 1, ahead: [school("B U")], next: school("N U") };

describe("the line chain", () => {
  it("writes out, the schools ahead with their spots, the unnamed rest, You and the next school", () => {
    render(<LineChain line={{ place: 6, out: 2, ahead: [school("A U"), school("B U"), school("C U")], next: school("N U") }} />);
    expect(screen.getByText("2 out").getAttribute("title")).toBe("Passed on him or filled up");
    expect(screen.getByText("A U 2").getAttribute("title")).toBe("A U \u00b7 2 open");
    expect(screen.getByText("+2")).toBeTruthy();
    expect(screen.getByText("N U").getAttribute("title")).toBe("N U is next behind you");
  });

  it("says who gets him on a pass when the user leads", () => {
    render(<LineChain line={{ place: 1, out: 0, ahead: [], next: school("N U") }} />);
    expect(screen.getByText("You").className).toContain("leading");
    expect(screen.getByText("N U").getAttribute("title")).toBe("N U gets him if you pass");
  });

  it("shows the old line first and the new one after the delay, or at once with reduced motion", () => {
    vi.useFakeTimers();
    render(<LineChain line={after} before={before} delay={600} />);
    expect(screen.getByText("A U 2").className).toContain("leaving");
    act(() => vi.advanceTimersByTime(600));
    expect(screen.queryByText("A U 2")).toBeNull();
    expect(screen.getByText("1 out")).toBeTruthy();
    cleanup();
    document.documentElement.setAttribute("data-motion", "reduce");
    render(<LineChain line={after} before={before} />);
    expect(screen.queryByText("A U 2")).toBeNull();
  });
});
