// The names of the awards as the screens show them, through the save's naming, and the texts made
// from them: an honour with its count, the stat pairs of a season line, and the weight that orders a
// player's honours.
import type { AwardEntry, AwardKind } from "../../shared/api/awardsAnswers";
import { rewrite } from "../../shared/season/naming";

const NAMES: Record<AwardKind, string> = {
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
  all_american: "All-American",
  all_conference: "All-Conference",
  gold_glove: "Gold Glove",
  silver_slugger: "Silver Slugger",
};

export const SINGLE_KINDS: readonly AwardKind[] = ["player_of_year", "pitcher_of_year", "freshman_of_year"];

// "Gold Glove", or "Conference Gold Glove" for a conference's award; All-American and
// All-Conference take no prefix.
export function awardName(kind: AwardKind, national = true): string {
  const name = rewrite(NAMES[kind] ?? kind);
  const prefixed = !national && kind !== "all_conference" && kind !== "all_american";
  return prefixed ? `Conference ${name}` : name;
}

// "2× Gold Glove" for a count above one.
export function honorText(kind: AwardKind, national: boolean, count = 1): string {
  const name = awardName(kind, national);
  return count > 1 ? `${count}× ${name}` : name;
}

// The honour text of one stored award.
export function entryHonor(entry: Pick<AwardEntry, "kind" | "conference_id" | "team">): string {
  const national = entry.conference_id === null;
  if (entry.kind === "all_american") return `${awardName("all_american")} (${teamName(entry.team)})`;
  return awardName(entry.kind, national);
}

export function teamName(team: number): string {
  return team === 1 ? "First team" : team === 2 ? "Second team" : team === 3 ? "Third team" : "Team";
}

// A season line's figures: pieces split at ", " and " · "; a piece with a space after its first
// character is its value and its label; a lone value is a won-lost record ("W-L") or an average
// (an average that is undefined, "---", stays an average).
export function statPairs(line: string): [string, string][] {
  return line
    .split(/, | · /)
    .filter((piece) => piece.length > 0)
    .map((piece) => {
      const space = piece.indexOf(" ", 1);
      if (space > 0) return [piece.slice(0, space), piece.slice(space + 1)];
      return [piece, /\d-\d/.test(piece) ? "W-L" : "AVG"];
    });
}

// The order of a player's honours, best first: the single awards, the All-American teams, then
// All-Conference, the gold glove and the silver slugger; a conference's single award half a place
// lower, a conference's gold glove or silver slugger two places.
export function awardWeight(entry: Pick<AwardEntry, "kind" | "conference_id" | "team">): number {
  const conference = entry.conference_id !== null;
  switch (entry.kind) {
    case "player_of_year":
      return conference ? 0.5 : 0;
    case "pitcher_of_year":
      return conference ? 1.5 : 1;
    case "freshman_of_year":
      return conference ? 2.5 : 2;
    case "all_american":
      return 3 + entry.team;
    case "all_conference":
      return 6.5;
    case "gold_glove":
      return conference ? 9 : 7;
    case "silver_slugger":
      return conference ? 10 : 8;
  }
  return 99;
}

// The last word of a name: the sort key of cards ordered by last name.
export function lastName(name: string): string {
  const words = name.trim().split(/\s+/);
  return words[words.length - 1] ?? name;
}

export function byLastName<T extends { name: string }>(items: readonly T[]): T[] {
  return [...items].sort((a, b) => lastName(a.name).localeCompare(lastName(b.name)) || a.name.localeCompare(b.name));
}
