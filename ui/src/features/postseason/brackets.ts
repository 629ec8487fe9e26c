// What the Postseason screen reads off the year's brackets: who is out, the user's run and its
// status, the stage tabs, the game labels and each bracket's one-line summary.
import type { Standing } from "../../shared/api/saveAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { isFinished, isRegularSeason, venue } from "../../shared/season/games";
import { rewrite } from "../../shared/season/naming";
import { stageLabel } from "../../shared/season/phases";
import type { Bracket, BracketTeam } from "../../shared/api/postseasonAnswers";

export const STAGE_ORDER = ["conference", "regional", "super", "cws", "final"] as const;
export type Tab = "field" | "conference" | "regional" | "super" | "cws";

export function stageRank(stage: string): number {
  const i = (STAGE_ORDER as readonly string[]).indexOf(stage);
  return i < 0 ? STAGE_ORDER.length : i;
}

export function byStage(a: Bracket, b: Bracket): number {
  return stageRank(a.stage) - stageRank(b.stage) || a.id - b.id;
}

// The tab that holds a stage's brackets: the final sits with the CWS.
export function stageTab(stage: string): Exclude<Tab, "field"> {
  return stage === "final" || stage === "cws" ? "cws" : (stage as Exclude<Tab, "field">);
}

export function isNational(b: Bracket): boolean {
  return b.stage !== "conference";
}

// Losses that put a team out of an undecided bracket.
export function lossLimit(format: string): number {
  return format === "single" ? 1 : 2;
}

export function hasTeam(b: Bracket, programId: number | null): boolean {
  return b.teams.some((t) => t.program_id === programId);
}

export function isOut(b: Bracket, team: Pick<BracketTeam, "program_id" | "l">): boolean {
  if (b.champion_id !== null) return b.champion_id !== team.program_id;
  return team.l >= lossLimit(b.format);
}

export function teamState(b: Bracket, programId: number): "Won" | "Out" | "Live" {
  const team = b.teams.find((t) => t.program_id === programId);
  if (b.champion_id === programId) return "Won";
  if (!team || isOut(b, team)) return "Out";
  return "Live";
}

export function isPlayed(g: { home_runs: number | null; away_runs: number | null }): boolean {
  return g.home_runs !== null && g.away_runs !== null;
}

// "Final" once decided, "Live" once a game is played, else nothing.
export function bracketState(b: Bracket): string {
  if (b.champion_id !== null) return "Final";
  return b.games.some(isPlayed) ? "Live" : "";
}

const record = (t: Pick<BracketTeam, "w" | "l">) => `${t.w}-${t.l}`;

// "Coast State def. Bay Tech 2-1"; the champion and his record; the alive teams with their records
// after the first game; every team before it.
export function bracketSummary(b: Bracket): string {
  const champion = b.teams.find((t) => t.program_id === b.champion_id);
  if (champion && b.format === "series") {
    const runnerUp = b.teams.find((t) => t.program_id !== champion.program_id);
    if (runnerUp) return `${champion.school} def. ${runnerUp.school} ${champion.w}-${runnerUp.w}`;
  }
  if (champion) return `${champion.school} ${record(champion)}`;
  if (b.games.some(isPlayed)) {
    return b.teams
      .filter((t) => !isOut(b, t))
      .map((t) => `${t.school} ${record(t)}`)
      .join(" \u00b7 ");
  }
  return b.teams.map((t) => t.school).join(" \u00b7 ");
}

const DOUBLE_ELIM_LABELS = ["G1", "G2", "Elim", "Winners", "Elim", "Final", "If Nec."];

export function gameLabel(format: string, slot: number): string {
  if (format === "single") return "Final";
  if (format === "double_elim") return DOUBLE_ELIM_LABELS[slot - 1] ?? `G${slot}`;
  return `G${slot}`;
}

const SHORT_STAGES: Record<string, string> = { regional: "Regional", super: "Super", cws: "CWS", final: "Finals" };

// A step of the user's run: a conference bracket by its name, a national one by its stage.
export function stepLabel(b: Bracket): string {
  if (b.stage === "conference") return b.name;
  return rewrite(SHORT_STAGES[b.stage] ?? b.stage);
}

