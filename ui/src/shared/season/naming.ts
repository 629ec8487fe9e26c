// The display names that follow the save's naming: the defaults, the naming of the open save laid
// over them, and the rewrite of fixed texts that name a postseason round or an award.
import type { Naming } from "../api/saveAnswers";

export const DEFAULT_NAMING: Naming = {
  playoff: "National Tournament",
  series: "Championship Series",
  series_short: "Championship Series",
  series_trip: "Championship Series",
  finals: "National Finals",
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
  coach_of_year: "Coach of the Year",
  all_american: "All-National",
  all_conference: "All-Conference",
  gold_glove: "Fielding Award",
  silver_slugger: "Hitting Award",
};

// Terms in the order they are tried at each position; the first that matches is replaced.
const TERMS: [string, keyof Naming, string][] = [
  ["College World Series (CWS)", "series", ""],
  ["College World Series", "series", ""],
  ["CWS Finals", "finals", ""],
  ["National Finals", "finals", ""],
  ["NCAA Tournament", "playoff", ""],
  ["National tournament", "playoff", ""],
  ["National championship", "playoff", ""],
  ["Player of the Year", "player_of_year", ""],
  ["Pitcher of the Year", "pitcher_of_year", ""],
  ["Freshman of the Year", "freshman_of_year", ""],
  ["Coach of the Year", "coach_of_year", ""],
  ["All-Americans", "all_american", "s"],
  ["All-American", "all_american", ""],
  ["All-America", "all_american", ""],
  ["All-Conference", "all_conference", ""],
  ["Gold Gloves", "gold_glove", "s"],
  ["Gold Glove", "gold_glove", ""],
  ["Silver Sluggers", "silver_slugger", "s"],
  ["Silver Slugger", "silver_slugger", ""],
  ["Omaha", "series_trip", ""],
  ["CWS", "series_short", ""],
  ["NCAA field", "playoff", ""],
  ["NCAA", "playoff", ""],
];

const PATTERN = new RegExp(TERMS.map(([term]) => term.replace(/[.*+?^${}()|[\]\\]/g, "\\$&")).join("|"), "g");
const BY_TERM = new Map(TERMS.map(([term, key, suffix]) => [term, { key, suffix }]));

export function mergeNaming(naming: Partial<Naming> | null | undefined): Naming {
  const merged = { ...DEFAULT_NAMING };
  for (const key of Object.keys(DEFAULT_NAMING) as (keyof Naming)[]) {
    const value = naming?.[key];
    if (typeof value === "string") merged[key] = value;
  }
  return merged;
}

// One left-to-right pass over the text.
export function rewriteWith(naming: Naming, text: string): string {
  return text.replace(PATTERN, (term) => {
    const hit = BY_TERM.get(term)!;
    return naming[hit.key] + hit.suffix;
  });
}

let installed: Naming = DEFAULT_NAMING;

// The root installs the naming of the open save on every render.
export function installNaming(naming: Partial<Naming> | null | undefined): void {
  installed = mergeNaming(naming);
}

export function rewrite(text: string): string {
  return rewriteWith(installed, text);
}
