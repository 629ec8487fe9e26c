// The ceremony's rules: its fourteen steps (the nation's seven, then the user's conference's), who
// is up for each, which steps are still contested, and what the user's program has won so far.
import type { AwardCeremony, AwardEntry, AwardKind, CoachAwardEntry } from "../../shared/api/awardsAnswers";
import { rewrite } from "../../shared/season/naming";
import { awardName, awardWeight, byLastName, entryHonor, lastName } from "./awardNames";

export type StepKind = "player_of_year" | "pitcher_of_year" | "freshman_of_year" | "coach_of_year" | "team" | "gold_glove" | "silver_slugger";

export interface CeremonyStep {
  key: string; // "n-player_of_year", "12-team", ...
  conference: number | null; // none for the nation's steps
  kind: StepKind;
  label: string;
}

const KINDS: readonly StepKind[] = ["player_of_year", "pitcher_of_year", "freshman_of_year", "coach_of_year", "team", "gold_glove", "silver_slugger"];

function stepLabel(kind: StepKind, national: boolean): string {
  switch (kind) {
    case "coach_of_year":
      return rewrite("Coach of the Year");
    case "team":
      return national ? rewrite("All-Americans") : rewrite("All-Conference");
    case "gold_glove":
      return rewrite("Gold Gloves");
    case "silver_slugger":
      return rewrite("Silver Sluggers");
    default:
      return awardName(kind);
  }
}

export function ceremonySteps(conference: number): CeremonyStep[] {
  const scope = (id: number | null) =>
    KINDS.map((kind) => ({ key: `${id === null ? "n" : id}-${kind}`, conference: id, kind, label: stepLabel(kind, id === null) }));
  return [...scope(null), ...scope(conference)];
}

export function isPlayerStep(step: CeremonyStep): step is CeremonyStep & { kind: AwardKind } {
  return step.kind === "player_of_year" || step.kind === "pitcher_of_year" || step.kind === "freshman_of_year";
}

// The award rows of a team step: All-Americans or the conference's All-Conference team, or the
// scope's gold gloves or silver sluggers.
export function stepAwards(view: AwardCeremony, step: CeremonyStep): AwardEntry[] {
  const kind: AwardKind | null =
    step.kind === "team" ? (step.conference === null ? "all_american" : "all_conference") : step.kind === "coach_of_year" ? null : step.kind;
  if (kind === null) return [];
  return view.awards.filter((a) => a.kind === kind && a.conference_id === step.conference);
}

// The players up for a single award, by last name; only the winner when the year kept no finalists.
export function playerFinalists(view: AwardCeremony, step: CeremonyStep): AwardEntry[] {
  if (!isPlayerStep(step)) return [];
  const finalists = view.finalists.filter((f) => f.kind === step.kind && f.conference_id === step.conference);
  return byLastName(finalists.length > 0 ? finalists : stepAwards(view, step));
}

export function coachFinalists(view: AwardCeremony, step: CeremonyStep): CoachAwardEntry[] {
  if (step.kind !== "coach_of_year") return [];
  return byLastName(view.coach_finalists.filter((c) => c.conference_id === step.conference));
}

// The winner's player id (or coach id) of a single step; none when not awarded.
export function stepWinner(view: AwardCeremony, step: CeremonyStep): { id: number; name: string; programId: number } | null {
  if (step.kind === "coach_of_year") {
    const coach = view.coach_finalists.find((c) => c.conference_id === step.conference && c.rank === 1);
    return coach ? { id: coach.coach_id, name: coach.name, programId: coach.program_id } : null;
  }
  if (!isPlayerStep(step)) return null;
  const winner = stepAwards(view, step)[0];
  return winner ? { id: winner.player_id, name: winner.name, programId: winner.program_id } : null;
}

export function candidateCount(view: AwardCeremony, step: CeremonyStep): number {
  if (step.kind === "coach_of_year") return coachFinalists(view, step).length;
  return playerFinalists(view, step).length;
}

// A step still to announce: not revealed, with more than one name up for it; team steps never are.
export function isContested(view: AwardCeremony, step: CeremonyStep, revealed: ReadonlySet<string>): boolean {
  if (revealed.has(step.key)) return false;
  if (step.kind !== "coach_of_year" && !isPlayerStep(step)) return false;
  return candidateCount(view, step) > 1;
}

// A step shows its winners once revealed, or, when nobody else was up for it (a team step, a single
// finalist), as soon as the ceremony comes to it; `current` is the key of the step on stage.
export function isShown(view: AwardCeremony, step: CeremonyStep, revealed: ReadonlySet<string>, current: string | null): boolean {
  return revealed.has(step.key) || (step.key === current && !isContested(view, step, new Set()));
}

export interface PlayerHonors {
  playerId: number;
  name: string;
  entry: AwardEntry;
  honors: string[];
  best: number;
}

// The user's players with their honours among the given awards, by their best honour, then by last name.
export function userPlayers(awards: readonly AwardEntry[], programId: number): PlayerHonors[] {
  const byPlayer = new Map<number, { entry: AwardEntry; entries: AwardEntry[] }>();
  for (const award of awards) {
    if (award.program_id !== programId) continue;
    const found = byPlayer.get(award.player_id);
    if (found) found.entries.push(award);
    else byPlayer.set(award.player_id, { entry: award, entries: [award] });
  }
  return [...byPlayer.values()]
    .map(({ entry, entries }) => {
      const sorted = [...entries].sort((a, b) => awardWeight(a) - awardWeight(b));
      return { playerId: entry.player_id, name: entry.name, entry, honors: sorted.map(entryHonor), best: awardWeight(sorted[0]!) };
    })
    .sort((a, b) => a.best - b.best || lastName(a.name).localeCompare(lastName(b.name)));
}

// The awards of the steps shown so far.
export function revealedAwards(view: AwardCeremony, steps: readonly CeremonyStep[], revealed: ReadonlySet<string>, current: string | null): AwardEntry[] {
  return steps.filter((s) => isShown(view, s, revealed, current)).flatMap((s) => stepAwards(view, s));
}

export interface ProgramTally {
  honors: number;
  playerAwards: number;
  allAmericans: number;
  allConference: number;
  goldGloves: number;
  silverSluggers: number;
  coachAwards: CoachAwardEntry[];
}

export function programTally(view: AwardCeremony, programId: number): ProgramTally {
  const mine = view.awards.filter((a) => a.program_id === programId);
  const count = (kinds: readonly AwardKind[]) => mine.filter((a) => kinds.includes(a.kind)).length;
  const coachAwards = view.coach_finalists.filter((c) => c.rank === 1 && c.program_id === programId);
  return {
    honors: mine.length + coachAwards.length,
    playerAwards: count(["player_of_year", "pitcher_of_year", "freshman_of_year"]),
    allAmericans: count(["all_american"]),
    allConference: count(["all_conference"]),
    goldGloves: count(["gold_glove"]),
    silverSluggers: count(["silver_slugger"]),
    coachAwards,
  };
}

// The local-storage key that marks a year's ceremony as seen to its end.
export function shownKey(saveId: string, year: number): string {
  return `awards-shown:${saveId}:${year}`;
}

// The season's finish as the coach card names it.
export function finishText(finish: string): string {
  const texts: Record<string, string> = {
    none: "Regular season",
    conference: "Conference tournament",
    regional: "Regional",
    super: "Super Regional",
    cws: "College World Series",
    finals: "National finalist",
    champion: "National champion",
  };
  return rewrite(texts[finish] ?? finish);
}