// The user's brackets by stage, then id.
export function userBrackets(brackets: readonly Bracket[], user: number | null): Bracket[] {
  return brackets.filter((b) => hasTeam(b, user)).sort(byStage);
}

// The user's next postseason game: his first game outside the regular season without a result.
export function nextPostseasonGame(schedule: readonly ScheduleGame[]): ScheduleGame | null {
  const games = [...schedule].sort((a, b) => a.day - b.day || a.id - b.id);
  return games.find((g) => !isRegularSeason(g) && !isFinished(g)) ?? null;
}

// The game state tells the standing only while the postseason runs; once the final is decided the
// brackets tell it.
export function userStanding(standing: Standing | null, brackets: readonly Bracket[], user: number | null): Standing | null {
  if (standing !== null) return standing;
  const final = brackets.find((b) => b.stage === "final");
  if (!final || final.champion_id === null) return null;
  return final.champion_id === user ? "champion" : "out";
}

export function runStatus(args: { standing: Standing | null; brackets: readonly Bracket[]; user: number | null; next: ScheduleGame | null }): string {
  const { standing, brackets, user, next } = args;
  const mine = userBrackets(brackets, user);
  const last = mine[mine.length - 1];
  if (standing === "champion") return "National Champions";
  if (standing === "out") return last && isNational(last) ? `Eliminated \u2014 ${last.name}` : "Missed the Field";
  if (next) return `Next: ${venue(next)} ${next.opponent} \u00b7 ${stageLabel(next.stage)}`;
  if (last && last.champion_id === user) return `Won the ${last.name}`;
  if (brackets.some((b) => b.stage === "regional" || b.stage === "super" || b.stage === "cws")) return "Next round TBD";
  return "Awaiting the Field";
}

// The user's school as his latest bracket names it, or "Your run".
export function runTitle(mine: readonly Bracket[], user: number | null): string {
  return mine[mine.length - 1]?.teams.find((t) => t.program_id === user)?.school ?? "Your run";
}

// The tabs of the stages that exist, the field first once the national tournament has begun.
export function stageTabs(brackets: readonly Bracket[], field: number): { key: Tab; label: string }[] {
  const has = (...stages: string[]) => brackets.some((b) => stages.includes(b.stage));
  const tabs: { key: Tab; label: string }[] = [];
  if (has("regional", "super", "cws")) tabs.push({ key: "field", label: `Field of ${field}` });
  if (has("conference")) tabs.push({ key: "conference", label: "Conf Tourneys" });
  if (has("regional")) tabs.push({ key: "regional", label: "Regionals" });
  if (has("super")) tabs.push({ key: "super", label: "Supers" });
  if (has("cws", "final")) tabs.push({ key: "cws", label: rewrite("CWS") });
  return tabs;
}

// The group of the latest stage that exists; the conference tournaments when there is none.
export function startTab(brackets: readonly Bracket[]): Tab {
  const latest = [...brackets].sort(byStage).pop();
  return latest ? stageTab(latest.stage) : "conference";
}

// The brackets of a stage tab: the CWS tab opens with the final, the others go by number.
export function tabBrackets(brackets: readonly Bracket[], tab: Tab): Bracket[] {
  const rank = (b: Bracket) => (b.stage === "final" ? 0 : 1);
  return brackets.filter((b) => stageTab(b.stage) === tab).sort((a, b) => rank(a) - rank(b) || a.number - b.number || a.id - b.id);
}

// The national champion with his record over every bracket of the year.
export function nationalChampion(brackets: readonly Bracket[]): { program_id: number; school: string; w: number; l: number } | null {
  const final = brackets.find((b) => b.stage === "final" && b.champion_id !== null);
  if (!final) return null;
  const id = final.champion_id!;
  let w = 0;
  let l = 0;
  let school = "";
  for (const b of brackets) {
    const t = b.teams.find((x) => x.program_id === id);
    if (!t) continue;
    w += t.w;
    l += t.l;
    school = t.school;
  }
  return { program_id: id, school, w, l };
}

// A conference bracket's number div 10 is its conference's id.
export function bracketConference(b: Bracket): number | null {
  return b.stage === "conference" ? Math.floor(b.number / 10) : null;
}
