// The rules of the leaders and the record book: scopes as keys, the categories, how a board's
// values read, and the filters, sorts and pages of a full ranking and of the ratings board.
import type { RecordRow } from "../../shared/api/historyAnswers";
import type { LeaderScope, LeaderSpan } from "../../shared/api/commandTypes";
import type { PlayerRatingsRow } from "../../shared/api/teamAnswers";

export type Mode = "leaderboards" | "records";
export type StatGroup = "batting" | "pitching" | "ratings";
export type SpanKind = LeaderSpan["kind"];

export const BATTING_CATEGORIES = ["WAR", "AVG", "OBP", "SLG", "OPS", "ISO", "BABIP", "BB%", "K%", "HR", "RBI", "H", "R", "2B", "SB", "Fld"] as const;
export const PITCHING_CATEGORIES = ["WAR", "ERA", "FIP", "WHIP", "K/9", "BB/9", "HR/9", "K/BB", "SO", "W", "SV", "IP"] as const;

export function categories(group: StatGroup): readonly string[] {
  return group === "batting" ? BATTING_CATEGORIES : group === "pitching" ? PITCHING_CATEGORIES : [];
}

// A group's boards in the order of its categories, whatever order they came in; a board of no
// known category goes last.
export function inCategoryOrder<B extends { stat: string }>(boards: readonly B[], group: StatGroup): B[] {
  const order = categories(group);
  const place = (b: B) => (order.includes(b.stat) ? order.indexOf(b.stat) : order.length);
  return [...boards].sort((a, b) => place(a) - place(b));
}

// The category open after the group changes: the first of the new group while one was open;
// none for Ratings.
export function categoryAfterGroup(open: string | null, group: StatGroup): string | null {
  if (group === "ratings" || open === null) return null;
  return categories(group)[0] ?? null;
}

// A scope on screen: "n", "c:<id>" or "p:<id>".
export function scopeKey(scope: LeaderScope): string {
  return scope.kind === "national" ? "n" : `${scope.kind === "conference" ? "c" : "p"}:${scope.id}`;
}

export function scopeFromKey(key: string): LeaderScope {
  const [kind, id] = key.split(":");
  const n = Number(id);
  if (kind === "c" && Number.isInteger(n)) return { kind: "conference", id: n };
  if (kind === "p" && Number.isInteger(n)) return { kind: "program", id: n };
  return { kind: "national" };
}

// The span asked: leaderboards always a season; the record book its chosen kind. None while a
// season span has no season.
export function spanFor(mode: Mode, kind: SpanKind, year: number | null): LeaderSpan | null {
  const k = mode === "leaderboards" ? "season" : kind;
  if (k === "season") return year === null ? null : { kind: "season", year };
  return { kind: k };
}

// The season shown: the chosen one while it is listed, else the newest.
export function shownYear(years: readonly number[], chosen: number | null): number | null {
  return chosen !== null && years.includes(chosen) ? chosen : (years[0] ?? null);
}

export interface RatesNote {
  text: string;
  title?: string;
}

export function ratesNote(group: StatGroup, span: SpanKind): RatesNote {
  if (group === "ratings") return { text: "Current roster ratings" };
  if (span === "career")
    return {
      text: "Rates: 300 PA or 100 IP",
      title: "Career rates need 300 PA or 100 IP. A scoped career counts only its seasons in that scope. Counting categories need a positive total.",
    };
  return {
    text: "Rates: 2 PA or 1 IP per team game",
    title: "Rates need 2 PA or 1 IP per team game. Includes the postseason and the season in progress. Counting categories need a positive total.",
  };
}

// The full ranking's filters.
export type RankingSort = "rank" | "player" | "school";

export interface RankingFilters {
  search: string;
  position: string; // "" for all
  sort: RankingSort;
  mine: boolean;
}

export const NO_FILTERS: RankingFilters = { search: "", position: "", sort: "rank", mine: false };

export function filtersSet(f: RankingFilters): boolean {
  return f.search !== "" || f.position !== "" || f.sort !== "rank" || f.mine;
}

export function listedPositions(rows: readonly RecordRow[]): string[] {
  return [...new Set(rows.map((r) => r.position))].sort();
}

