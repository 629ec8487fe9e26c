// The staging of new plays on the field: the frames of each play (the batter in the box, the
// pitches, the ball's flight, the result with its banner, the end of a half-inning) with their
// times, and the scene that shows at any moment of it.
import { ordinal } from "../../shared/format/format";
import { alongLeg, alongLegs, batterSpot, flight, HOME_PLATE, MOUND, pathPoint, type Leg, type Point } from "./fieldGeometry";
import type { Move, Play } from "../../shared/api/gameDayAnswers";
import { eventTitle, isPlateAppearance, isSteal, type Names } from "./play";
import { playSentence } from "./sentence";
import { battingSide } from "./whoBats";

// What the field needs of the Game Day view.
export interface FieldPlayer {
  last: string;
  hand: string;
  ratings: readonly number[];
  limit?: number | null;
}

export interface FieldTeamState {
  lineup: readonly { id: number; position: string }[];
  up: number;
  pitcher: { id: number; pitches: number; limit: number; fatigue?: number };
  runs: number;
  hits: number;
  errors: number;
  innings?: readonly number[];
}

export interface FieldGame {
  user_side: number;
  teams: readonly { school: string; program_id?: number }[];
  players: Readonly<Record<string, FieldPlayer>>;
  state: {
    inning: number;
    top: boolean;
    outs: number;
    over: boolean;
    bases: readonly (number | null)[];
    plays: readonly Play[];
    teams: readonly FieldTeamState[];
  };
}

export const BOX_MS = 280;
export const INNING_BANNER_MS = 900;
export const BASE_MS = 280; // a runner's time per base
const RUN_BONUS_MS = 350;

const HOLD_MS: Readonly<Record<string, number>> = {
  home_run: 1100,
  triple: 800,
  double: 750,
  single: 650,
  walk: 600,
  intentional_walk: 600,
  hit_by_pitch: 600,
  stolen_base: 650,
  caught_stealing: 700,
  wild_pitch: 550,
};

export function holdMs(event: string): number {
  return HOLD_MS[event] ?? 520;
}

// How long one pitch of a plate appearance of `pitches` pitches shows.
export function pitchMs(pitches: number): number {
  return Math.max(90, Math.min(190, 880 / Math.max(1, pitches)));
}

export interface Tally {
  runs: [number, number];
  hits: [number, number];
  errors: [number, number];
  outs: number;
  inningRuns: number;
}

export interface Banner {
  title: string;
  text: string;
  tone: "good" | "bad" | null;
  large: boolean;
  runs: number;
  flash: boolean;
}

// The runners on the field: each with the base he stands on (0 the box, 1 to 3, 4 home).
export interface RunnerChip {
  id: number;
  at: Point;
  base: number;
  out: boolean;
}

export type Segment =
  | { kind: "box"; start: number; ms: number; play: number }
  | { kind: "pitch"; start: number; ms: number; play: number; n: number; ball: boolean }
  | { kind: "flight"; start: number; ms: number; play: number; legs: Leg[] }
  | { kind: "result"; start: number; ms: number; play: number }
  | { kind: "inning"; start: number; ms: number; play: number; text: string };

export interface Timeline {
  plays: Play[];
  segments: Segment[];
  total: number;
  // The base of each runner before each play (runner id by base 1 to 3), and after the last.
  bases: (number | null)[][];
  // The tally before each play and after the last.
  tallies: Tally[];
  // The pitch count of each play's pitcher before the play.
  counts: number[];
  banners: Banner[];
}

const HITS = ["single", "double", "triple", "home_run"];

function outsMade(play: Play): number {
  return play.moves.filter((m) => m.to === 0).length;
}

function nextBases(bases: readonly (number | null)[], moves: readonly Move[]): (number | null)[] {
  const next = [...bases];
  for (const m of moves) if (m.from >= 1 && m.from <= 3 && next[m.from - 1] === m.player) next[m.from - 1] = null;
  for (const m of moves) if (m.to >= 1 && m.to <= 3) next[m.to - 1] = m.player;
  return next;
}

function banner(play: Play, userSide: number, name: Names): Banner {
  const large = play.event === "home_run" || play.event === "triple" || play.runs >= 2;
  const tone = play.runs > 0 ? (battingSide(play.top) === userSide ? "good" : "bad") : null;
  return { title: eventTitle(play.event), text: playSentence(play, name), tone, large, runs: play.runs, flash: large && play.runs > 0 };
}

