// The athletic director's mandate in words: goals, paces, job-security statuses and the firing line.
import { rewrite } from "../season/naming";

export type Tone = "good" | "bad" | undefined;

export interface MandateGoal {
  kind: string;
  rpi: number;
}

const GOALS: Readonly<Record<string, [string, string]>> = {
  omaha: ["Reach Omaha", "Omaha"],
  super: ["Reach a Super Regional", "Super Regional"],
  tournament: ["Make the NCAA Tournament", "NCAA Tournament"],
};

// "Reach Omaha", "Finish in the RPI top 25"; postseason names follow the save's naming.
export function goalText(goal: MandateGoal): string {
  if (goal.kind === "rpi") return `Finish in the RPI top ${goal.rpi}`;
  return rewrite(GOALS[goal.kind]?.[0] ?? goal.kind);
}

// "Omaha", "RPI top 25".
export function shortGoal(goal: MandateGoal): string {
  if (goal.kind === "rpi") return `RPI top ${goal.rpi}`;
  return rewrite(GOALS[goal.kind]?.[1] ?? goal.kind);
}

const STATUSES: Readonly<Record<string, [string, Tone]>> = {
  secure: ["Secure", "good"],
  stable: ["Stable", undefined],
  hot_seat: ["Hot Seat", "bad"],
  danger: ["On the Brink", "bad"],
};

// A stored value's label and tone from its table; a value the table lacks reads as itself.
export function toneLabel(table: Readonly<Record<string, [string, Tone]>>, value: string): { text: string; tone: Tone } {
  const [text, tone] = table[value] ?? [value, undefined];
  return { text, tone };
}

export function statusLabel(status: string): { text: string; tone: Tone } {
  return toneLabel(STATUSES, status);
}

const PACES: Readonly<Record<string, [string, Tone]>> = {
  ahead: ["Ahead", "good"],
  on_track: ["On Track", undefined],
  behind: ["Behind", "bad"],
};

export function paceLabel(pace: string): { text: string; tone: Tone } {
  return toneLabel(PACES, pace);
}

// "Protected this season", "Season 3", or "Firing off".
export function firingLine(m: { firing: boolean; grace: number; seasons: number }): string {
  if (!m.firing) return "Firing off";
  return m.grace > 0 ? "Protected this season" : `Season ${m.seasons}`;
}
