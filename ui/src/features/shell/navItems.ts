// The navigation items of the in-game shell for a phase, in their order and groups: the tasks of
// the phase by their steps, then Home and the groups in the route table's order.
import type { ViewKey } from "../../shared/game/views";
import { inPhases, ROUTES, type NavGroup, type Route } from "./routes";

export type { NavGroup } from "./routes";

export interface NavItem {
  view: ViewKey;
  label: string;
  group: NavGroup;
  badge?: number;
}

export interface NavInputs {
  phase: string;
  hasGameDay: boolean;
  view: ViewKey;
  trainingPicks: number;
  coachPoints: number;
}

const GROUPS: readonly Exclude<NavGroup, "task">[] = ["home", "Team", "League", "Office"];

export function navItems(inputs: NavInputs, routes: { readonly [K in ViewKey]: Route } = ROUTES): NavItem[] {
  const { phase } = inputs;
  const entries = (Object.keys(routes) as ViewKey[]).map((view) => [view, routes[view]] as const);
  const label = (route: Route, own?: string) => own ?? (typeof route.title === "string" ? route.title : route.title({ phase }));

  const tasks = entries
    .filter(([view, route]) => {
      const task = route.task;
      if (!task) return false;
      if (task.onGameDay) return inputs.hasGameDay || inputs.view === view;
      return inPhases(task.shows ?? route.shows, phase);
    })
    .sort(([, a], [, b]) => a.task!.step - b.task!.step);
  const items: NavItem[] = tasks.map(([view, route]) => {
    const badge = route.task!.badge ? inputs[route.task!.badge] : 0;
    const item: NavItem = { view, label: label(route, route.task!.label), group: "task" };
    if (badge) item.badge = badge;
    return item;
  });
  for (const group of GROUPS) {
    for (const [view, route] of entries) {
      if (route.nav?.group === group && inPhases(route.nav.shows, phase)) items.push({ view, label: label(route, route.nav.label), group });
    }
  }
  return items;
}
