// The Budget screen's rules: the slider amounts against the books, the lines of revenue and costs,
// the chart's ticks, and the words of the facility cards, the booster news and the staff tiles.
import type { BoosterView, BudgetView, BudgetYear, FacilityEffect, FacilityKind, FacilityView, StaffMember } from "../../shared/api/budgetAnswers";
import { money, plural, signedNumber } from "../../shared/format/format";

export const MOST_ASSISTANTS = 5;
export const ALLOCATION_STEP = 25_000;

export interface Amounts {
  development: number;
  recruiting: number;
}

// The current books' allocations (0 and 0 without books).
export function bookedAmounts(view: BudgetView): Amounts {
  return { development: view.current?.development ?? 0, recruiting: view.current?.recruiting ?? 0 };
}

export function isUnsaved(amounts: Amounts, view: BudgetView): boolean {
  const booked = bookedAmounts(view);
  return amounts.development !== booked.development || amounts.recruiting !== booked.recruiting;
}

// The reserves once the amounts are set: what the raise takes, or what a cut gives back.
export function reservesAfter(amounts: Amounts, view: BudgetView): number {
  const booked = bookedAmounts(view);
  return view.reserves - (amounts.development + amounts.recruiting - booked.development - booked.recruiting);
}

export interface SliderScale {
  max: number;
  marks: { value: number; label: string }[];
}

// Development runs to $2M (or the current allocation when higher), marked at $0, $500K and $1M
// or the current allocation; recruiting to $1M, marked at $0, $300K and $600K or the allocation.
export function developmentScale(current: number): SliderScale {
  const top = Math.max(1_000_000, current);
  return { max: Math.max(2_000_000, current), marks: [mark(0), mark(500_000), mark(top)] };
}

export function recruitingScale(current: number): SliderScale {
  return { max: Math.max(1_000_000, current), marks: [mark(0), mark(300_000), mark(Math.max(600_000, current))] };
}

function mark(value: number) {
  return { value, label: tickLabel(value) };
}

type Line = { key: keyof BudgetYear; label: string };

export const REVENUE_LINES: readonly Line[] = [
  { key: "conference", label: "Conference distribution" },
  { key: "tickets", label: "Tickets" },
  { key: "postseason", label: "Postseason" },
  { key: "boosters", label: "Boosters" },
  { key: "donors", label: "Small donors" },
  { key: "camps", label: "Camps and sponsorships" },
  { key: "university", label: "University support" },
];

export const COST_LINES: readonly Line[] = [
  { key: "salaries", label: "Staff salaries" },
  { key: "scholarships", label: "Scholarships" },
  { key: "upkeep", label: "Facility upkeep" },
  { key: "travel", label: "Travel" },
  { key: "operations", label: "Game operations" },
];

const sum = (year: BudgetYear, lines: readonly Line[]) => lines.reduce((total, line) => total + year[line.key], 0);

export const revenue = (year: BudgetYear) => sum(year, REVENUE_LINES);
export const fixedCosts = (year: BudgetYear) => sum(year, COST_LINES);
export const netProfit = (year: BudgetYear) => revenue(year) - fixedCosts(year);
export const allocated = (year: BudgetYear) => year.development + year.recruiting + year.projects;

const TICK_STEPS = [100_000, 250_000, 500_000, 1_000_000, 2_000_000, 2_500_000, 5_000_000, 10_000_000, 20_000_000, 25_000_000, 50_000_000];

// The first step that reaches the largest value in at most four steps.
export function tickStep(largest: number): number {
  return TICK_STEPS.find((step) => step * 4 >= Math.abs(largest)) ?? 100_000_000;
}

// "$1.5M", "$2M", "$250K", "$0", "−$500K".
export function tickLabel(value: number): string {
  const abs = Math.abs(value);
  const minus = value < 0 ? "\u2212" : "";
  if (abs === 0) return "$0";
  if (abs >= 1_000_000) return `${minus}$${Number((abs / 1_000_000).toFixed(1))}M`;
  return `${minus}$${Math.round(abs / 1_000)}K`;
}

// '29 for 2029.
export function seasonLabel(year: number): string {
  return `\u2019${String(year % 100).padStart(2, "0")}`;
}

export const FACILITY_PURPOSE: Record<FacilityKind, string> = {
  stadium: "Seats. Crowds beyond them are turned away. Hosting a regional takes level 2, a super regional level 3.",
  clubhouse: "Recruit interest +3 a level.",
  indoor: "Hitters' growth. Level 2 is standard; each level is 8%.",
  dev_center: "Pitchers' growth. Level 2 is standard; each level is 8%.",
  field: "+$1.25 a ticket a level. Hosting takes level 2.",
};

