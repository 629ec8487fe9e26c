// The answers of the budget commands: the Budget view with its books, facilities, boosters and
// staff, the coach market and the allocation forecast.

export interface BudgetYear {
  year: number;
  conference: number;
  tickets: number;
  postseason: number;
  boosters: number;
  donors: number;
  camps: number;
  university: number;
  salaries: number;
  scholarships: number;
  upkeep: number;
  travel: number;
  operations: number;
  development: number;
  recruiting: number;
  projects: number;
  home_games: number;
  demand: number;
  fans: number;
  ticket_price: number;
}

export interface LedgerYear extends BudgetYear {
  reserves: number;
}

export type FacilityKind = "stadium" | "clubhouse" | "indoor" | "dev_center" | "field";

export interface FacilityEffect {
  growth: number | null;
  appeal: number | null;
  ticket: number | null;
}

export interface FacilityView {
  kind: FacilityKind;
  label: string;
  level: number;
  opened_year: number;
  condition: "new" | "good" | "dated" | "worn";
  effective: number;
  capacity: number | null;
  upkeep: number;
  effect: FacilityEffect;
  earned: number | null;
  payback: { cost: number; returned: number; paid_year: number | null } | null;
  building: [number, number] | null;
  renovating: boolean;
  next: {
    level: number;
    cost: number;
    ready_year: number;
    upkeep: number;
    capacity: number | null;
    effect: FacilityEffect;
    new_fans: number | null;
    gain: number | null;
    payback_seasons: number | null;
  } | null;
  renovation: { cost: number; ready_year: number } | null;
}

export interface BoosterView {
  id: number;
  name: string;
  background: string;
  capacity: number;
  enthusiasm: number;
  wish: string;
  last_gift: number;
  prior_gift: number | null;
  enthusiasm_change: number | null;
  met: string | null;
  new: boolean;
}

export interface StaffMember {
  id: number;
  name: string;
  role: "head" | "assistant";
  recruiting: number;
  scouting: number;
  development: number;
  salary: number;
  pitches: number;
  scouts: number;
  picks: number;
  dev_change: number;
}

export interface BudgetView {
  reserves: number;
  current: BudgetYear | null;
  previous: BudgetYear | null;
  history: LedgerYear[];
  grant: number | null;
  development_input: number;
  bonus_pitches: number;
  bonus_scouts: number;
  facilities: FacilityView[];
  boosters: BoosterView[];
  departed: BoosterView[];
  staff: StaffMember[];
  staff_development: number;
}

export interface AllocationForecast {
  development_input: number;
  bonus_pitches: number;
  bonus_scouts: number;
}
