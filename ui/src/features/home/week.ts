// The week ahead: the series of the coming week, its band, the probable starters and the
// side-by-side of national ranks.
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { StandingsRow } from "../../shared/api/standingsAnswers";
import { ordinal, rate, runsPerNine } from "../../shared/format/format";
import { isFinished, isRegularSeason, isWon } from "../../shared/season/games";
import { stageLabel } from "../../shared/season/phases";
import type { ProbableStarter, TeamRank, WeekGame } from "../../shared/api/homeAnswers";

export interface WeekPlan {
  series: WeekGame[];
  others: WeekGame[];
}

// The series is the games against the opponent met most often in the week; on a tie, the opponent
// of the later game. The other games keep their order.
export function planWeek(games: readonly WeekGame[]): WeekPlan {
  const counts = new Map<number, number>();
  for (const g of games) counts.set(g.opponent_id, (counts.get(g.opponent_id) ?? 0) + 1);
  let opponent: number | null = null;
  let most = 0;
  for (const g of games) {
    const n = counts.get(g.opponent_id)!;
    if (n >= most) {
      most = n;
      opponent = g.opponent_id;
    }
  }
  return {
    series: games.filter((g) => g.opponent_id === opponent),
    others: games.filter((g) => g.opponent_id !== opponent),
  };
}

// "Week 3 · 3 games · Conference", or the stage label for a postseason game.
export function seriesBand(series: readonly WeekGame[]): string {
  const first = series[0];
  if (!first) return "";
  const head = isRegularSeason(first) ? `Week ${first.week} \u00b7 ${series.length} ${series.length === 1 ? "game" : "games"}` : stageLabel(first.stage);
  return series.every((g) => g.conference) ? `${head} \u00b7 Conference` : head;
}

// "12-5 · 6-2 conf · RPI 10"; a program without a standings row reads "0-0".
export function sideRecord(row: Pick<StandingsRow, "w" | "l" | "conf_w" | "conf_l" | "rpi_rank"> | null | undefined): string {
  if (!row) return "0-0";
  const parts = [`${row.w}-${row.l}`];
  if (row.conf_w + row.conf_l > 0) parts.push(`${row.conf_w}-${row.conf_l} conf`);
  if (row.rpi_rank !== null && row.rpi_rank !== undefined) parts.push(`RPI ${row.rpi_rank}`);
  return parts.join(" \u00b7 ");
}

// "J. Ramirez"
export function starterName(s: Pick<ProbableStarter, "first_name" | "last_name">): string {
  return s.first_name ? `${s.first_name[0]}. ${s.last_name}` : s.last_name;
}

// "RHP · 3-1 · 2.45"
export function starterLine(s: ProbableStarter): string {
  return `${s.throws}HP \u00b7 ${s.w}-${s.l} \u00b7 ${runsPerNine(s.er, s.outs)}`;
}

const RANKED_METRICS = ["avg", "hr", "era", "k9", "fpct"];

export interface RankSide {
  value: string;
  ordinal: string;
  bar: number;
}

export interface RankRow {
  key: string;
  label: string;
  title: string;
  ours: RankSide;
  theirs: RankSide;
}

// Percent of the bar: the better the national rank, the longer; never under 4.
export function rankBar(national: number, teams: number): number {
  if (teams <= 0) return 4;
  return Math.max(4, Math.round(((teams - national + 1) / teams) * 100));
}

export function metricValue(metric: Pick<TeamRank, "key" | "kind" | "value">): string {
  if (metric.kind === "rate") return rate(metric.value, 1);
  if (metric.kind === "per") return metric.value.toFixed(metric.key === "era" ? 2 : 1);
  return String(Math.round(metric.value));
}

function side(metric: TeamRank): RankSide {
  return { value: metricValue(metric), ordinal: ordinal(metric.national), bar: rankBar(metric.national, metric.teams) };
}

// The metrics both programs hold, in the fixed order; none unless both lists are there and the
// first metric counts at least one team.
export function rankRows(ours: readonly TeamRank[] | undefined, theirs: readonly TeamRank[] | undefined): RankRow[] {
  if (!ours?.[0] || !theirs?.length || ours[0].teams < 1) return [];
  const rows: RankRow[] = [];
  for (const key of RANKED_METRICS) {
    const a = ours.find((m) => m.key === key);
    const b = theirs.find((m) => m.key === key);
    if (a && b) rows.push({ key, label: a.label, title: a.title, ours: side(a), theirs: side(b) });
  }
  return rows;
}

export interface Split {
  home: [number, number];
  road: [number, number];
}

// Won-lost at home and on the road over the finished regular-season games of a schedule.
export function homeRoadSplit(schedule: readonly ScheduleGame[]): Split {
  const split: Split = { home: [0, 0], road: [0, 0] };
  for (const g of schedule) {
    if (!isRegularSeason(g) || !isFinished(g)) continue;
    const side = g.home ? split.home : split.road;
    side[isWon(g) ? 0 : 1]++;
  }
  return split;
}

// "Rival 4-6 on the road · Home U 9-2 at home" when the user is home, the other way round when away.
export function venueLine(userHome: boolean, us: { school: string; split: Split }, them: { school: string; split: Split }): string {
  const wl = ([w, l]: [number, number]) => `${w}-${l}`;
  const theirs = userHome ? `${them.school} ${wl(them.split.road)} on the road` : `${them.school} ${wl(them.split.home)} at home`;
  const ours = userHome ? `${us.school} ${wl(us.split.home)} at home` : `${us.school} ${wl(us.split.road)} on the road`;
  return `${theirs} \u00b7 ${ours}`;
}
