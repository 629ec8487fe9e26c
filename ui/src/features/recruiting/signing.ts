// The rules of Signing Day: the leads and the waiting list, the picks against the open spots, the
// wave's texts, and the timing of the signing results' sections.
import type { RecruitRow, SigningReport } from "../../shared/api/recruitingAnswers";
import { linePlace, needLevel } from "./board";

const EN_DASH = "\u2013";

// The unsigned recruits whose first open school is the user: stars, most first, then need.
export function leads(rows: readonly RecruitRow[]): RecruitRow[] {
  return rows.filter((r) => r.signed_with === null && r.leading).sort((a, b) => b.stars - a.stars || b.need - a.need || a.id - b.id);
}

// Unsigned recruits the user pitched or starred, whom he does not lead and who have a line: by
// line place, then stars.
export function waitingList(rows: readonly RecruitRow[]): RecruitRow[] {
  return rows
    .filter((r) => r.signed_with === null && !r.leading && r.line !== null && (r.pitches > 0 || r.favorite))
    .sort((a, b) => linePlace(a) - linePlace(b) || b.stars - a.stars || a.id - b.id);
}

// The picks kept from a recommendation: those still among the leads.
export function recommendedPicks(recommended: readonly number[], led: readonly RecruitRow[]): Set<number> {
  const ids = new Set(led.map((r) => r.id));
  return new Set(recommended.filter((id) => ids.has(id)));
}

export function waveHeading(leadCount: number, open: number): string {
  if (leadCount === 0) return open > 0 ? "No one picks you first" : "Roster full";
  return `${leadCount} ${leadCount === 1 ? "recruit picks" : "recruits pick"} you first`;
}

export function waveEyebrow(onBoard: number, classPoints: number | null, classRank: number | null, ordinalOf: (n: number) => string): string {
  const rank = classPoints !== null && classPoints > 0 && classRank !== null ? ` \u00b7 Class rank ${ordinalOf(classRank)}` : "";
  return `${onBoard.toLocaleString("en-US")} unsigned nationally${rank}`;
}

export function leadNeed(row: RecruitRow): string {
  return `${needLevel(row.need)} need`;
}

// The foot of the wave: the spots line (an error when the picks exceed the open spots), the
// button's label and whether it can be pressed.
export function waveFoot(leadCount: number, picks: number, open: number): { spots: string; error: boolean; button: string; enabled: boolean } {
  const error = picks > open;
  const spots = error ? `${open} spots open` : `${open - picks} spots left after this wave`;
  let button: string;
  if (leadCount === 0) button = open > 0 ? "Next Wave" : "Finish Signing";
  else if (picks === 0) button = "Pass on All";
  else if (picks < leadCount) button = `Sign ${picks} \u00b7 Pass ${leadCount - picks}`;
  else button = `Sign ${picks}`;
  return { spots, error, button, enabled: !error };
}

// The "Roster spots" meter: signed plus the picks that fit, of signed plus open spots.
export function spotsMeter(signed: number, picks: number, open: number): { value: number; max: number } {
  return { value: signed + Math.min(picks, open), max: signed + open };
}

// The results dialog's head.
export function reportHead(report: SigningReport): { eyebrow: string; title: string } {
  const waves = report.first_wave >= report.last_wave ? `Wave ${report.last_wave}` : `Waves ${report.first_wave}${EN_DASH}${report.last_wave}`;
  const title = report.done ? "Signing Complete" : report.signed.length > 0 ? `${report.signed.length} Signed` : "No Signings";
  return { eyebrow: `${waves} \u00b7 ${report.national_count.toLocaleString("en-US")} signed nationally`, title };
}

function spacing(count: number, most: number): number {
  return count === 0 ? 0 : Math.min(most, 2400 / count);
}

// When each section of the signing results appears, in ms from the dialog's opening.
export interface ReportTimes {
  signed: number[];
  classRank: number | null;
  moves: number[];
  lost: number[];
  national: number[];
}

export function reportTimes(report: SigningReport): ReportTimes {
  const signed = report.signed.length;
  const d = spacing(signed, 450);
  const f = 350 + signed * d + (signed > 0 ? 250 : 0);
  const points = report.class_after.points > 0;
  const p = f + (points ? 900 : 0);
  const m = spacing(report.moves.length, 450);
  const lostAt = p + report.moves.length * m + (report.moves.length > 0 ? 700 : 0);
  const l = spacing(report.lost.length, 200);
  const nationalAt = lostAt + report.lost.length * l + (report.lost.length > 0 ? 300 : 0);
  const n = spacing(report.national.length, 140);
  return {
    signed: report.signed.map((_, i) => 350 + i * d),
    classRank: points ? f : null,
    moves: report.moves.map((_, i) => p + i * m),
    lost: report.lost.map((_, i) => lostAt + i * l),
    national: report.national.map((_, i) => nationalAt + i * n),
  };
}

// How long the class rank takes to count from the old to the new.
export const RANK_COUNT_MS = 800;

// The class rank counting from the old to the new with a cubic ease-out.
export function rankAt(from: number, to: number, elapsed: number): number {
  const t = Math.min(1, Math.max(0, elapsed / RANK_COUNT_MS));
  const eased = 1 - (1 - t) ** 3;
  return Math.round(from + (to - from) * eased);
}

export function reportFoot(done: boolean, skipped: boolean): { text: string; button: string } {
  if (done) return { text: "Board cleared. Walk-ons fill open spots.", button: "Done" };
  return { text: skipped ? "New leads are up." : "Space to skip", button: "Next Wave" };
}
