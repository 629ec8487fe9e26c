// The RPI on Home: the user's rank and its week, the national list with risers and fallers, and
// the sparkline of the weekly ranks.
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";
import type { RpiMove, RpiPoint } from "../../shared/api/homeAnswers";

export type RpiListKind = "top" | "risers" | "fallers";

export interface RpiListRow {
  program_id: number;
  school: string;
  rank: number;
  // Places climbed this week (negative for a fall), or null when the week has no move for it.
  moved: number | null;
  w: number;
  l: number;
}

// "▲3", "▼2", or nothing without a move.
export function moveText(moved: number | null): string {
  if (!moved) return "";
  return `${moved > 0 ? "\u25b2" : "\u25bc"}${Math.abs(moved)}`;
}

export function rankedRows(standings: readonly StandingsConference[]): StandingsRow[] {
  const rows = standings.flatMap((c) => c.rows).filter((r) => r.rpi_rank !== null && r.rpi_rank !== undefined);
  return rows.sort((a, b) => a.rpi_rank! - b.rpi_rank! || a.program_id - b.program_id);
}

// The ten best ranks, or the five programs that climbed (fell) most this week, larger moves first,
// then the better rank.
export function rpiList(kind: RpiListKind, standings: readonly StandingsConference[], moves: readonly RpiMove[]): RpiListRow[] {
  const byProgram = new Map(moves.map((m) => [m.program_id, m.prior - m.rank]));
  if (kind === "top") {
    return rankedRows(standings)
      .slice(0, 10)
      .map((r) => ({ program_id: r.program_id, school: r.school, rank: r.rpi_rank!, moved: byProgram.get(r.program_id) ?? null, w: r.w, l: r.l }));
  }
  const sign = kind === "risers" ? 1 : -1;
  return moves
    .map((m) => ({ program_id: m.program_id, school: m.school, rank: m.rank, moved: m.prior - m.rank, w: m.w, l: m.l }))
    .filter((r) => sign * r.moved > 0)
    .sort((a, b) => sign * (b.moved - a.moved) || a.rank - b.rank || a.program_id - b.program_id)
    .slice(0, 5);
}

export type Tone = "good" | "bad" | undefined;

export interface RpiTile {
  rank: string;
  // "▲3 this week", or empty when the week did not move the rank.
  move: string;
  moveTone: Tone;
  // The sparkline's colour: the direction of the last weekly move.
  lineTone: Tone;
}

export function rpiTile(rank: number | null | undefined, userMove: RpiMove | undefined, points: readonly RpiPoint[]): RpiTile {
  const moved = userMove ? userMove.prior - userMove.rank : 0;
  let lineTone: Tone;
  const [before, latest] = points.slice(-2);
  if (before && latest) {
    const change = before.rank - latest.rank;
    lineTone = change > 0 ? "good" : change < 0 ? "bad" : undefined;
  }
  return {
    rank: rank === null || rank === undefined ? "\u2014" : String(rank),
    move: moved ? `${moveText(moved)} this week` : "",
    moveTone: moved > 0 ? "good" : moved < 0 ? "bad" : undefined,
    lineTone,
  };
}

// The sparkline's points in a box of the given size, rank 1 at the top.
export function sparkPoints(points: readonly RpiPoint[], width: number, height: number, pad = 3): [number, number][] {
  const ranks = points.map((p) => p.rank);
  const lo = Math.min(...ranks);
  const hi = Math.max(...ranks);
  const x = (i: number) => (points.length === 1 ? width / 2 : pad + (i / (points.length - 1)) * (width - 2 * pad));
  const y = (r: number) => (hi === lo ? height / 2 : pad + ((r - lo) / (hi - lo)) * (height - 2 * pad));
  return points.map((p, i) => [x(i), y(p.rank)]);
}

export function sparkPath(xy: readonly [number, number][]): string {
  return xy.map(([x, y], i) => `${i === 0 ? "M" : "L"}${x.toFixed(1)},${y.toFixed(1)}`).join("");
}
