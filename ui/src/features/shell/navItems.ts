// The navigation items of the in-game shell for a phase, in their order and groups.
import { phaseIndex, PHASE_VIEWS } from "../../shared/season/phases";

export type NavGroup = "task" | "home" | "Team" | "League" | "Office";

export interface NavItem {
  view: string;
  label: string;
  group: NavGroup;
  badge?: number;
}

export interface NavInputs {
  phase: string;
  hasGameDay: boolean;
  view: string;
  trainingPicks: number;
  coachPoints: number;
}

export function navItems({ phase, hasGameDay, view, trainingPicks, coachPoints }: NavInputs): NavItem[] {
  const items: NavItem[] = [];
  const task = (view: string, label: string, badge?: number) =>
    items.push(badge ? { view, label, group: "task", badge } : { view, label, group: "task" });

  if (hasGameDay || view === "game") task("game", "Game Day");
  const phaseView = PHASE_VIEWS[phase];
  if (phaseView) task("phase", phaseView);
  if (phase === "roster_attrition") task("cuts", "Cut Players");
  if (phase === "preseason") {
    task("positions", "Positions");
    task("training", "Training", trainingPicks);
    task("lineup", "Lineup & Staff");
    task("schedule", "Schedule");
  }
  if (phase === "postseason_wrap") {
    task("national", "National Review");
    task("conference-summary", "Conference Summary");
    task("awards", "Awards");
    task("evaluation", "Evaluation", coachPoints);
  }
  items.push({ view: "home", label: "Home", group: "home" });

  const team: [string, string][] = [];
  if (phase !== "preseason") team.push(["schedule", "Schedule"]);
  team.push(["roster", "Roster"]);
  if (phase !== "preseason") team.push(["lineup", "Lineup"]);
  team.push(["stats", "Stats"]);
  if (phase !== "program_investment") team.push(["finances", "Finances"]);
  for (const [v, label] of team) items.push({ view: v, label, group: "Team" });

  const league: [string, string][] = [["scoreboard", "Scoreboard"], ["standings", "Standings"]];
  if (phaseIndex(phase) >= phaseIndex("postseason")) league.push(["postseason", "Postseason"]);
  league.push(["rankings", "Rankings"]);
  if (phase === "development") league.push(["class-rankings", "Class Rankings"]);
  league.push(["leaderboards", "Leaderboards"]);
  for (const [v, label] of league) items.push({ view: v, label, group: "League" });

  items.push({ view: "career", label: "Career", group: "Office" }, { view: "history", label: "History", group: "Office" });
  return items;
}
