// The week results of the staff's automatic week: its tiles and whether anything happened.
import type { AutoWeekReport } from "../../shared/api/recruitingAnswers";

export function weekTiles(report: AutoWeekReport): { pitches: number; interest: number; movedUp: number; scouted: number } {
  return {
    pitches: report.pitches.length,
    interest: report.pitches.reduce((sum, p) => sum + p.gain, 0),
    movedUp: report.pitches.filter((p) => p.after < p.before).length,
    scouted: report.scouted.length,
  };
}

export function nothingDone(report: AutoWeekReport): boolean {
  return report.pitches.length === 0 && report.scouted.length === 0;
}

// "Name (SS ★★★)" for each scouted recruit, joined by " · ".
export function scoutedLine(report: AutoWeekReport): string {
  return report.scouted.map((s) => `${s.name} (${s.position} ${"\u2605".repeat(s.stars)})`).join(" \u00b7 ");
}
