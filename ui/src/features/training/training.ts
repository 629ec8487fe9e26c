// The Training screen's rules: who can be trained, the ratings a pick can raise with their labels,
// which of them are done, off or locked, and the texts of the picks, the button and the toast.
import type { RosterPlayer, TrainingPick } from "../../shared/api/teamAnswers";
import { isPitcher, ratingSet } from "../../shared/format/ratings";
import { groupPlayers, positionOrder, ratingOff, type RosterGroup } from "../team/roster";

const MINUS = "\u2212";

// The labels a pick is stored and answered under, by the rating's index in the player's set.
const HITTER_TRAINING = ["Contact", "Power", "Eye", "Speed", "C Glove", "IF Glove", "OF Glove", "Arm"] as const;
const PITCHER_TRAINING = ["Stamina", "Fastball", "Offspeed", "Control", "IQ"] as const;

export function trainingLabels(position: string): readonly string[] {
  return isPitcher(position) ? PITCHER_TRAINING : HITTER_TRAINING;
}

// The players a pick may go to (everyone but the incoming class) of one group, by position, then
// the better OVR, then id.
export function trainees(roster: readonly RosterPlayer[], group: RosterGroup): RosterPlayer[] {
  return groupPlayers(
    roster.filter((p) => p.class !== "IN"),
    group,
  ).sort((a, b) => positionOrder(a.position) - positionOrder(b.position) || b.ovr - a.ovr || a.id - b.id);
}

export function signedGain(gain: number): string {
  return gain < 0 ? `${MINUS}${-gain}` : `+${gain}`;
}

export function pickTag(pick: Pick<TrainingPick, "rating" | "gain">): string {
  return `${pick.rating} ${signedGain(pick.gain)}`;
}

export function picksOf(picks: readonly TrainingPick[], playerId: number): TrainingPick[] {
  return picks.filter((p) => p.player_id === playerId);
}

export interface RatingButton {
  index: number;
  label: string;
  short: string;
  value: number;
  off: boolean;
  title: string;
  // The gain of this preseason's pick of the rating, when it has been trained.
  done: number | null;
  disabled: boolean;
}

// One button per rating of the player's set; `locked` while a pick runs or when none is left.
export function ratingButtons(player: Pick<RosterPlayer, "id" | "position" | "ratings">, picks: readonly TrainingPick[], locked: boolean): RatingButton[] {
  const labels = trainingLabels(player.position);
  const mine = picksOf(picks, player.id);
  return ratingSet(player.position).map(([, short], index) => {
    const label = labels[index]!;
    const off = ratingOff(player.position, index);
    const done = mine.find((p) => p.rating === label)?.gain ?? null;
    return {
      index,
      label,
      short,
      value: player.ratings[index] ?? 0,
      off,
      title: off ? `${label} \u00b7 doesn't count at ${player.position}` : label,
      done,
      disabled: locked || done !== null,
    };
  });
}

export function picksLeft(summary: { used: number; max: number }): number {
  return Math.max(0, summary.max - summary.used);
}

export function picksLeftText(summary: { used: number; max: number }): string {
  return `${picksLeft(summary)} of ${summary.max} picks left`;
}

export function trainButtonText(choice: string | null, left: number): string {
  if (left <= 0) return "No Picks Left";
  return choice === null ? "Pick a Rating" : `Train ${choice}`;
}

export function gainToast(label: string, gain: number, name: string) {
  return { title: `${label} ${signedGain(gain)}`, body: name, ...(gain > 0 ? { tone: "good" as const } : {}) };
}
