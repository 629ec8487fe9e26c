// What the box-score panel reads out of a box score: batter tags, the extra-base notes, the
// winner and the team shown first.
import { weekOrStage } from "../../shared/season/games";
import type { BoxBatter, BoxScore, BoxTeam } from "../../shared/api/resultsAnswers";

// "PH-LF" for a pinch hitter who stayed in the field, "PR" for a pinch runner who became the DH,
// the position for everyone else.
export function batterTag(batter: Pick<BoxBatter, "entered" | "position">): string {
  const prefix = batter.entered === "pinch_hitter" ? "PH" : batter.entered === "pinch_runner" ? "PR" : null;
  if (!prefix) return batter.position;
  return batter.position === "DH" ? prefix : `${prefix}-${batter.position}`;
}

export function isSubstitute(batter: Pick<BoxBatter, "entered">): boolean {
  return batter.entered !== null;
}

export type NoteStat = "doubles" | "triples" | "hr" | "sb";

export const BOX_NOTES: readonly (readonly [string, NoteStat])[] = [
  ["2B", "doubles"],
  ["3B", "triples"],
  ["HR", "hr"],
  ["SB", "sb"],
];

// The notes under the batting table: each label with the batters who have at least one, the count
// after a name when more than one; a note without names is left out.
export function boxNotes(batting: readonly BoxBatter[]): { label: string; text: string }[] {
  const notes: { label: string; text: string }[] = [];
  for (const [label, stat] of BOX_NOTES) {
    const names = batting.filter((b) => b[stat] > 0).map((b) => (b[stat] > 1 ? `${b.name} ${b[stat]}` : b.name));
    if (names.length > 0) notes.push({ label, text: names.join(", ") });
  }
  return notes;
}

// The index of the winning team (0 away, 1 home), or null for a tie.
export function winnerIndex(teams: readonly [Pick<BoxTeam, "runs">, Pick<BoxTeam, "runs">]): 0 | 1 | null {
  if (teams[0].runs === teams[1].runs) return null;
  return teams[0].runs > teams[1].runs ? 0 : 1;
}

// The team shown first: the user's when he played, else the away team.
export function firstTeam(box: Pick<BoxScore, "teams">, userProgramId: number | null | undefined): number {
  return box.teams[1].program_id === userProgramId ? box.teams[1].program_id : box.teams[0].program_id;
}

// "Week 3 · Tue · Final", "Regional · Sat · Final".
export function boxEyebrow(box: Pick<BoxScore, "stage" | "week" | "weekday">): string {
  return `${weekOrStage(box)} \u00b7 ${box.weekday} \u00b7 Final`;
}
