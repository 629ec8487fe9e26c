// What the Standings screen reads off a conference table: games behind, form, the RPI move, the
// cut line, the odds texts and a program's remaining conference series.
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { SelectOption } from "../../shared/widgets/Select";
import { ordinal } from "../../shared/format/format";
import { finishedGames, isFinished, isRegularSeason, isWon, resultText, venue } from "../../shared/season/games";
import type { OddsLine, OddsRow, StandingsRow, StandingsConference } from "../../shared/api/standingsAnswers";

const DASH = "\u2014";

// Half a game per win or loss apart from the first row; "—" for the leaders and anyone level.
export function gamesBehind(first: Pick<StandingsRow, "conf_w" | "conf_l">, row: Pick<StandingsRow, "conf_w" | "conf_l">): string {
  const behind = (first.conf_w - row.conf_w + row.conf_l - first.conf_l) / 2;
  return behind <= 0 ? DASH : String(behind);
}

export function streakText(streak: number): { text: string; tone?: "good" | "bad" } {
  if (streak > 0) return { text: `W${streak}`, tone: "good" };
  if (streak < 0) return { text: `L${-streak}`, tone: "bad" };
  return { text: DASH };
}

export function lastTenText([w, l]: readonly [number, number]): string {
  return w + l === 0 ? DASH : `${w}-${l}`;
}

// The rank and its move since last week: "12 ↑3", "40 ↓1", "7"; "—" unranked.
export function rpiText(rank: number | null, prior: number | null): { rank: string; move?: string; tone?: "good" | "bad" } {
  if (rank === null) return { rank: DASH };
  if (prior === null || prior === rank) return { rank: String(rank) };
  return prior > rank
    ? { rank: String(rank), move: `\u2191${prior - rank}`, tone: "good" }
    : { rank: String(rank), move: `\u2193${rank - prior}`, tone: "bad" };
}

// The run differential's bar from the middle: at most half the width, for the largest |diff|.
export function diffBarPercent(diff: number, largest: number): number {
  return largest === 0 ? 0 : (Math.abs(diff) / largest) * 50;
}

export function largestDiff(rows: readonly Pick<StandingsRow, "runs_for" | "runs_against">[]): number {
  return rows.reduce((m, r) => Math.max(m, Math.abs(r.runs_for - r.runs_against)), 0);
}

// The tournament's cut line: the place of the last team inside the berths, when the tournament
// leaves anyone out.
export function cutPlace(table: Pick<StandingsConference, "berths" | "rows">): number | null {
  return table.berths > 0 && table.berths < table.rows.length ? table.berths : null;
}

export function rowMarks(table: StandingsConference, index: number, userProgramId: number | null): string | undefined {
  const row = table.rows[index]!;
  const marks = [];
  if (row.program_id === userProgramId) marks.push("mine");
  if (row.berth === "out") marks.push("out");
  if (cutPlace(table) === index + 1) marks.push("cut");
  return marks.length > 0 ? marks.join(" ") : undefined;
}

// The user's conference, or the first.
export function startConference(tables: readonly StandingsConference[], userProgramId: number | null): number | null {
  const mine = tables.find((t) => t.rows.some((r) => r.program_id === userProgramId));
  return (mine ?? tables[0])?.conference_id ?? null;
}

export function conferenceOptions(tables: readonly StandingsConference[], userProgramId: number | null): SelectOption<number>[] {
  return tables.map((t) => ({
    value: t.conference_id,
    label: t.name,
    sub: t.rows.some((r) => r.program_id === userProgramId) ? "Yours" : undefined,
  }));
}

// 0.004 "<1%", 0.996 ">99%", 0.5 "50%", 0 "—".
export function oddsText(p: number): string {
  if (p <= 0) return DASH;
  if (p >= 1) return "100%";
  if (p < 0.005) return "<1%";
  if (p > 0.995) return ">99%";
  return `${Math.round(p * 100)}%`;
}

export const ODDS_KINDS: readonly { key: keyof OddsLine; label: string }[] = [
  { key: "conf_title", label: "Conference title" },
  { key: "field", label: "NCAA field" },
  { key: "cws", label: "Omaha" },
];

// The change from the opening line in whole percentage points: "↑12", "↓3", "—".
export function oddsMove(now: number, opening: number): { text: string; tone?: "good" | "bad" } {
  const points = Math.round(now * 100) - Math.round(opening * 100);
  if (points > 0) return { text: `\u2191${points}`, tone: "good" };
  if (points < 0) return { text: `\u2193${-points}`, tone: "bad" };
  return { text: DASH };
}

export function oddsByProgram(odds: readonly OddsRow[] | null | undefined): ReadonlyMap<number, OddsRow> {
  return new Map((odds ?? []).map((o) => [o.program_id, o]));
}

// "1st in the MWC · Clinched a berth".
export function placeLine(place: number, abbrev: string, berth: StandingsRow["berth"]): string {
  const status = berth === "clinched" ? " \u00b7 Clinched a berth" : berth === "out" ? " \u00b7 Eliminated" : "";
  return `${ordinal(place)} in the ${abbrev}${status}`;
}

export function recordLine(row: Pick<StandingsRow, "conf_w" | "conf_l" | "w" | "l" | "rpi_rank">): string {
  const rpi = row.rpi_rank !== null ? ` \u00b7 RPI ${row.rpi_rank}` : "";
  return `${row.conf_w}-${row.conf_l} conf \u00b7 ${row.w}-${row.l} overall${rpi}`;
}

function inDayOrder(schedule: readonly ScheduleGame[]): ScheduleGame[] {
  return [...schedule].sort((a, b) => a.day - b.day || a.id - b.id);
}

export interface FormGame {
  id: number;
  won: boolean;
  title: string;
}

// The last ten finished games of a schedule, oldest first: "W 5-3 vs Ridge State".
export function lastTenGames(schedule: readonly ScheduleGame[]): FormGame[] {
  return finishedGames(inDayOrder(schedule))
    .slice(-10)
    .map((g) => ({ id: g.id, won: isWon(g), title: `${resultText(g)} ${venue(g)} ${g.opponent}` }));
}

export interface Series {
  week: number;
  home: boolean;
  opponent_id: number;
  opponent: string;
  games: number;
}

// The unplayed regular-season conference games, consecutive games of one week against one
// opponent at one site merged into one series.
export function remainingSeries(schedule: readonly ScheduleGame[]): Series[] {
  const series: Series[] = [];
  for (const g of inDayOrder(schedule)) {
    if (!isRegularSeason(g) || !g.conference || isFinished(g)) continue;
    const last = series[series.length - 1];
    if (last && last.week === g.week && last.opponent_id === g.opponent_id && last.home === g.home) last.games += 1;
    else series.push({ week: g.week, home: g.home, opponent_id: g.opponent_id, opponent: g.opponent, games: 1 });
  }
  return series;
}
