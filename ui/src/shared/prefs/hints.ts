// Phase hints: on unless "hints.off" is "1"; each phase's hint is shown once.
import { readKey, removeKey, writeKey } from "./storage";

export const HINTS_OFF_KEY = "hints.off";
export const HINT_PHASES = ["preseason", "regular_season"] as const;

export function seenKey(phase: string): string {
  return `hints.seen.${phase}`;
}

export function hintsEnabled(): boolean {
  return readKey(HINTS_OFF_KEY) !== "1";
}

export function setHintsEnabled(on: boolean): void {
  if (on) {
    removeKey(HINTS_OFF_KEY);
    for (const phase of HINT_PHASES) removeKey(seenKey(phase));
  } else {
    writeKey(HINTS_OFF_KEY, "1");
  }
}

// Whether the phase's hint is due now; marks it seen when it is.
export function takeHint(phase: string): boolean {
  if (!hintsEnabled() || readKey(seenKey(phase)) === "1") return false;
  writeKey(seenKey(phase), "1");
  return true;
}
