// Choose a Program's list: the prestige bands, the search and conference filters, their counts and
// the takeover's checks.
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import { plural } from "../../shared/format/format";

export type PrestigeBand = "all" | "elite" | "contender" | "build";

export const PRESTIGE_BANDS: readonly { value: PrestigeBand; label: string; title: string }[] = [
  { value: "all", label: "All", title: "Every program" },
  { value: "elite", label: "Elite", title: "Prestige 80+" },
  { value: "contender", label: "Contender", title: "Prestige 60\u201379" },
  { value: "build", label: "Build", title: "Prestige under 60" },
];

export function inBand(prestige: number, band: PrestigeBand): boolean {
  switch (band) {
    case "elite":
      return prestige >= 80;
    case "contender":
      return prestige >= 60 && prestige < 80;
    case "build":
      return prestige < 60;
    default:
      return true;
  }
}

export function matchesSearch(p: ProgramListEntry, query: string): boolean {
  const q = query.trim().toLowerCase();
  return q === "" || `${p.school} ${p.nickname} ${p.city} ${p.state}`.toLowerCase().includes(q);
}

// Highest prestige first; equal prestige by id.
export function byPrestige<T extends { prestige: number; id: number }>(rows: readonly T[]): T[] {
  return [...rows].sort((a, b) => b.prestige - a.prestige || a.id - b.id);
}

export interface ProgramFilter {
  search: string;
  conference: string; // "" for all conferences
  band: PrestigeBand;
}

export function filterPrograms(programs: readonly ProgramListEntry[], filter: ProgramFilter): ProgramListEntry[] {
  return byPrestige(
    programs.filter(
      (p) => (filter.conference === "" || p.conference === filter.conference) && inBand(p.prestige, filter.band) && matchesSearch(p, filter.search),
    ),
  );
}

// "All conferences" with every program, then each conference alphabetically with its programs.
export function conferenceOptions(programs: readonly ProgramListEntry[]): { value: string; label: string; count: number }[] {
  const counts = new Map<string, number>();
  for (const p of programs) counts.set(p.conference, (counts.get(p.conference) ?? 0) + 1);
  const names = [...counts.keys()].sort((a, b) => a.localeCompare(b));
  return [{ value: "", label: "All conferences", count: programs.length }, ...names.map((c) => ({ value: c, label: c, count: counts.get(c)! }))];
}

// The programs of each band within the chosen conference; the search text does not count.
export function bandCounts(programs: readonly ProgramListEntry[], conference: string): Record<PrestigeBand, number> {
  const counts: Record<PrestigeBand, number> = { all: 0, elite: 0, contender: 0, build: 0 };
  for (const p of programs) {
    if (conference !== "" && p.conference !== conference) continue;
    for (const b of PRESTIGE_BANDS) if (inBand(p.prestige, b.value)) counts[b.value]++;
  }
  return counts;
}

export const COACH_POINTS = 100;
export const START_RATINGS = [34, 33, 33] as const;
export const MIN_RATING = 1;
export const MAX_START_RATING = 50;

export function pointsToPlace(ratings: readonly number[]): number {
  return COACH_POINTS - ratings.reduce((sum, r) => sum + r, 0);
}

// Why the program cannot be taken over yet, or null when it can: the points to place or to give
// back first, then the coach's names.
export function takeOverBlock(first: string, last: string, ratings: readonly number[]): string | null {
  const left = pointsToPlace(ratings);
  if (left < 0) return `Give back ${plural(-left, "point", "points")}`;
  if (left > 0) return `Place ${plural(left, "more point", "more points")}`;
  if (first.trim() === "" || last.trim() === "") return "Name your coach: first and last name";
  return null;
}

export function canTakeOver(first: string, last: string, ratings: readonly number[]): boolean {
  return takeOverBlock(first, last, ratings) === null;
}
