// The rules of the recruiting board: need levels, the lists and filters, the order and the cap
// of the rows shown, and the texts of the board's cells.
import type { PlaceEntry, RatingRange, RecruitRow, RecruitingState } from "../../shared/api/recruitingAnswers";
import { range } from "../../shared/format/format";
import { isPitcher } from "../../shared/format/ratings";

const MINUS = "\u2212";
export const SHOWN_ROWS = 400;
// Interest a pitch can add at most: the scale of the gain bars.
export const GAIN_SCALE = 40;

export function needLevel(need: number): "High" | "Med" | "Low" {
  if (need >= 0.7) return "High";
  if (need >= 0.35) return "Med";
  return "Low";
}

export type BoardList = "all" | "favorites" | "scouted" | "unscouted" | "pitched" | "leading" | "signed" | "unsigned";

export function pitchingWeek(week: number): boolean {
  return week >= 1 && week <= 4;
}

// The lists of a week, in order, and the one it starts on.
export function boardLists(week: number): BoardList[] {
  if (week === 5) return ["leading", "signed", "favorites", "unsigned"];
  if (week >= 6) return ["signed", "unsigned"];
  return ["all", "favorites", "scouted", "unscouted", "pitched"];
}

export const LIST_LABELS: Record<BoardList, string> = {
  all: "All",
  favorites: "Favorites",
  scouted: "Scouted",
  unscouted: "Unscouted",
  pitched: "Pitched",
  leading: "Leading",
  signed: "Signed",
  unsigned: "Unsigned",
};

export function inList(row: RecruitRow, list: BoardList, school: string | undefined): boolean {
  const unsigned = row.signed_with === null;
  switch (list) {
    case "all":
      return unsigned;
    case "favorites":
      return row.favorite;
    case "scouted":
      return row.scouted;
    case "unscouted":
      return !row.scouted;
    case "pitched":
      return unsigned && row.pitches > 0;
    case "leading":
      return unsigned && row.leading;
    case "signed":
      return school !== undefined && row.signed_with === school;
    case "unsigned":
      return unsigned;
  }
}

export interface BoardFilters {
  position: string; // "all", "bat", "pit" or a position
  stars: number; // 0 for all
  reach: number; // 0 for any; else the user's rank (or line place in signing) at most this
  distance: number; // 0 for any; else miles at most this
  need: "all" | "high" | "med";
  unpitched: boolean;
  search: string;
}

export const NO_FILTERS: BoardFilters = { position: "all", stars: 0, reach: 0, distance: 0, need: "all", unpitched: false, search: "" };
export const REACHES = [3, 10, 25, 50, 100];
export const DISTANCES = [100, 250, 500, 1000];

export function anyFilter(f: BoardFilters): boolean {
  return f.position !== NO_FILTERS.position || f.stars !== 0 || f.reach !== 0 || f.distance !== 0 || f.need !== "all" || f.unpitched || f.search.trim() !== "";
}

// The line place a row sorts and filters by in signing: none counts as 9999.
export function linePlace(row: RecruitRow): number {
  return row.line?.place ?? 9999;
}

export function passesFilters(row: RecruitRow, f: BoardFilters, week: number): boolean {
  const pitcher = isPitcher(row.position);
  if (f.position === "bat" ? pitcher : f.position === "pit" ? !pitcher : f.position !== "all" && row.position !== f.position) return false;
  if (f.stars !== 0 && row.stars !== f.stars) return false;
  if (f.reach !== 0 && (week === 5 ? linePlace(row) : row.rank) > f.reach) return false;
  if (f.distance !== 0 && row.miles > f.distance) return false;
  if (f.need === "high" && needLevel(row.need) !== "High") return false;
  if (f.need === "med" && needLevel(row.need) === "Low") return false;
  if (f.unpitched && pitchingWeek(week) && row.pitched_this_week) return false;
  const words = f.search.trim().toLowerCase();
  if (words !== "") {
    const text = `${row.first_name} ${row.last_name} ${row.hometown} ${row.home_state}`.toLowerCase();
    if (!text.includes(words)) return false;
  }
  return true;
}

