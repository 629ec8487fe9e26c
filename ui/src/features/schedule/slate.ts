// The non-conference slate: its summary, the labels of a series, the selected series and the
// swap candidates.
import { venue } from "../../shared/season/games";
import type { ToastInput } from "../../shared/widgets/toastQueue";
import type { SlateRow, SwapCandidate, SwapOption } from "../../shared/api/scheduleAnswers";

const EN_DASH = "\u2013";

export interface SlateSummary {
  games: number;
  oppPower: string; // the games-weighted average power with one decimal, "—" without any power
  top25: number; // games against opponents ranked 25 or better
  home: number; // home games
}

// Each non-conference series weighs as many games as it holds; an opponent without a power is left
// out of the average.
export function slateSummary(rows: readonly SlateRow[]): SlateSummary {
  let games = 0;
  let top25 = 0;
  let home = 0;
  let powerGames = 0;
  let powerSum = 0;
  for (const row of rows) {
    if (row.conference) continue;
    games += row.games;
    if (isTop25(row.opponent.rank)) top25 += row.games;
    if (row.home) home += row.games;
    if (row.opponent.power !== null) {
      powerGames += row.games;
      powerSum += row.opponent.power * row.games;
    }
  }
  return { games, oppPower: powerGames > 0 ? (powerSum / powerGames).toFixed(1) : "\u2014", top25, home };
}

export function isTop25(rank: number | null | undefined): rank is number {
  return rank !== null && rank !== undefined && rank <= 25;
}

// The poll rank shown beside a school: only 25 or better.
export function rankBadge(candidate: Pick<SwapCandidate, "rank">): string | null {
  return isTop25(candidate.rank) ? String(candidate.rank) : null;
}

// "Tue" for a midweek game, "Fri–Sun" for a weekend series.
export function daysLabel(row: Pick<SlateRow, "midweek">): string {
  return row.midweek ? "Tue" : `Fri${EN_DASH}Sun`;
}

// "Week 3 · Tuesday" or "Week 3 · Fri–Sun series".
export function slotLabel(slot: { week: number; midweek: boolean }): string {
  return `Week ${slot.week} \u00b7 ${slot.midweek ? "Tuesday" : `Fri${EN_DASH}Sun series`}`;
}

// The selected series: the clicked one while it is a non-conference series of the slate, else the
// first non-conference series; null when there is none.
export function selectedSeries(rows: readonly SlateRow[], clicked: number | null): SlateRow | null {
  const open = rows.filter((r) => !r.conference);
  return open.find((r) => r.game_id === clicked) ?? open[0] ?? null;
}

// Candidates whose school or conference holds the text, ignoring case, nearest first.
export function shownCandidates(options: readonly SwapOption[], query: string): SwapOption[] {
  const q = query.trim().toLowerCase();
  const matching = q ? options.filter((o) => o.school.toLowerCase().includes(q) || o.conference.toLowerCase().includes(q)) : [...options];
  return matching
    .map((o, i) => ({ o, i }))
    .sort((a, b) => a.o.miles - b.o.miles || a.i - b.i)
    .map((x) => x.o);
}

// "<present opponent> plays <candidate's opponent>".
export function tradeText(current: Pick<SwapCandidate, "school">, candidate: Pick<SwapOption, "opponent">): string {
  return `${current.school} plays ${candidate.opponent}`;
}

export function swapToast(home: boolean, current: SwapCandidate, candidate: SwapOption): ToastInput {
  return { title: `Now ${venue({ home })} ${candidate.school}`, body: tradeText(current, candidate) };
}
