// The user's conference table on Home: games behind and the elision of long tables.
import type { StandingsRow } from "../../shared/api/standingsAnswers";
import { gamesBehind } from "../standings/standings";

export type ConferenceLine = { kind: "row"; place: number; row: StandingsRow; gb: string; mine: boolean } | { kind: "gap" };

// The places shown: every place in a table of up to nine; otherwise places 1 to 4 and five places
// around the user's (from two above him, kept within the table).
export function shownPlaces(count: number, userPlace: number | null): number[] {
  const all = Array.from({ length: count }, (_, i) => i + 1);
  if (count <= 9) return all;
  const shown = new Set([1, 2, 3, 4]);
  if (userPlace !== null) {
    const start = Math.min(Math.max(1, userPlace - 2), count - 4);
    for (let p = start; p < start + 5; p++) shown.add(p);
  }
  return all.filter((p) => shown.has(p));
}

// The rows in standings order with "···" between the runs of shown places.
export function conferenceLines(rows: readonly StandingsRow[], programId: number | null): ConferenceLine[] {
  if (rows.length === 0) return [];
  const index = rows.findIndex((r) => r.program_id === programId);
  const lines: ConferenceLine[] = [];
  let previous = 0;
  for (const place of shownPlaces(rows.length, index < 0 ? null : index + 1)) {
    if (place > previous + 1) lines.push({ kind: "gap" });
    const row = rows[place - 1]!;
    lines.push({ kind: "row", place, row, gb: gamesBehind(rows[0]!, row), mine: row.program_id === programId });
    previous = place;
  }
  return lines;
}
