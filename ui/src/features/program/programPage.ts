// What the Program page reads from a program's season: its place in the conference table, the
// games to list, and its leaders.
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";
import type { BattingRow, PitchingRow } from "../../shared/api/statsAnswers";
import { rate, runsPerNine } from "../../shared/format/format";
import { isFinished } from "../../shared/season/games";

export interface ConferencePlace {
  table: StandingsConference;
  row: StandingsRow;
  place: number;
}

export function conferencePlace(standings: readonly StandingsConference[], programId: number): ConferencePlace | null {
  for (const table of standings) {
    const index = table.rows.findIndex((r) => r.program_id === programId);
    const row = table.rows[index];
    if (row) return { table, row, place: index + 1 };
  }
  return null;
}

// "City, ST", leaving out what is missing.
export function hometown(program: Pick<ProgramListEntry, "city" | "state">): string {
  return [program.city, program.state].filter(Boolean).join(", ");
}

// The next four games still to play, in schedule order.
export function nextGames(schedule: readonly ScheduleGame[]): ScheduleGame[] {
  return schedule.filter((g) => !isFinished(g)).slice(0, 4);
}

// The five hitters with the most hits; ties by fewer at-bats, then name.
export function battingLeaders(batting: readonly BattingRow[]): BattingRow[] {
  return [...batting].sort((a, b) => b.h - a.h || a.ab - b.ab || a.name.localeCompare(b.name) || a.player_id - b.player_id).slice(0, 5);
}

// The five pitchers with the most outs among those who pitched; ties by name.
export function pitchingLeaders(pitching: readonly PitchingRow[]): PitchingRow[] {
  return pitching
    .filter((p) => p.outs > 0)
    .sort((a, b) => b.outs - a.outs || a.name.localeCompare(b.name) || a.player_id - b.player_id)
    .slice(0, 5);
}

export function battingLine(b: Pick<BattingRow, "h" | "hr" | "ab">): string {
  return `${b.h} H \u00b7 ${b.hr} HR \u00b7 ${rate(b.h, b.ab)} AVG`;
}

export function pitchingLine(p: Pick<PitchingRow, "w" | "l" | "er" | "outs" | "so">): string {
  return `${p.w}-${p.l} \u00b7 ${runsPerNine(p.er, p.outs)} ERA \u00b7 ${p.so} SO`;
}

// A pitcher's ERA for sorting: one who has no outs sorts as 99.
export function eraSortValue(p: Pick<PitchingRow, "er" | "outs">): number {
  return p.outs === 0 ? 99 : (p.er * 27) / p.outs;
}
