// The rules of the Class Rankings screen: whether any class has signed anyone, a class's stars,
// its place in its conference and its signees from the board.
import type { ClassRankingRow, RecruitRow } from "../../shared/api/recruitingAnswers";

export function anySignee(rows: readonly ClassRankingRow[]): boolean {
  return rows.some((r) => r.signees > 0);
}

// The signees by stars, 5 down to 1, leaving out the stars no signee has.
export function starCounts(row: ClassRankingRow): { stars: number; count: number }[] {
  const counts: [number, number][] = [
    [5, row.five],
    [4, row.four],
    [3, row.three],
    [2, row.two],
    [1, row.one],
  ];
  return counts.filter(([, count]) => count > 0).map(([stars, count]) => ({ stars, count }));
}

// "<signees> signees · <points> pts · <avg>★ avg".
export function classLine(row: ClassRankingRow): string {
  return `${row.signees} signees \u00b7 ${row.points} pts \u00b7 ${row.avg_stars.toFixed(1)}\u2605 avg`;
}

// The class's place among the classes of its conference, in rank order, and their number.
export function conferencePlace(rows: readonly ClassRankingRow[], row: ClassRankingRow): { place: number; of: number } {
  const mates = rows.filter((r) => r.conference === row.conference).sort((a, b) => a.rank - b.rank);
  return { place: mates.findIndex((r) => r.program_id === row.program_id) + 1, of: mates.length };
}

// A school's signees: the board rows signed with it, best national rank first.
export function signeesOf(recruits: readonly RecruitRow[], school: string): RecruitRow[] {
  return recruits.filter((r) => r.signed_with === school).sort((a, b) => a.national_rank - b.national_rank || a.id - b.id);
}

// A star count's table cell: empty for 0.
export function starCell(count: number): string {
  return count === 0 ? "" : String(count);
}
