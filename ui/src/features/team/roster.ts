// The roster's display rules: class names, the order of positions and grades, the ratings that
// matter at each position, and which player a group selects.
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { isPitcher, LINEUP_POSITIONS, PITCHER_POSITIONS, ratingSet } from "../../shared/format/ratings";

export type RosterGroup = "hitters" | "pitchers";

const CLASS_NAMES: Record<string, string> = {
  IN: "Incoming",
  FR: "Freshman",
  SO: "Sophomore",
  JR: "Junior",
  SR: "Senior",
};

export function className(code: string | null | undefined): string {
  return (code && CLASS_NAMES[code]) || "--";
}

// The place of a class from incoming to senior, for sorting; anything else last.
export function classOrder(code: string | null | undefined): number {
  const index = Object.keys(CLASS_NAMES).indexOf(code ?? "");
  return index < 0 ? Object.keys(CLASS_NAMES).length : index;
}

const POSITION_ORDER: readonly string[] = [...LINEUP_POSITIONS, ...PITCHER_POSITIONS];

// The place of a position in the order C, 1B, 2B, SS, 3B, LF, CF, RF, DH, SP, RP; unknown last.
export function positionOrder(position: string): number {
  const index = POSITION_ORDER.indexOf(position);
  return index < 0 ? POSITION_ORDER.length : index;
}

const GRADE_BASE: Record<string, number> = { A: 10, B: 7, C: 4, D: 1 };

// A potential grade as a number for sorting: A+ above A above A- above B+; no grade lowest.
export function potentialOrder(grade: string | null | undefined): number {
  if (!grade) return -1;
  const base = GRADE_BASE[grade.charAt(0).toUpperCase()];
  if (base === undefined) return -1;
  const step = grade.endsWith("+") ? 2 : grade.endsWith("-") ? 0 : 1;
  return base + step;
}

// Indices into the hitter ratings that matter at each field position.
const HITTER_RELEVANT: Record<string, readonly number[]> = {
  C: [0, 1, 2, 4, 7],
  "1B": [0, 1, 2, 5],
  "2B": [0, 1, 2, 3, 5, 7],
  SS: [0, 1, 2, 3, 5, 7],
  "3B": [0, 1, 2, 3, 5, 7],
  LF: [0, 1, 2, 3, 6, 7],
  CF: [0, 1, 2, 3, 6, 7],
  RF: [0, 1, 2, 3, 6, 7],
  DH: [0, 1, 2],
};

// Whether the rating at `index` of a player at `position` is shown off (does not matter there).
export function ratingOff(position: string, index: number): boolean {
  if (isPitcher(position)) return false;
  const relevant = HITTER_RELEVANT[position];
  return relevant ? !relevant.includes(index) : false;
}

// The rating tiles of a player: each rating with its labels, the off ones marked.
export function ratingTiles(player: Pick<RosterPlayer, "position" | "ratings">) {
  const set = ratingSet(player.position);
  const tiles = set.map(([key, short, long], i) => ({ key, label: short, long, value: player.ratings[i] ?? 0 }));
  const off = tiles.filter((_, i) => ratingOff(player.position, i)).map((t) => t.key);
  return { tiles, off };
}

export function inGroup(player: Pick<RosterPlayer, "position">, group: RosterGroup): boolean {
  return isPitcher(player.position) === (group === "pitchers");
}

export function groupPlayers<P extends Pick<RosterPlayer, "position">>(players: readonly P[], group: RosterGroup): P[] {
  return players.filter((p) => inGroup(p, group));
}

// The player the side panel shows: the clicked one while he is in the group shown, else the best
// OVR of the group (the lower id on a tie).
export function selectedPlayer<P extends Pick<RosterPlayer, "id" | "ovr">>(players: readonly P[], clicked: number | null): P | null {
  const chosen = clicked === null ? undefined : players.find((p) => p.id === clicked);
  if (chosen) return chosen;
  let best: P | null = null;
  for (const p of players) {
    if (!best || p.ovr > best.ovr || (p.ovr === best.ovr && p.id < best.id)) best = p;
  }
  return best;
}

// The line under the name on the player card: class, bats/throws, hometown.
export function cardLine(player: Pick<RosterPlayer, "class" | "bats" | "throws" | "hometown" | "home_state">): string {
  const home = [player.hometown, player.home_state].filter(Boolean).join(", ");
  return [className(player.class), `${player.bats}/${player.throws}`, home].filter(Boolean).join(" \u00b7 ");
}

export function playerName(player: Pick<RosterPlayer, "first_name" | "last_name">): string {
  return `${player.first_name} ${player.last_name}`;
}