// Stars, most first; in signing then the line place; then the user's rank; then the id.
export function orderRows(rows: readonly RecruitRow[], week: number): RecruitRow[] {
  return [...rows].sort((a, b) => b.stars - a.stars || (week === 5 ? linePlace(a) - linePlace(b) : 0) || a.rank - b.rank || a.id - b.id);
}

// The rows shown (at most 400) and the count line.
export function capRows(rows: readonly RecruitRow[]): { shown: RecruitRow[]; count: string } {
  if (rows.length > SHOWN_ROWS) return { shown: rows.slice(0, SHOWN_ROWS), count: `Top ${SHOWN_ROWS} of ${rows.length.toLocaleString("en-US")}` };
  return { shown: [...rows], count: `${rows.length.toLocaleString("en-US")} recruits` };
}

export function ovrText(ovr: RatingRange | null): string {
  return ovr ? range(ovr.lo, ovr.hi) : "?";
}

// The change of a freshly scouted range against the old midpoint: "+3", "−2" or "±0", and how
// the row flashes (a change of 2 or more is up or down).
export function revealChange(before: RatingRange | null, after: RatingRange): { text: string; flash: "up" | "down" | "even" } {
  const change = before ? Math.round((after.lo + after.hi) / 2 - (before.lo + before.hi) / 2) : 0;
  const text = change > 0 ? `+${change}` : change < 0 ? `${MINUS}${-change}` : "\u00b10";
  return { text, flash: change >= 2 ? "up" : change <= -2 ? "down" : "even" };
}

export function gapText(gap: number): string {
  if (gap > 0) return `+${gap}`;
  if (gap < 0) return `${MINUS}${-gap}`;
  return "0";
}

export function pitchWord(n: number): string {
  return `${n} ${n === 1 ? "pitch" : "pitches"}`;
}

export function gainedTitle(row: Pick<RecruitRow, "pitches" | "busts">): string {
  return row.busts > 0 ? `${pitchWord(row.pitches)}, ${row.busts} busted` : pitchWord(row.pitches);
}

// The signing line cell: "You're up" with the next school, "<n> ahead" with the first school
// ahead, or "Out" without a line; and its tooltip.
export function lineCell(line: PlaceEntry | null): { text: string; sub: string; title: string } {
  if (!line) return { text: "Out", sub: "", title: "" };
  if (line.place === 1) {
    const next = line.next?.school;
    return { text: "You're up", sub: next ? `${next} next` : "", title: next ? `${next} gets him if you pass` : "" };
  }
  const ahead = line.place - 1;
  const unnamed = ahead - line.ahead.length;
  const names = line.ahead.map((s) => s.school).join(", ");
  return {
    text: `${ahead} ahead`,
    sub: line.ahead[0]?.school ?? "",
    title: `Ahead of you: ${names}${unnamed > 0 ? ` +${unnamed}` : ""}`,
  };
}

// Coaches by recruiting rating, best first (staff order on ties).
export function coachesByRating<C extends { recruiting: number }>(coaches: readonly C[]): C[] {
  return coaches
    .map((c, i) => [c, i] as const)
    .sort((a, b) => b[0].recruiting - a[0].recruiting || a[1] - b[1])
    .map(([c]) => c);
}

export function pitchesLeft(state: RecruitingState): number {
  return state.coaches.reduce((sum, c) => sum + Math.max(0, c.max - c.used), 0);
}

// "CPU Finish Week" has nothing left to do when every coach has used his pitches and every
// scouting is used.
export function staffWeekDone(state: RecruitingState): boolean {
  return pitchesLeft(state) === 0 && state.scouts_used >= state.scouts_max;
}

// The meters of the pitching weeks and of the week after signing.
export function pitchMeter(state: RecruitingState): { used: number; max: number } {
  return state.coaches.reduce((m, c) => ({ used: m.used + c.used, max: m.max + c.max }), { used: 0, max: 0 });
}
