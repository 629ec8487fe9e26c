// The rules of the hometown map: towns and their circles, the summary tiles, the state list, the
// years a player spent with the program and the spans of the History map. The projection is
// handed in, so these rules stay plain.
import type { Campus, HometownPlayer } from "../api/recruitingAnswers";

const EN_DASH = "\u2013";

export const MAP_WIDTH = 975;
export const MAP_HEIGHT = 610;
// A tip opens to the left of a town in the right 38 % of the map.
const TIP_LEFT_FROM = MAP_WIDTH * 0.62;
export const TIP_PLAYERS = 8;

// Screen position of a longitude and latitude, or null outside the projected area.
export type Project = (lon: number, lat: number) => readonly [number, number] | null;

export interface Town {
  key: string;
  hometown: string;
  state: string;
  x: number;
  y: number;
  players: HometownPlayer[];
}

// A town's circle grows with the square root of its players beyond the first, up to 18.
export function townRadius(players: number): number {
  return Math.min(18, 4 + 3.2 * Math.sqrt(Math.max(0, players - 1)));
}

// Players grouped by hometown and state, each town where its first player's coordinates project;
// towns outside the projection are left out. Largest first, so that small ones are drawn on top;
// equal sizes by name.
export function placeTowns(players: readonly HometownPlayer[], project: Project): Town[] {
  const groups = new Map<string, HometownPlayer[]>();
  for (const player of players) {
    const key = `${player.hometown}\u0000${player.home_state}`;
    const group = groups.get(key);
    if (group) group.push(player);
    else groups.set(key, [player]);
  }
  const towns: Town[] = [];
  for (const [key, group] of groups) {
    const first = group[0]!;
    const at = project(first.lon, first.lat);
    if (!at || !Number.isFinite(at[0]) || !Number.isFinite(at[1])) continue;
    towns.push({ key, hometown: first.hometown, state: first.home_state, x: at[0], y: at[1], players: group });
  }
  return towns.sort((a, b) => b.players.length - a.players.length || a.key.localeCompare(b.key));
}

export function tipOpensLeft(x: number): boolean {
  return x > TIP_LEFT_FROM;
}

// Clicking a town selects the player after the selected one among its players (the first when
// none of them is selected), going round.
export function nextInTown(town: Town, selected: number | null): number {
  const at = town.players.findIndex((p) => p.id === selected);
  return town.players[(at + 1) % town.players.length]!.id;
}

// "Now" for a current player who has not played yet; one season its year; several "2028–31".
export function yearsText(player: Pick<HometownPlayer, "first_year" | "last_year" | "current">): string {
  const { first_year: first, last_year: last } = player;
  if (first === null || last === null) return player.current ? "Now" : "";
  if (first === last) return String(first);
  return `${first}${EN_DASH}${String(last % 100).padStart(2, "0")}`;
}

export interface SummaryTile {
  label: string;
  value: string;
  sub: string;
}

function share(count: number, total: number): string {
  return total === 0 ? EN_DASH : `${Math.round((count * 100) / total)}%`;
}

// The summary row: players and states, in-state share, share within 250 miles, median distance.
export function summaryTiles(campus: Campus, players: readonly HometownPlayer[]): SummaryTile[] {
  const n = players.length;
  const states = new Set(players.map((p) => p.home_state)).size;
  const inState = players.filter((p) => p.home_state === campus.state).length;
  const near = players.filter((p) => p.miles <= 250).length;
  const miles = players.map((p) => p.miles).sort((a, b) => a - b);
  const median = n === 0 ? EN_DASH : `${miles[Math.floor(n / 2)]!.toLocaleString("en-US")} mi`;
  const farthest = n === 0 ? EN_DASH : `${miles[n - 1]!.toLocaleString("en-US")} mi`;
  return [
    { label: "Players", value: String(n), sub: `${states} states` },
    { label: "In-state", value: share(inState, n), sub: `${inState} from ${campus.state}` },
    { label: "Within 250 mi", value: share(near, n), sub: `${near} players` },
    { label: "Median distance", value: median, sub: `Farthest ${farthest}` },
  ];
}

export interface StateCount {
  state: string;
  players: number;
  // The bar's length against the first state's, 0 to 1.
  bar: number;
}

// States by players, most first, then by name; at most `limit`.
export function stateList(players: readonly HometownPlayer[], limit: number): StateCount[] {
  const counts = new Map<string, number>();
  for (const p of players) counts.set(p.home_state, (counts.get(p.home_state) ?? 0) + 1);
  const sorted = [...counts].sort((a, b) => b[1] - a[1] || (a[0] < b[0] ? -1 : a[0] > b[0] ? 1 : 0)).slice(0, limit);
  const top = sorted[0]?.[1] ?? 1;
  return sorted.map(([state, n]) => ({ state, players: n, bar: n / top }));
}

export type MapSpan = "all" | "last10" | "last5" | "roster";

// The History map's spans: current players only, or current players and those whose last year is
// at least the latest award year − 9 (or − 4); without an award year every player counts.
export function playersInSpan(players: readonly HometownPlayer[], span: MapSpan, awardYear: number | null): HometownPlayer[] {
  if (span === "all") return [...players];
  if (span === "roster") return players.filter((p) => p.current);
  if (awardYear === null) return [...players];
  const from = awardYear - (span === "last10" ? 9 : 4);
  return players.filter((p) => p.current || (p.last_year !== null && p.last_year >= from));
}
