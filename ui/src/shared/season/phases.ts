// Phases and their labels, stage and finish labels, the header line and the week shown.
import type { GameState } from "../api/saveAnswers";
import type { StandingsRow } from "../api/standingsAnswers";
import { rewrite } from "./naming";

export const PHASES = [
  ["preseason", "Preseason"],
  ["regular_season", "Regular Season"],
  ["postseason", "Postseason"],
  ["postseason_wrap", "Season Review"],
  ["program_investment", "Budget"],
  ["roster_attrition", "Roster Turnover"],
  ["recruiting", "Recruiting"],
  ["class_rankings", "Class Rankings"],
  ["development", "Development"],
] as const;

const PHASE_LABELS = new Map<string, string>(PHASES);

export function phaseLabel(phase: string): string {
  return PHASE_LABELS.get(phase) ?? phase;
}

export function phaseIndex(phase: string): number {
  return PHASES.findIndex(([key]) => key === phase);
}

const STAGE_LABELS: Readonly<Record<string, string>> = {
  regular: "Regular Season",
  conference: "Conference Tournament",
  regional: "Regional",
  super: "Super Regional",
  cws: "College World Series",
  final: "CWS Finals",
};

const FINISH_LABELS: Readonly<Record<string, string>> = {
  none: "",
  conference: "Conf Tournament",
  regional: "Regional",
  super: "Super Regional",
  cws: "CWS",
  finals: "CWS Finals",
  champion: "National Champion",
};

export function stageLabel(stage: string): string {
  return rewrite(STAGE_LABELS[stage] ?? stage);
}

export function finishLabel(finish: string): string {
  return rewrite(FINISH_LABELS[finish] ?? finish);
}

// "2027 · Recruiting · Week 2 · 30-20 (15-9)", leaving out the empty parts.
export function headerLine(
  state: Pick<GameState, "year" | "phase" | "recruiting_week" | "signing_wave">,
  row: Pick<StandingsRow, "w" | "l" | "conf_w" | "conf_l"> | null | undefined,
): string {
  const parts = [String(state.year), phaseLabel(state.phase)];
  if (state.recruiting_week >= 1 && state.recruiting_week <= 4) parts.push(`Week ${state.recruiting_week}`);
  else if (state.recruiting_week === 5) parts.push(`Wave ${state.signing_wave + 1}`);
  if (row && row.w + row.l > 0) parts.push(`${row.w}-${row.l} (${row.conf_w}-${row.conf_l})`);
  return parts.filter((p) => p !== "").join(" \u00b7 ");
}

// The week Home, the Scoreboard and the Conference page open on.
export function weekShown(state: Pick<GameState, "week" | "phase">): number {
  const week = state.week !== null && state.week !== undefined ? state.week - 1 : state.phase === "preseason" ? 1 : 14;
  return Math.min(14, Math.max(1, week));
}

export interface PhaseHint {
  title: string;
  body: string;
}

export const PHASE_HINTS: Readonly<Record<string, PhaseHint>> = {
  preseason: {
    title: "Preseason",
    body: "Set the lineup and spend your training picks. The staff sets the lineup if you don't.",
  },
  regular_season: {
    title: "Regular season",
    body: "Sim by the week, or Play Next Game to manage one yourself.",
  },
};