// The moment the half-inning of the last play ended, when it did and the game goes on.
function inningText(last: Play, after: FieldGame): string | null {
  const s = after.state;
  if (s.over || (s.inning === last.inning && s.top === last.top)) return null;
  const score = `${after.teams[0]?.school ?? ""} ${s.teams[0]?.runs ?? 0}, ${after.teams[1]?.school ?? ""} ${s.teams[1]?.runs ?? 0}`;
  return `${last.top ? "Middle" : "End"} ${ordinal(last.inning)} \u00b7 ${score}`;
}

// The frames that stage the plays `after` added to `before`, every duration times the speed factor.
export function buildTimeline(before: FieldGame, after: FieldGame, factor: number, name: Names): Timeline {
  const plays = after.state.plays.slice(before.state.plays.length);
  const segments: Segment[] = [];
  let at = 0;
  const push = (segment: Segment) => {
    segments.push(segment);
    at += segment.ms;
  };

  let bases = [...before.state.bases.slice(0, 3)];
  while (bases.length < 3) bases.push(null);
  const basesList: (number | null)[][] = [bases];
  const t0 = before.state.teams;
  let tally: Tally = {
    runs: [t0[0]?.runs ?? 0, t0[1]?.runs ?? 0],
    hits: [t0[0]?.hits ?? 0, t0[1]?.hits ?? 0],
    errors: [t0[0]?.errors ?? 0, t0[1]?.errors ?? 0],
    outs: before.state.outs,
    inningRuns: t0[battingSide(before.state.top)]?.innings?.at(-1) ?? 0,
  };
  const tallies: Tally[] = [tally];
  const counts: number[] = [];
  const pitched = new Map<number, number>();
  for (const team of t0) pitched.set(team.pitcher.id, team.pitcher.pitches);
  let half = `${before.state.inning}${before.state.top}`;

  plays.forEach((play, i) => {
    if (i === 0) push({ kind: "box", start: at, ms: BOX_MS * factor, play: i });
    const count = pitched.get(play.pitcher) ?? 0;
    counts.push(count);
    if (play.event === "wild_pitch") push({ kind: "pitch", start: at, ms: pitchMs(1) * factor, play: i, n: 1, ball: false });
    else if (!isSteal(play.event)) {
      const each = pitchMs(play.pitches) * factor;
      for (let n = 1; n <= play.pitches; n++) push({ kind: "pitch", start: at, ms: each, play: i, n, ball: true });
    }
    // Every play carries the pitches thrown since the last one, a steal and a wild pitch too.
    pitched.set(play.pitcher, count + play.pitches);
    const { legs } = flight(play);
    const legsMs = legs.reduce((sum, l) => sum + l.ms, 0);
    if (legsMs > 0) push({ kind: "flight", start: at, ms: 0.55 * legsMs * factor, play: i, legs });
    push({ kind: "result", start: at, ms: (0.45 * legsMs + holdMs(play.event) + (play.runs > 0 ? RUN_BONUS_MS : 0)) * factor, play: i });

    const side = battingSide(play.top);
    const key = `${play.inning}${play.top}`;
    const newHalf = key !== half;
    half = key;
    if (newHalf) bases = [null, null, null];
    bases = nextBases(bases, play.moves);
    basesList.push(bases);
    const runs: [number, number] = [...tally.runs];
    const hits: [number, number] = [...tally.hits];
    const errors: [number, number] = [...tally.errors];
    runs[side] += play.runs;
    if (HITS.includes(play.event)) hits[side] += 1;
    if (play.event === "reached_on_error") errors[side === 0 ? 1 : 0] += 1;
    tally = { runs, hits, errors, outs: Math.min(3, play.outs + outsMade(play)), inningRuns: (newHalf ? 0 : tally.inningRuns) + play.runs };
    tallies.push(tally);
  });

  const last = plays[plays.length - 1];
  const text = last ? inningText(last, after) : null;
  if (last && text) push({ kind: "inning", start: at, ms: INNING_BANNER_MS * factor, play: plays.length - 1, text });
  return { plays, segments, total: at, bases: basesList, tallies, counts, banners: plays.map((play) => banner(play, after.user_side, name)) };
}

export interface Scene {
  play: Play | null;
  batter: { id: number; at: Point } | null;
  runners: RunnerChip[];
  ball: Point | null;
  // The fielder or home-run field lit while the ball flies.
  focus: string | null;
  pitch: number | null;
  pitchCount: number | null;
  pitcher: number | null;
  banner: Banner | null;
  inning: string | null;
  tally: Tally;
  bases: (number | null)[];
}

