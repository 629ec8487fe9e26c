// The user's season at a glance: the last ten results, the streak and the run differential by game.
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { finishedGames, gameLabel, isWon, venue } from "../../shared/season/games";

export interface Streak {
  kind: "W" | "L";
  length: number;
}

export interface DifferentialBar {
  id: number;
  diff: number;
  // Percent of the bar area, at least 8.
  height: number;
  won: boolean;
  title: string;
}

export interface RecordForm {
  lastTen: { w: number; l: number; n: number };
  streak: Streak | null;
  bars: DifferentialBar[];
  differential: number;
}

// "7-3 in last 10 · W3"; empty before the first game.
export function formText(form: RecordForm): string {
  if (form.lastTen.n === 0 || !form.streak) return "";
  return `${form.lastTen.w}-${form.lastTen.l} in last ${form.lastTen.n} \u00b7 ${form.streak.kind}${form.streak.length}`;
}

export function recordForm(schedule: readonly ScheduleGame[]): RecordForm {
  const done = finishedGames(schedule);
  const last = done.slice(-10);
  const wins = last.filter(isWon).length;
  let streak: Streak | null = null;
  const final = done.at(-1);
  if (final) {
    const lastWon = isWon(final);
    let length = 0;
    for (let i = done.length - 1; i >= 0 && isWon(done[i]!) === lastWon; i--) length++;
    streak = { kind: lastWon ? "W" : "L", length };
  }
  const diffs = done.map((g) => g.runs_for! - g.runs_against!);
  const widest = Math.max(0, ...diffs.map(Math.abs));
  const bars = done.map((g, i) => ({
    id: g.id,
    diff: diffs[i]!,
    height: Math.max(8, widest > 0 ? (Math.abs(diffs[i]!) / widest) * 100 : 0),
    won: isWon(g),
    title: `${gameLabel(g)} ${venue(g)} ${g.opponent}: ${g.runs_for}-${g.runs_against}`,
  }));
  let differential = 0;
  for (const d of diffs) differential += d;
  return { lastTen: { w: wins, l: last.length - wins, n: last.length }, streak, bars, differential };
}

// The last five finished games, newest first.
export function recentGames(schedule: readonly ScheduleGame[]): ScheduleGame[] {
  return finishedGames(schedule).slice(-5).reverse();
}

export function lastGame(schedule: readonly ScheduleGame[]): ScheduleGame | null {
  return finishedGames(schedule).at(-1) ?? null;
}
