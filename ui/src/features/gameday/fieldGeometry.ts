// The drawn field: a 120 by 108 box, x to the right and y down, with the places of the plate, the
// bases, the runners, the fielders and the batter, where hits land and where home runs leave.
import type { Play } from "../../shared/api/gameDayAnswers";
import { isOutfield, zonePosition, type FieldPosition } from "./play";

export interface Point {
  x: number;
  y: number;
}

const p = (x: number, y: number): Point => ({ x, y });

export const FIELD_WIDTH = 120;
export const FIELD_HEIGHT = 108;

export const HOME_PLATE = p(60, 88);
// The bags, first to third.
export const BASES: readonly Point[] = [p(82, 66), p(60, 44), p(38, 66)];
// Where a runner stands at first, second and third.
export const RUNNER_SPOTS: readonly Point[] = [p(94, 73), p(60, 35), p(26, 73)];
export const MOUND = p(60, 67);

// The infield dirt: the part of a circle around the mound in front of a line across the field
// (between that line and the plate lies the infield grass), and a circle around the plate. The bags
// and the spots where runners stand beside them lie on it.
export const INFIELD_DIRT = { centre: MOUND, radius: 36, front: 76, plate: 9 } as const;

export function onInfieldDirt(at: Point): boolean {
  const { centre, radius, front, plate } = INFIELD_DIRT;
  const inArc = Math.hypot(at.x - centre.x, at.y - centre.y) <= radius && at.y <= front;
  return inArc || Math.hypot(at.x - HOME_PLATE.x, at.y - HOME_PLATE.y) <= plate;
}

// The outline of the dirt in front of the line, for the drawing (the plate's circle is drawn apart).
export function infieldArcPath(): string {
  const { centre, radius, front } = INFIELD_DIRT;
  const half = Math.sqrt(radius * radius - (front - centre.y) ** 2);
  return `M ${centre.x + half} ${front} A ${radius} ${radius} 0 1 0 ${centre.x - half} ${front} Z`;
}

export const FIELDER_SPOTS: Readonly<Record<FieldPosition, Point>> = {
  C: p(60, 101),
  "1B": p(80, 57),
  "2B": p(74, 46),
  SS: p(46, 46),
  "3B": p(40, 57),
  LF: p(22, 30),
  CF: p(60, 19),
  RF: p(98, 30),
};

const BOX_LEFT = p(79, 90);
const BOX_RIGHT = p(41, 90);

// Where the batter stands: a left-handed batter in the box right of the plate, a right-handed one
// left of it; a switch hitter bats opposite the pitcher's hand.
export function batterSpot(bats: string, pitcherThrows: string): Point {
  const side = bats === "S" ? (pitcherThrows === "L" ? "R" : "L") : bats;
  return side === "L" ? BOX_LEFT : BOX_RIGHT;
}

type Spots = readonly [Point, Point, Point]; // single, double, triple

const LANDING: Readonly<Partial<Record<FieldPosition, Spots>>> = {
  LF: [p(26, 38), p(18, 26), p(10, 26)],
  CF: [p(60, 30), p(50, 13), p(68, 10)],
  RF: [p(94, 38), p(102, 26), p(110, 26)],
  "1B": [p(92, 58), p(108, 34), p(113, 27)],
  "2B": [p(77, 44), p(80, 26), p(76, 15)],
  SS: [p(43, 44), p(40, 26), p(44, 15)],
  "3B": [p(28, 58), p(12, 34), p(7, 27)],
};

const HOME_RUN_EXITS: Readonly<Record<"LF" | "CF" | "RF", Point>> = { LF: p(15, 8), CF: p(60, -4), RF: p(105, 8) };

// Where a hit of `kind` (0 single, 1 double, 2 triple) to a zone lands; the shortstop's spots for a
// ball no fielder has spots for.
export function landingSpot(zone: FieldPosition | null, kind: 0 | 1 | 2): Point {
  return ((zone && LANDING[zone]) ?? LANDING.SS!)[kind];
}

// The field a home run leaves by: its zone's when that is an outfield zone, else one drawn from the
// batter, the inning and the outs.
export function homeRunField(play: Pick<Play, "zone" | "batter" | "inning" | "outs">): "LF" | "CF" | "RF" {
  const zone = zonePosition(play.zone);
  if (zone === "LF" || zone === "CF" || zone === "RF") return zone;
  return (["LF", "CF", "RF"] as const)[Math.abs(play.batter * 7 + play.inning * 3 + play.outs) % 3]!;
}

export function homeRunExit(play: Pick<Play, "zone" | "batter" | "inning" | "outs">): Point {
  return HOME_RUN_EXITS[homeRunField(play)];
}

