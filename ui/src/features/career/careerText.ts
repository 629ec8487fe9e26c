// The coach's career in words and numbers: verdicts, departures, grades, records, the headline of
// an evaluation and the career tiles.
import type { CareerSeason, CareerStop, EvaluationView } from "../../shared/api/careerAnswers";
import { oneDecimal, ordinal, plural } from "../../shared/format/format";
import { toneLabel, type Tone } from "../../shared/coach/mandate";

const MINUS = "\u2212";

const VERDICTS: Readonly<Record<string, [string, Tone]>> = {
  exceeded: ["Exceeded", "good"],
  met: ["Met", undefined],
  fell_short: ["Fell Short", "bad"],
  failed: ["Failed", "bad"],
};

export function verdictLabel(verdict: string): { text: string; tone: Tone } {
  return toneLabel(VERDICTS, verdict);
}

const DEPARTURES: Readonly<Record<string, string>> = { fired: "Fired", retired: "Retired", left: "Left" };

export function departureLabel(departure: string): string {
  return DEPARTURES[departure] ?? departure;
}

// A grade in the chart and the verdict chips: whole, signed ("+3", "−4", "0").
export function chipGrade(grade: number): string {
  const whole = Math.sign(grade) * Math.round(Math.abs(grade)); // halves away from zero
  if (whole === 0) return "0";
  return whole > 0 ? `+${whole}` : `${MINUS}${-whole}`;
}

// A grade or recruiting part elsewhere: one decimal after "+" (0 and above) or "−".
export function decimalGrade(grade: number): string {
  const text = oneDecimal(grade);
  return text.startsWith(MINUS) ? text : `+${text}`;
}

// ".625"; "—" without games.
export function winPct(w: number, l: number): string {
  if (w + l === 0) return "\u2014";
  const text = (w / (w + l)).toFixed(3);
  return text.startsWith("0") ? text.slice(1) : text;
}

export function signedChange(change: number): string {
  if (change === 0) return "0";
  return change > 0 ? `+${change}` : `${MINUS}${-change}`;
}

const VERDICT_SENTENCES: Readonly<Record<string, string>> = {
  exceeded: "Beat the mandate.",
  met: "Met the mandate.",
  fell_short: "Short of the mandate.",
  failed: "Well short of the mandate.",
};

function statusSentence(status: string, firing: boolean): string | null {
  switch (status) {
    case "danger":
      return firing ? "One more like it and the job is gone." : "Security at the bottom.";
    case "hot_seat":
      return "On the hot seat.";
    case "secure":
      return "The job is safe.";
    default:
      return null;
  }
}

export interface VerdictBand {
  tone: Tone;
  eyebrow: string;
  headline: string;
  sentence: string;
}

// The band at the top of the evaluation: a new job, a firing or the verdict with the job's outlook.
export function verdictBand(e: EvaluationView): VerdictBand {
  const eyebrow = `${e.year} \u00b7 ${e.school} \u00b7 Season ${e.seasons}`;
  if (e.moved_to !== null) return { tone: "good", eyebrow, headline: "New Job", sentence: `Hired by ${e.moved_to}.` };
  if (e.fired) {
    return { tone: "bad", eyebrow, headline: "Fired", sentence: `Fired after ${plural(e.seasons, "season", "seasons")} at ${e.school}.` };
  }
  const verdict = verdictLabel(e.verdict);
  const outlook = statusSentence(e.status, e.firing);
  const sentence = [VERDICT_SENTENCES[e.verdict] ?? "", outlook].filter(Boolean).join(" ");
  return { tone: verdict.tone, eyebrow, headline: verdict.text, sentence };
}

// "Offers · Take one to continue" while a fired coach has not moved.
export function offersTitle(e: EvaluationView): string {
  return e.fired && e.moved_to === null ? "Offers \u00b7 Take one to continue" : "Offers";
}

export interface CareerTotals {
  w: number;
  l: number;
  tournaments: number;
  omaha: number;
  titles: number;
}

export function careerTotals(stops: readonly CareerStop[]): CareerTotals {
  const totals = { w: 0, l: 0, tournaments: 0, omaha: 0, titles: 0 };
  for (const s of stops) {
    totals.w += s.w;
    totals.l += s.l;
    totals.tournaments += s.tournaments;
    totals.omaha += s.omaha;
    totals.titles += s.titles;
  }
  return totals;
}

// The season of the highest grade; the newer one on a tie. Seasons come newest first.
export function bestSeason(seasons: readonly CareerSeason[]): CareerSeason | null {
  let best: CareerSeason | null = null;
  for (const s of seasons) if (best === null || s.grade > best.grade) best = s;
  return best;
}

// The current stint: the newest stop while it is not ended.
export function currentStop(stops: readonly CareerStop[]): CareerStop | null {
  const newest = stops[0];
  return newest && newest.last === null && newest.ended === null ? newest : null;
}

// The bands of the security meter, from 0 to 100.
export const SECURITY_ZONES = [
  { status: "danger", from: 0, to: 15 },
  { status: "hot_seat", from: 15, to: 35 },
  { status: "stable", from: 35, to: 60 },
  { status: "secure", from: 60, to: 100 },
] as const;

// The recruiting tile: the class rank against the expected one, with the recruiting part.
export function recruitingTile(e: Pick<EvaluationView, "class_rank" | "expected_class_rank" | "recruiting">): {
  value: string;
  sub: string;
  part: string | null;
  tone: Tone;
} {
  if (e.class_rank === null || e.expected_class_rank === null) {
    return { value: e.class_rank === null ? "\u2014" : `${ordinal(e.class_rank)} class`, sub: "Not your class", part: null, tone: undefined };
  }
  const part = e.recruiting !== null && e.recruiting !== 0 ? decimalGrade(e.recruiting) : null;
  const tone: Tone = e.recruiting === null || e.recruiting === 0 ? undefined : e.recruiting > 0 ? "good" : "bad";
  return { value: `${ordinal(e.class_rank)} class`, sub: `Expected ${ordinal(e.expected_class_rank)}`, part, tone };
}

// The mandate tile's sub line: the finish and the final RPI rank, or "No postseason".
export function seasonLine(e: Pick<EvaluationView, "finish" | "rpi">, finishText: (finish: string) => string): string {
  if (e.finish === "none") return "No postseason";
  return [finishText(e.finish), e.rpi !== null ? `RPI ${ordinal(e.rpi)}` : null].filter(Boolean).join(" \u00b7 ");
}