// The rows in the sort's order: by rank as they come, or by player or school name with the rank
// between equal names. The filters keep this order, so a list is sorted once for each sort and
// not again when a filter changes.
export function rankingOrder(rows: readonly RecordRow[], sort: RankingSort): readonly RecordRow[] {
  if (sort === "player") return [...rows].sort((a, b) => a.name.localeCompare(b.name) || a.rank - b.rank);
  if (sort === "school") return [...rows].sort((a, b) => a.school.localeCompare(b.school) || a.rank - b.rank);
  return rows;
}

// The rows the search, the position and the program toggle keep, in the order they come in.
export function rankingMatches(rows: readonly RecordRow[], f: Omit<RankingFilters, "sort">, userProgram: number | null): readonly RecordRow[] {
  const text = f.search.trim().toLowerCase();
  if (text === "" && f.position === "" && !f.mine) return rows;
  return rows.filter(
    (r) =>
      (f.position === "" || r.position === f.position) &&
      (!f.mine || r.program_id === userProgram) &&
      (text === "" || r.name.toLowerCase().includes(text) || r.school.toLowerCase().includes(text) || r.years.toLowerCase().includes(text)),
  );
}

// Paging: the page shown (a page beyond the last shows the last) and the rows on it.
export interface Paged<R> {
  page: number; // from 0
  pages: number;
  rows: R[];
  first: number; // the first row's place, from 1; 0 when there are none
  last: number;
}

export function pageOf<R>(rows: readonly R[], size: number, page: number): Paged<R> {
  const pages = Math.max(1, Math.ceil(rows.length / size));
  const p = Math.min(Math.max(0, page), pages - 1);
  const slice = rows.slice(p * size, (p + 1) * size);
  return { page: p, pages, rows: slice, first: slice.length === 0 ? 0 : p * size + 1, last: p * size + slice.length };
}

// The ratings board.
export const RATING_POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH", "SP", "RP"] as const;
export const RATING_CLASSES: readonly [string, string][] = [
  ["IN", "Incoming"],
  ["FR", "Freshman"],
  ["SO", "Sophomore"],
  ["JR", "Junior"],
  ["SR", "Senior"],
  ["--", "Unclassified"],
];

// The grade's sort value: A 10, B 7, C 4, D 1, else 0; plus 2 for "+", 0 for "-", 1 otherwise.
export function potentialValue(grade: string | null | undefined): number {
  if (!grade) return 0;
  const base: Record<string, number> = { A: 10, B: 7, C: 4, D: 1 };
  const letter = base[grade[0]!] ?? 0;
  const mark = grade.endsWith("+") ? 2 : grade.endsWith("-") ? 0 : 1;
  return letter + mark;
}

export function positionOrder(position: string): number {
  const i = (RATING_POSITIONS as readonly string[]).indexOf(position);
  return i < 0 ? RATING_POSITIONS.length : i;
}

export function classOrder(cls: string): number {
  const i = RATING_CLASSES.findIndex(([key]) => key === cls);
  return i < 0 ? RATING_CLASSES.length : i;
}

export interface RatingsFilters {
  search: string;
  position: string;
  cls: string;
}

export const NO_RATINGS_FILTERS: RatingsFilters = { search: "", position: "", cls: "" };

// The rostered players of a scope, then the filters.
export function ratingsRows(rows: readonly PlayerRatingsRow[], scope: LeaderScope, f: RatingsFilters): PlayerRatingsRow[] {
  const text = f.search.trim().toLowerCase();
  return rows.filter(
    (r) =>
      (scope.kind === "national" || (scope.kind === "conference" ? r.conference_id === scope.id : r.program_id === scope.id)) &&
      (text === "" || [r.first_name, r.last_name, r.school, r.conference].some((t) => t.toLowerCase().includes(text))) &&
      (f.position === "" || r.position === f.position) &&
      (f.cls === "" || r.class === f.cls),
  );
}

// A rating cell of the board: hitter ratings 0-7, pitcher ratings 8-12; the other kind has none
// (and sorts as -1).
export function boardRating(row: Pick<PlayerRatingsRow, "position" | "ratings">, index: number): number | null {
  const pitcher = row.position === "SP" || row.position === "RP";
  const own = pitcher ? index - 8 : index;
  if (pitcher ? index < 8 : index >= 8) return null;
  return row.ratings[own] ?? null;
}
