// Auto-play: the staff or the normal call plays on, step by step, until the manager is needed.
import type { GameDaySpeed } from "../../shared/prefs/gameDaySpeed";
import type { GameDayStops } from "../../shared/prefs/gameDayStops";
import type { Action, LiveState } from "../../shared/api/gameDayAnswers";

export type AutoMode = "play" | "half";

// The advice as text, to tell a new suggestion from one already seen.
export function adviceKey(advice: Action | null | undefined): string | null {
  return advice ? JSON.stringify(advice) : null;
}

export function halfInning(state: Pick<LiveState, "inning" | "top">): string {
  return `${state.inning}${state.top ? "t" : "b"}`;
}

type StopView = Pick<LiveState, "over" | "advice" | "inning" | "bases" | "teams">;

// Why auto-play stops before the next step, or null to play on.
export function stopReason(state: StopView, stops: GameDayStops, seenAdvice: string | null): string | null {
  if (state.over) return null;
  const advice = adviceKey(state.advice);
  if (advice !== null && advice !== seenAdvice) return "Staff advice";
  if (stops === "late" && state.inning >= 7 && Math.abs(state.teams[0].runs - state.teams[1].runs) <= 2) {
    return "Late and close";
  }
  if ((stops === "chances" || stops === "late") && (state.bases[1] != null || state.bases[2] != null)) {
    return "Scoring chance";
  }
  return null;
}

export function autoStep(mode: AutoMode): Action {
  return mode === "half" ? { kind: "staff" } : { kind: "call", call: "normal" };
}

export interface AutoPlayRun {
  mode: AutoMode;
  start: LiveState;
  stops: GameDayStops;
  seenAdvice: string | null;
  // False once Pause or leaving the screen took a newer token.
  isCurrent: () => boolean;
  // Sends one step and answers the state it leads to (after its animation).
  step: (action: Action) => Promise<LiveState>;
}

// Plays on until the game ends, the loop is cancelled, the half-inning changes (mode "half") or,
// from the second step on in mode "play", the stop rule gives a reason, which it answers.
export async function runAutoPlay({ mode, start, stops, seenAdvice, isCurrent, step }: AutoPlayRun): Promise<string | null> {
  const half = halfInning(start);
  let state = start;
  let first = true;
  while (isCurrent() && !state.over && (mode !== "half" || halfInning(state) === half)) {
    if (!first && mode === "play") {
      const reason = stopReason(state, stops, seenAdvice);
      if (reason) return reason;
    }
    first = false;
    state = await step(autoStep(mode));
  }
  return null;
}

export const SPEED_FACTORS: Readonly<Record<GameDaySpeed, number>> = { normal: 1, fast: 0.45, instant: 0 };

// How much of each animation step shows: none under reduced motion.
export function speedFactor(speed: GameDaySpeed, reducedMotion: boolean): number {
  return reducedMotion ? 0 : SPEED_FACTORS[speed];
}

// New plays are animated only when there are at most three and the speed lets them show.
export function animates(added: number, factor: number): boolean {
  return added > 0 && added <= 3 && factor > 0;
}