const ease = (u: number) => (u < 0.5 ? 2 * u * u : 1 - (-2 * u + 2) ** 2 / 2);

// Where a runner's chip is on his way from one base to another `elapsed` ms after he set off.
export function runnerAt(move: Move, box: Point, elapsed: number, factor: number): Point {
  const bases = Math.max(0, move.to - move.from);
  const span = bases * BASE_MS * factor;
  const u = span > 0 ? ease(Math.min(1, Math.max(0, elapsed / span))) : 1;
  const along = u * bases;
  const leg = Math.min(bases - 1, Math.floor(along));
  if (bases === 0) return pathPoint(move.from, box);
  const from = pathPoint(move.from + leg, box);
  const to = pathPoint(move.from + leg + 1, box);
  return alongLeg({ from, to, ms: 1, arc: 0 }, along - leg);
}

// Where a retired runner fades: the batter of a ground ball at first, any other batter in the box,
// a runner at the base ahead of where he started.
function outSpot(play: Play, move: Move, box: Point): Point {
  if (move.from === 0) return ["ground_out", "double_play", "sac_bunt"].includes(play.event) ? pathPoint(1, box) : box;
  return pathPoint(move.from + 1, box);
}

// The batter's box of a batter against a pitcher.
export function boxFor(batter: number, pitcher: number | null, game: FieldGame): Point {
  return batterSpot(game.players[String(batter)]?.hand ?? "R", game.players[String(pitcher)]?.hand ?? "R");
}

export function chipsOn(bases: readonly (number | null)[], box: Point): RunnerChip[] {
  return bases.flatMap((id, b) => (id === null || id === undefined ? [] : [{ id, at: pathPoint(b + 1, box), base: b + 1, out: false }]));
}

// The scene `t` ms into the timeline.
export function sceneAt(timeline: Timeline, game: FieldGame, t: number, factor: number): Scene {
  const segment = timeline.segments.find((s) => t < s.start + s.ms) ?? timeline.segments[timeline.segments.length - 1];
  const index = segment?.play ?? 0;
  const play = timeline.plays[index] ?? null;
  const base: Scene = {
    play,
    batter: null,
    runners: [],
    ball: null,
    focus: null,
    pitch: null,
    pitchCount: null,
    pitcher: play?.pitcher ?? null,
    banner: null,
    inning: null,
    tally: timeline.tallies[index] ?? timeline.tallies[0]!,
    bases: timeline.bases[index] ?? [null, null, null],
  };
  if (!segment || !play) return base;
  const box = boxFor(play.batter, play.pitcher, game);
  const batter = isPlateAppearance(play.event) ? { id: play.batter, at: box } : null;
  const before = timeline.bases[index]!;
  const after = timeline.bases[index + 1]!;
  const into = t - segment.start;
  const count = timeline.counts[index] ?? 0;

  switch (segment.kind) {
    case "box":
      return { ...base, batter, runners: chipsOn(before, box), pitchCount: count };
    case "pitch": {
      const travel = 0.85 * segment.ms;
      const ball = segment.ball && into < travel ? alongLeg({ from: MOUND, to: HOME_PLATE, ms: 1, arc: 0 }, travel > 0 ? into / travel : 1) : null;
      return { ...base, batter, runners: chipsOn(before, box), pitch: segment.n, pitchCount: count + (segment.ball ? segment.n : play.pitches), ball };
    }
    case "flight": {
      return {
        ...base,
        batter,
        runners: chipsOn(before, box),
        pitchCount: count + play.pitches,
        ball: alongLegs(segment.legs, segment.ms > 0 ? into / segment.ms : 1),
        focus: flight(play).focus,
      };
    }
    case "result":
    case "inning": {
      const moving = segment.kind === "result" ? into : Number.MAX_SAFE_INTEGER;
      const moved = new Set(play.moves.map((m) => m.player));
      const runners: RunnerChip[] = chipsOn(before, box).filter((r) => !moved.has(r.id));
      for (const m of play.moves) {
        if (m.to === 0) runners.push({ id: m.player, at: outSpot(play, m, box), base: m.from, out: true });
        else runners.push({ id: m.player, at: runnerAt(m, box, moving, factor), base: m.to, out: false });
      }
      return {
        ...base,
        runners: segment.kind === "inning" ? [] : runners,
        pitchCount: count + play.pitches,
        banner: segment.kind === "result" ? (timeline.banners[index] ?? null) : null,
        inning: segment.kind === "inning" ? segment.text : null,
        tally: timeline.tallies[index + 1]!,
        bases: after,
      };
    }
  }
}