function fielderSpot(zone: FieldPosition | null): Point {
  return FIELDER_SPOTS[zone ?? "SS"];
}

// The place of a base on the runners' path: 0 the batter's box (given), 1 to 3 the runner spots,
// 4 the plate.
export function pathPoint(base: number, box: Point): Point {
  if (base <= 0) return box;
  if (base >= 4) return HOME_PLATE;
  return RUNNER_SPOTS[base - 1]!;
}

// The bag of base 1 to 3, or the plate for 4.
export function bagPoint(base: number): Point {
  return base >= 4 || base <= 0 ? HOME_PLATE : BASES[base - 1]!;
}

export interface Leg {
  from: Point;
  to: Point;
  ms: number;
  arc: number;
}

export interface Flight {
  legs: Leg[];
  // The fielder (or the home-run field) lit while the ball flies.
  focus: FieldPosition | null;
}

const leg = (from: Point, to: Point, ms: number, arc = 0): Leg => ({ from, to, ms, arc });

// The ball's flight on a play, leg by leg; no legs for a play the ball does not fly on.
export function flight(play: Play): Flight {
  const zone = zonePosition(play.zone);
  const fielder = fielderSpot(zone);
  const first = BASES[0]!;
  switch (play.event) {
    case "single":
      return { legs: [isOutfield(zone) ? leg(HOME_PLATE, landingSpot(zone, 0), 520, 9) : leg(HOME_PLATE, landingSpot(zone, 0), 330)], focus: zone };
    case "double":
      return { legs: [leg(HOME_PLATE, landingSpot(zone, 1), 620, isOutfield(zone) ? 12 : 3)], focus: zone };
    case "triple":
      return { legs: [leg(HOME_PLATE, landingSpot(zone, 2), 700, 12)], focus: zone };
    case "home_run":
      return { legs: [leg(HOME_PLATE, homeRunExit(play), 1000, 22)], focus: homeRunField(play) };
    case "ground_out":
      return { legs: [leg(HOME_PLATE, fielder, 330), leg(fielder, first, 230)], focus: zone };
    case "double_play": {
      const pivot = FIELDER_SPOTS[zone === "1B" || zone === "2B" ? "SS" : "2B"];
      return { legs: [leg(HOME_PLATE, fielder, 300), leg(fielder, pivot, 200), leg(pivot, first, 220)], focus: zone };
    }
    case "fielders_choice": {
      const out = play.moves.find((m) => m.from >= 1 && m.to === 0);
      const base = out ? out.from + 1 : 2;
      return { legs: [leg(HOME_PLATE, fielder, 320), leg(fielder, bagPoint(base), 230)], focus: zone };
    }
    case "fly_out":
      return { legs: [leg(HOME_PLATE, fielder, 720, 16)], focus: zone };
    case "sac_fly":
      return { legs: [leg(HOME_PLATE, fielder, 720, 16), leg(fielder, HOME_PLATE, 320)], focus: zone };
    case "line_out":
      return { legs: [leg(HOME_PLATE, fielder, 300, 3)], focus: zone };
    case "reached_on_error":
      return { legs: [leg(HOME_PLATE, fielder, 330), leg(fielder, p(104, 74), 260)], focus: zone };
    case "sac_bunt":
      return { legs: [leg(HOME_PLATE, p(58, 80), 220), leg(p(58, 80), first, 260)], focus: zone };
    case "caught_stealing": {
      const runner = play.moves.find((m) => m.player === play.batter) ?? play.moves[0];
      return { legs: [leg(FIELDER_SPOTS.C, bagPoint(runner ? runner.from + 1 : 2), 300)], focus: "C" };
    }
    case "wild_pitch":
      return { legs: [leg(HOME_PLATE, p(60, 107), 260)], focus: null };
    default:
      return { legs: [], focus: null };
  }
}

// A point on a leg at progress u (0 to 1), lifted by its arc at the middle.
export function alongLeg(l: Leg, u: number): Point {
  const t = Math.min(1, Math.max(0, u));
  return { x: l.from.x + (l.to.x - l.from.x) * t, y: l.from.y + (l.to.y - l.from.y) * t - l.arc * 4 * t * (1 - t) };
}

// A point along legs at progress u of their total time.
export function alongLegs(legs: readonly Leg[], u: number): Point | null {
  const total = legs.reduce((sum, l) => sum + l.ms, 0);
  if (legs.length === 0 || total <= 0) return null;
  let at = Math.min(1, Math.max(0, u)) * total;
  for (const l of legs) {
    if (at <= l.ms) return alongLeg(l, l.ms > 0 ? at / l.ms : 1);
    at -= l.ms;
  }
  return alongLeg(legs[legs.length - 1]!, 1);
}
