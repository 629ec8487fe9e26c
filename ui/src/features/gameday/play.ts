// The plays of the live game: a play's banner title and the words for fielders and bases that its
// sentence and its animation share.
import type { Move, Play } from "../../shared/api/gameDayAnswers";

// A player's last name.
export type Names = (id: number) => string;

export const EVENT_TITLES: Readonly<Record<string, string>> = {
  strikeout: "Strikeout",
  walk: "Walk",
  intentional_walk: "Intentional walk",
  hit_by_pitch: "Hit by pitch",
  single: "Single",
  double: "Double",
  triple: "Triple",
  home_run: "Home run",
  ground_out: "Ground out",
  fielders_choice: "Fielder's choice",
  double_play: "Double play",
  fly_out: "Fly out",
  sac_fly: "Sacrifice fly",
  line_out: "Line out",
  reached_on_error: "Error",
  stolen_base: "Stolen base",
  caught_stealing: "Caught stealing",
  wild_pitch: "Wild pitch",
  sac_bunt: "Sacrifice bunt",
};

export function eventTitle(event: string): string {
  return EVENT_TITLES[event] ?? event.replace(/_/g, " ");
}

export const RUNNER_EVENTS: readonly string[] = ["stolen_base", "caught_stealing", "wild_pitch"];

export function isPlateAppearance(event: string): boolean {
  return !RUNNER_EVENTS.includes(event);
}

export function isSteal(event: string): boolean {
  return event === "stolen_base" || event === "caught_stealing";
}

const FIELD_POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF"] as const;
export type FieldPosition = (typeof FIELD_POSITIONS)[number];

// The fielding position of a play's zone (sent as its index, C 0 to RF 7), or null.
export function zonePosition(zone: Play["zone"]): FieldPosition | null {
  if (typeof zone === "number") return FIELD_POSITIONS[zone] ?? null;
  if (typeof zone === "string") return (FIELD_POSITIONS as readonly string[]).includes(zone) ? (zone as FieldPosition) : null;
  return null;
}

export function isOutfield(position: FieldPosition | null): boolean {
  return position === "LF" || position === "CF" || position === "RF";
}

const BASE_WORDS = ["", "first", "second", "third", "home"];

// "first", "second", "third" or "home" for base 1 to 4.
export function baseWord(base: number): string {
  return BASE_WORDS[base] ?? "";
}

// The move of one player on a play.
export function moveOf(play: Pick<Play, "moves">, player: number): Move | undefined {
  return play.moves.find((m) => m.player === player);
}