// What a facility does at a level: growth against the standard, recruit appeal or ticket money.
export function effectText(kind: FacilityKind, effect: FacilityEffect): string | null {
  if (effect.growth !== null) {
    const who = kind === "indoor" ? "Hitters" : "Pitchers";
    const change = Math.round((effect.growth - 1) * 100);
    return `${who} ${change === 0 ? "standard" : `${signedNumber(change)}%`} growth`;
  }
  if (effect.appeal !== null) return `+${effect.appeal} with every recruit`;
  if (effect.ticket !== null) return `+$${effect.ticket.toFixed(2)} a ticket`;
  return null;
}

// The tag and tooltip of a condition other than good.
export function conditionNote(f: FacilityView): { tag: string; tip: string } | null {
  const stadium = f.kind === "stadium";
  if (f.condition === "new") return { tag: "New", tip: stadium ? "Draws 10% bigger crowds" : "Opened within three seasons" };
  if (f.condition === "good") return null;
  return { tag: f.condition === "dated" ? "Dated" : "Worn", tip: stadium ? "Draws smaller crowds" : `Plays at level ${f.effective}` };
}

// The next step of a facility: the project under way, the next level with its forecast, or the top.
export function nextStepText(f: FacilityView): { title: string; forecast: string | null } {
  if (f.building) {
    const [level, year] = f.building;
    return { title: f.renovating ? `Renovating \u00b7 reopens ${year}` : `Level ${level} opens ${year}`, forecast: null };
  }
  if (!f.next) return { title: "Top level", forecast: null };
  const next = f.next;
  const title = `Level ${next.level}: ${money(next.cost)} \u00b7 opens ${next.ready_year}`;
  const payback = next.payback_seasons !== null ? ` \u00b7 pays back in ${plural(next.payback_seasons, "season", "seasons")}` : "";
  if (f.kind === "stadium") {
    if (next.new_fans === null) return { title, forecast: null };
    if (next.new_fans <= 0) return { title, forecast: "No new seats would sell at today's crowds" };
    return { title, forecast: `Sells ${next.new_fans.toLocaleString("en-US")} more a game${payback}` };
  }
  const effect = effectText(f.kind, next.effect);
  return { title, forecast: effect === null ? null : `${effect}${f.kind === "field" ? payback : ""}` };
}

export interface BoosterNews {
  kind: "Wish met" | "Joined" | "Left";
  name: string;
  text: string;
}

export function boosterNews(boosters: readonly BoosterView[], departed: readonly BoosterView[]): BoosterNews[] {
  const news: BoosterNews[] = [];
  for (const b of boosters) if (b.met !== null) news.push({ kind: "Wish met", name: b.name, text: b.met });
  for (const b of boosters) if (b.new) news.push({ kind: "Joined", name: b.name, text: `${b.background} \u00b7 Up to ${money(b.capacity)} a year` });
  for (const b of departed) news.push({ kind: "Left", name: b.name, text: `Enthusiasm ${b.enthusiasm} \u00b7 Gave ${money(b.last_gift)}` });
  return news;
}

// The staff's weekly pitches and scouting reports with the budget's bonus, and its training picks.
export function staffCapacity(staff: readonly StaffMember[], view: BudgetView) {
  const total = (pick: (m: StaffMember) => number) => staff.reduce((a, m) => a + pick(m), 0);
  return {
    pitches: total((m) => m.pitches) + view.bonus_pitches,
    scouts: total((m) => m.scouts) + view.bonus_scouts,
    picks: total((m) => m.picks),
    payroll: total((m) => m.salary),
    assistants: staff.filter((m) => m.role === "assistant").length,
  };
}

// "−3", "+2" or "—" for no change.
export function devChangeText(change: number): string {
  return change === 0 ? "\u2014" : signedNumber(change);
}

// The boosters' tiles: this year's gifts and their change, the mean enthusiasm and its mean change,
// the summed capacity, and how many joined.
export function boosterSummary(boosters: readonly BoosterView[], departed: readonly BoosterView[]) {
  const gave = boosters.reduce((a, b) => a + b.last_gift, 0) + departed.reduce((a, b) => a + b.last_gift, 0);
  const priors = boosters.filter((b) => b.prior_gift !== null);
  const gaveChange = priors.length > 0 ? priors.reduce((a, b) => a + b.last_gift - (b.prior_gift ?? 0), 0) : null;
  const mean = (values: number[]) => (values.length > 0 ? values.reduce((a, v) => a + v, 0) / values.length : null);
  const changes = boosters.flatMap((b) => (b.enthusiasm_change === null ? [] : [b.enthusiasm_change]));
  return {
    gave,
    gaveChange,
    enthusiasm: mean(boosters.map((b) => b.enthusiasm)),
    enthusiasmChange: mean(changes),
    capacity: boosters.reduce((a, b) => a + b.capacity, 0),
    joined: boosters.filter((b) => b.new).length,
  };
}
