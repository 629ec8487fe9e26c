// The preseason position board: a row's positions and OVR at each, the suggested best position,
// the count listed at each position against its minimum, and the texts of a move.
import type { BoardRow } from "../../shared/api/teamAnswers";
import { isPitcher, LINEUP_POSITIONS, PITCHER_POSITIONS } from "../../shared/format/ratings";
import { signedNumber } from "../../shared/format/format";
import type { RosterGroup } from "./roster";

// Below these counts a position is thin; DH has no minimum.
export const POSITION_MINIMUM: Record<string, number> = {
  C: 2,
  "1B": 1,
  "2B": 1,
  SS: 1,
  "3B": 1,
  LF: 1,
  CF: 1,
  RF: 1,
  SP: 5,
  RP: 6,
};

// How far below the listed position's OVR a move button's OVR is shown off.
const FAR_BELOW = 8;
// A suggestion needs this much over the listed position; DH carries this much less.
const SUGGEST_MARGIN = 3;
const DH_DISCOUNT = 3;

export function rowGroup(row: Pick<BoardRow, "listed">): RosterGroup {
  return isPitcher(row.listed) ? "pitchers" : "hitters";
}

export function groupPositions(group: RosterGroup): readonly string[] {
  return group === "pitchers" ? PITCHER_POSITIONS : LINEUP_POSITIONS;
}

export function rowPositions(row: Pick<BoardRow, "listed">): readonly string[] {
  return groupPositions(rowGroup(row));
}

// His OVR at a position of his group, in the order of his positions (0 when missing).
export function ovrAt(row: Pick<BoardRow, "listed" | "ovr_at">, position: string): number {
  const index = rowPositions(row).indexOf(position);
  return index < 0 ? 0 : (row.ovr_at[index] ?? 0);
}

// The position to suggest, or null: the best of his group (DH counted 3 lower), starting from the
// listed one and replaced only by a strictly higher one, when it is at least 3 above the listed.
export function suggestion(row: Pick<BoardRow, "listed" | "ovr_at">): string | null {
  const score = (p: string) => ovrAt(row, p) - (p === "DH" ? DH_DISCOUNT : 0);
  let best = row.listed;
  for (const p of rowPositions(row)) {
    if (score(p) > score(best)) best = p;
  }
  if (best === row.listed) return null;
  return ovrAt(row, best) - ovrAt(row, row.listed) >= SUGGEST_MARGIN ? best : null;
}

export interface PositionCount {
  position: string;
  count: number;
  thin: boolean;
}

export function positionCounts(rows: readonly Pick<BoardRow, "listed">[], group: RosterGroup): PositionCount[] {
  return groupPositions(group).map((position) => {
    const count = rows.filter((r) => r.listed === position).length;
    return { position, count, thin: count < (POSITION_MINIMUM[position] ?? 0) };
  });
}

export function isMoved(row: Pick<BoardRow, "listed" | "original">): boolean {
  return row.listed !== row.original;
}

export function movedText(rows: readonly Pick<BoardRow, "listed" | "original">[]): string {
  const moved = rows.filter(isMoved).length;
  return moved === 0 ? "No changes" : `${moved} moved`;
}

// The "Change" column: the move made, or the suggestion with its tooltip.
export function changeCell(row: Pick<BoardRow, "listed" | "original" | "ovr_at">): { text: string; title?: string } {
  if (isMoved(row)) return { text: `${row.original} \u2192 ${row.listed}` };
  const best = suggestion(row);
  if (!best) return { text: "" };
  return {
    text: `Best at ${best}`,
    title: `${ovrAt(row, best)} at ${best}, ${ovrAt(row, row.listed)} at ${row.listed}`,
  };
}

export interface MoveButton {
  position: string;
  ovr: number;
  off: boolean;
  note: string;
  disabled: boolean;
}

// The "Move to" buttons of a row; all disabled for a trained player or while a move runs.
export function moveButtons(row: Pick<BoardRow, "listed" | "original" | "ovr_at" | "trained">, busy: boolean): MoveButton[] {
  const listedOvr = ovrAt(row, row.listed);
  return rowPositions(row).map((position) => {
    const ovr = ovrAt(row, position);
    const diff = ovr - listedOvr;
    const note = position === row.listed ? "Listed" : position === row.original ? "Original" : diff === 0 ? "" : signedNumber(diff);
    return { position, ovr, off: ovr < listedOvr - FAR_BELOW, note, disabled: position === row.listed || row.trained || busy };
  });
}

// The notice after a move: back to where he started this preseason, or a new position.
export function moveToast(row: Pick<BoardRow, "name" | "listed" | "original" | "ovr_at">): { title: string; body: string } {
  const title = row.listed === row.original ? `Back to ${row.listed}` : `Moved to ${row.listed}`;
  return { title, body: `${row.name} \u00b7 ${ovrAt(row, row.listed)} OVR there` };
}
