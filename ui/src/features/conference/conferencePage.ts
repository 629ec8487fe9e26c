// What the Conference page reads from the league: the conference's table, its members, how its
// RPI compares with the other conferences', and the programs it shows first.
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";

// The mean RPI rank of the ranked rows, or null when none is ranked.
export function averageRpi(rows: readonly Pick<StandingsRow, "rpi_rank">[]): number | null {
  const ranks = rows.map((r) => r.rpi_rank).filter((r): r is number => r !== null);
  if (ranks.length === 0) return null;
  return ranks.reduce((sum, r) => sum + r, 0) / ranks.length;
}

// The conference's place among the league's conferences: 1 + those with a lower average.
export function rpiPlace(tables: readonly StandingsConference[], abbrev: string): { place: number; of: number } | null {
  const averages = tables.map((t) => ({ abbrev: t.abbrev, avg: averageRpi(t.rows) }));
  const own = averages.find((a) => a.abbrev === abbrev)?.avg;
  if (own === null || own === undefined) return null;
  return { place: 1 + averages.filter((a) => a.avg !== null && a.avg < own).length, of: tables.length };
}

export function top25Count(rows: readonly Pick<StandingsRow, "rpi_rank">[]): number {
  return rows.filter((r) => r.rpi_rank !== null && r.rpi_rank <= 25).length;
}

export function averageOvr(members: readonly Pick<ProgramListEntry, "team_ovr">[]): number | null {
  if (members.length === 0) return null;
  return members.reduce((sum, m) => sum + m.team_ovr, 0) / members.length;
}

// "<leader> leads the standings · w-l" once conference games were played.
export function raceLine(rows: readonly StandingsRow[]): string {
  const leader = rows[0];
  if (!leader || rows.every((r) => r.conf_w + r.conf_l === 0)) return "Conference play has not started";
  return `${leader.school} leads the standings \u00b7 ${leader.conf_w}-${leader.conf_l}`;
}

// The five best-ranked members.
export function nationalPicture(rows: readonly StandingsRow[]): StandingsRow[] {
  return rows
    .filter((r) => r.rpi_rank !== null)
    .sort((a, b) => a.rpi_rank! - b.rpi_rank! || a.program_id - b.program_id)
    .slice(0, 5);
}

// The five members with the best team OVR, ties by school name.
export function rosterStrength(members: readonly ProgramListEntry[]): ProgramListEntry[] {
  return [...members].sort((a, b) => b.team_ovr - a.team_ovr || a.school.localeCompare(b.school) || a.id - b.id).slice(0, 5);
}

// The members a search finds by school, nickname, city or state, sorted by school.
export function findPrograms(members: readonly ProgramListEntry[], query: string): ProgramListEntry[] {
  const text = query.trim().toLowerCase();
  return members
    .filter((m) => text === "" || [m.school, m.nickname, m.city, m.state].some((field) => field.toLowerCase().includes(text)))
    .sort((a, b) => a.school.localeCompare(b.school) || a.id - b.id);
}
