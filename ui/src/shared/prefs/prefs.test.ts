// @vitest-environment jsdom
import { afterEach, beforeEach, describe, expect, it, vi } from "vitest";
import { hintsEnabled, setHintsEnabled, takeHint } from "./hints";
import { navigationPosition, readNavigationPosition, setNavigationPosition, NAVIGATION_EVENT } from "./navigation";
import { readGameDaySpeed } from "./gameDaySpeed";
import { readKey } from "./storage";
import { installZoomKeyHandler, readUiScale, stepUiScale, UI_SCALE_EVENT, zoomKeyStep } from "./uiScale";

beforeEach(() => localStorage.clear());
afterEach(() => vi.restoreAllMocks());

function key(key: string, mods: { ctrl?: boolean; meta?: boolean; alt?: boolean } = {}) {
  return { key, ctrlKey: mods.ctrl ?? false, metaKey: mods.meta ?? false, altKey: mods.alt ?? false };
}

describe("UI scale", () => {
  it("reads an unknown stored scale as 1 and steps from there", () => {
    localStorage.setItem("brenlow.uiScale", "1.2");
    expect(readUiScale()).toBe(1);
    stepUiScale(1);
    expect(localStorage.getItem("brenlow.uiScale")).toBe("1.15");
    expect(document.documentElement.style.getPropertyValue("--ui-zoom")).toBe("1.15");
  });

  it("holds within the ends and still stores and signals", () => {
    localStorage.setItem("brenlow.uiScale", "1.3");
    const heard = vi.fn();
    window.addEventListener(UI_SCALE_EVENT, heard);
    stepUiScale(1);
    expect(localStorage.getItem("brenlow.uiScale")).toBe("1.3");
    localStorage.setItem("brenlow.uiScale", "0.9");
    stepUiScale(-1);
    expect(localStorage.getItem("brenlow.uiScale")).toBe("0.9");
    stepUiScale(0);
    expect(localStorage.getItem("brenlow.uiScale")).toBe("1");
    expect(heard).toHaveBeenCalledTimes(3);
    window.removeEventListener(UI_SCALE_EVENT, heard);
  });

  it("maps the zoom keys", () => {
    expect(zoomKeyStep(key("=", { ctrl: true }))).toBe(1);
    expect(zoomKeyStep(key("+", { ctrl: true }))).toBe(1);
    expect(zoomKeyStep(key("-", { meta: true }))).toBe(-1);
    expect(zoomKeyStep(key("0", { ctrl: true }))).toBe(0);
    expect(zoomKeyStep(key("0", { meta: true }))).toBe(0);
    expect(zoomKeyStep(key("=", { ctrl: true, alt: true }))).toBeNull();
    expect(zoomKeyStep(key("="))).toBeNull();
    expect(zoomKeyStep(key("a", { ctrl: true }))).toBeNull();
  });

  it("applies the stored scale when the key handler is installed and steps on Ctrl+=", () => {
    localStorage.setItem("brenlow.uiScale", "0.9");
    installZoomKeyHandler();
    expect(document.documentElement.style.getPropertyValue("--ui-zoom")).toBe("0.9");
    const event = new KeyboardEvent("keydown", { key: "=", ctrlKey: true, cancelable: true });
    window.dispatchEvent(event);
    expect(event.defaultPrevented).toBe(true);
    expect(localStorage.getItem("brenlow.uiScale")).toBe("1");
  });

  it("keeps working when storage throws", () => {
    vi.spyOn(Storage.prototype, "getItem").mockImplementation(() => {
      throw new Error("denied");
    });
    vi.spyOn(Storage.prototype, "setItem").mockImplementation(() => {
      throw new Error("denied");
    });
    expect(readUiScale()).toBe(1);
    expect(() => stepUiScale(1)).not.toThrow();
    expect(document.documentElement.style.getPropertyValue("--ui-zoom")).toBe("1.15");
    expect(readKey("anything")).toBeNull();
  });
});

describe("navigation position", () => {
  it("is top only for exactly 'top'", () => {
    localStorage.setItem("brenlow.navigationPosition", "Top");
    expect(readNavigationPosition()).toBe("left");
    localStorage.setItem("brenlow.navigationPosition", "top");
    expect(readNavigationPosition()).toBe("top");
  });

  it("keeps the value in memory, stores it and signals", () => {
    const heard = vi.fn();
    window.addEventListener(NAVIGATION_EVENT, heard);
    setNavigationPosition("top");
    expect(navigationPosition()).toBe("top");
    expect(localStorage.getItem("brenlow.navigationPosition")).toBe("top");
    expect(heard).toHaveBeenCalledOnce();
    window.removeEventListener(NAVIGATION_EVENT, heard);
  });
});

describe("hints", () => {
  it("shows each phase's hint once", () => {
    expect(takeHint("preseason")).toBe(true);
    expect(takeHint("preseason")).toBe(false);
    expect(takeHint("regular_season")).toBe(true);
  });

  it("off and on again clears both markers", () => {
    takeHint("preseason");
    takeHint("regular_season");
    setHintsEnabled(false);
    expect(hintsEnabled()).toBe(false);
    expect(localStorage.getItem("hints.off")).toBe("1");
    setHintsEnabled(true);
    expect(hintsEnabled()).toBe(true);
    expect(localStorage.getItem("hints.seen.preseason")).toBeNull();
    expect(localStorage.getItem("hints.seen.regular_season")).toBeNull();
    expect(takeHint("preseason")).toBe(true);
  });

  it("shows nothing while hints are off", () => {
    setHintsEnabled(false);
    expect(takeHint("preseason")).toBe(false);
    expect(localStorage.getItem("hints.seen.preseason")).toBeNull();
  });
});

describe("Game Day speed", () => {
  it("reads an unknown value as normal and leaves it stored", () => {
    localStorage.setItem("gameday.speed", "slow");
    expect(readGameDaySpeed()).toBe("normal");
    expect(localStorage.getItem("gameday.speed")).toBe("slow");
  });
});
