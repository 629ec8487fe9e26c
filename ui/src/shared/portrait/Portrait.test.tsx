// @vitest-environment jsdom
import { cleanup, render } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { traitsFromSeed } from "./traits";
import { Portrait } from "./Portrait";

afterEach(cleanup);

describe("Portrait", () => {
  const colors = { primary: "#7a1020", secondary: "#f2c14e" };

  it("gives every drawing its own identifiers", () => {
    const { container } = render(
      <>
        <Portrait seed="1|A B|C, D" colors={colors} />
        <Portrait seed="1|A B|C, D" colors={colors} />
      </>,
    );
    const ids = Array.from(container.querySelectorAll("[id]")).map((e) => e.id);
    expect(new Set(ids).size).toBe(ids.length);
  });

  it("draws the cap mark in full detail and leaves it out when small", () => {
    const seed = Array.from({ length: 50 }, (_, i) => `${i}|A B|C, D`).find((s) => traitsFromSeed(s).gear !== "backward")!;
    const full = render(<Portrait seed={seed} colors={colors} school="LSU" size={120} />);
    expect(full.container.querySelector("text")!.textContent).toBe("LSU");
    cleanup();
    const small = render(<Portrait seed={seed} colors={colors} school="LSU" size={40} />);
    expect(small.container.querySelector("text")).toBeNull();
  });

  it("is hidden from screen readers without a title and named with one", () => {
    const { container, rerender } = render(<Portrait seed="x" />);
    expect(container.querySelector("svg")!.getAttribute("aria-hidden")).toBe("true");
    rerender(<Portrait seed="x" title="Sam Ortiz" />);
    expect(container.querySelector("svg")!.getAttribute("aria-label")).toBe("Sam Ortiz");
  });

  it("crops to the bust or the head", () => {
    const { container, rerender } = render(<Portrait seed="x" />);
    expect(container.querySelector("svg")!.getAttribute("viewBox")).toBe("24 38 152 152");
    rerender(<Portrait seed="x" crop="head" />);
    expect(container.querySelector("svg")!.getAttribute("viewBox")).toBe("40 36 120 120");
  });
});
