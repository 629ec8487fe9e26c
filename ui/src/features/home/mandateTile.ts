// Home's mandate tile: the goal, the pace, where the RPI rank sits against the goal, job security.
import { ordinal } from "../../shared/format/format";
import { firingLine, paceLabel, shortGoal, statusLabel, type Tone } from "../../shared/coach/mandate";
import type { Mandate } from "../../shared/api/careerAnswers";

// Where a rank sits on the track: rank 1 fills it, the last program leaves it empty.
export function trackPercent(rank: number, programs: number): number {
  const fill = (1 - Math.log(rank) / Math.log(Math.max(2, programs))) * 100;
  return Math.min(100, Math.max(0, fill));
}

export interface MandateTile {
  title: string;
  pace: string;
  paceTone: Tone;
  need: string;
  fill: number | null;
  marker: number;
  security: string;
  securityTone: Tone;
}

export function mandateTile(m: Mandate, programs: number): MandateTile {
  const rank = m.rpi ?? null;
  const pace = m.pace ? paceLabel(m.pace) : { text: `RPI top ${m.goal.rpi}`, tone: undefined };
  const status = statusLabel(m.status);
  return {
    title: `Mandate \u00b7 ${shortGoal(m.goal)}`,
    pace: pace.text,
    paceTone: pace.tone,
    need: rank === null ? `Needs RPI top ${m.goal.rpi}` : `RPI ${ordinal(rank)} \u00b7 needs top ${m.goal.rpi}`,
    fill: rank === null ? null : trackPercent(rank, programs),
    marker: trackPercent(m.goal.rpi, programs),
    security: `${status.text} ${m.security} \u00b7 ${firingLine(m)}`,
    securityTone: status.tone,
  };
}
