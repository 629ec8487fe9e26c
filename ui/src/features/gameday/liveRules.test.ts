import { describe, expect, it } from "vitest";
import { pitchesLabel, ratingToday } from "./fatigue";
import { liveKey, type KeyPress, type KeySituation } from "./keyMap";
import { batterUp, battingSide, fieldingSide, onDeck, userBats } from "./whoBats";

describe("who bats", () => {
  it.each([
    [true, 0, true, 0, 1],
    [true, 1, false, 0, 1],
    [false, 0, false, 1, 0],
    [false, 1, true, 1, 0],
  ] as const)("top %s, user side %d: the user bats %s; side %d bats, side %d fields", (top, side, bats, batting, fielding) => {
    expect(userBats({ user_side: side, state: { top } })).toBe(bats);
    expect(battingSide(top)).toBe(batting);
    expect(fieldingSide(top)).toBe(fielding);
  });

  const lineup = (first: number) => Array.from({ length: 9 }, (_, i) => ({ id: first + i, position: "DH" }));
  const state = (top: boolean, up: number) => ({
    top,
    teams: [
      { lineup: lineup(10), up },
      { lineup: lineup(20), up },
    ] as const,
  });

  it.each([
    [true, 0, 10, 11],
    [false, 3, 23, 24],
    [true, 8, 18, 10],
  ])("top %s with slot %d up: %d bats, %d is on deck, the order wrapping round", (top, up, batter, next) => {
    expect(batterUp(state(top, up))?.id).toBe(batter);
    expect(onDeck(state(top, up))?.id).toBe(next);
  });
});

describe("fatigue", () => {
  const ratings = [60, 70, 65, 55, 50]; // stamina, fastball, offspeed, control, IQ
  it.each([
    [0, [60, 70, 65, 55, 50]],
    [4, [60, 66, 61, 51, 50]],
    [2.5, [60, 67.5, 62.5, 52.5, 50]],
  ])("a pitcher %d tired plays %j: stamina and IQ hold", (fatigue, today) => {
    expect(ratings.map((_, i) => ratingToday(ratings, i, fatigue))).toEqual(today);
  });

  it("reads a missing rating as 0", () => {
    expect(ratingToday([], 2, 3)).toBe(-3);
  });

  it.each([
    [0, "Pitches"],
    [0.4, "Pitches"],
    [0.6, "Pitches \u00b7 tiring, \u22121"],
    [6.2, "Pitches \u00b7 tiring, \u22126"],
  ])("%d fatigue labels the pitch count %s", (fatigue, label) => expect(pitchesLabel(fatigue)).toBe(label));
});

describe("the live game's keys", () => {
  const idle: KeySituation = { over: false, playing: false, animating: false, busy: false };
  const playing: KeySituation = { over: false, playing: true, animating: true, busy: true };
  const animating: KeySituation = { over: false, playing: false, animating: true, busy: true };
  const stepping: KeySituation = { over: false, playing: false, animating: false, busy: true };
  const over: KeySituation = { ...idle, over: true };
  const key = (k: string, extra: Partial<KeyPress> = {}): KeyPress => ({ key: k, modified: false, typing: false, ...extra });

  it.each([
    ["Enter", idle, "next", true],
    [" ", idle, "next", true],
    ["Enter", playing, "pause", true],
    ["Enter", animating, "skip", true],
    ["Enter", stepping, null, true],
    ["p", idle, "play", false],
    ["P", idle, "play", false],
    ["p", playing, "pause", false],
    ["p", stepping, null, false],
    ["d", idle, "advice", false],
    ["D", animating, null, false],
    ["Enter", over, "done", true],
    [" ", over, null, false],
    ["p", over, null, false],
    ["x", idle, null, false],
    ["Escape", idle, null, false],
  ] as const)("%j with %o: %s (default stopped: %s)", (k, situation, command, prevent) => {
    expect(liveKey(key(k), situation)).toEqual({ command, preventDefault: prevent });
  });

  it("leaves keys with Ctrl, Alt or Meta and keys typed into a control to the page", () => {
    expect(liveKey(key("Enter", { modified: true }), idle)).toEqual({ command: null, preventDefault: false });
    expect(liveKey(key("p", { typing: true }), idle)).toEqual({ command: null, preventDefault: false });
    expect(liveKey(key("Enter", { typing: true }), over)).toEqual({ command: null, preventDefault: false });
  });
});
