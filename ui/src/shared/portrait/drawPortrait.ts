// Geometry and colours of a portrait, computed from the traits (the component only renders them).
import { brightness, mixOklab, parseHex, toHex, type Rgb } from "../theme/color";
import { HAIRS, IRISES, SKINS, wearsBeard, type Traits } from "./traits";

export const NO_SCHOOL = { primary: "#3a4046", secondary: "#c9ced3" };

type Point = readonly [number, number];

// A closed smooth curve through the points (Catmull-Rom turned into cubic Bézier segments).
export function smoothClosedPath(points: readonly Point[]): string {
  const n = points.length;
  const at = (i: number) => points[((i % n) + n) % n]!;
  let d = `M${at(0)[0].toFixed(2)},${at(0)[1].toFixed(2)}`;
  for (let i = 0; i < n; i++) {
    const p0 = at(i - 1);
    const p1 = at(i);
    const p2 = at(i + 1);
    const p3 = at(i + 2);
    const c1: Point = [p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6];
    const c2: Point = [p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6];
    d += `C${c1[0].toFixed(2)},${c1[1].toFixed(2)} ${c2[0].toFixed(2)},${c2[1].toFixed(2)} ${p2[0].toFixed(2)},${p2[1].toFixed(2)}`;
  }
  return `${d}Z`;
}

// The left half's points mirrored across x = 100 (the right half in reverse order).
function mirrored(left: readonly Point[], shift: number): Point[] {
  const right = [...left].reverse().map(([x, y]) => [200 - x, y] as Point);
  return [...left, ...right].map(([x, y]) => [x + shift, y] as Point);
}

const rgb = (hex: string): Rgb => parseHex(hex) ?? [128, 128, 128];

export interface FaceGeometry {
  rotate: number;
  shift: number;
  face: string;
  neckHalf: number;
  shoulders: number;
  chinY: number;
  headHalf: number;
  jawHalf: number;
  eyeY: number;
  eyeDx: number;
  eyeW: number;
  eyeH: number;
  hooded: boolean;
  browY: number;
  browThick: number;
  browLift: number;
  noseY: number;
  noseHalf: number;
  mouthY: number;
  mouthHalf: number;
  leftLift: number;
  rightLift: number;
  mouthOpen: boolean;
  creases: ("left" | "right")[];
  beard: boolean;
}

export function faceGeometry(t: Traits, year: number): FaceGeometry {
  const shift = (t.turn - 0.5) * 6;
  const headHalf = 31 + 9 * t.head;
  const jawHalf = 19 + 12 * t.jaw + 4 * (t.build - 0.5);
  const chinHalf = 5 + 8 * t.chinWidth;
  const chinY = 145 + 11 * t.chin + 0.8 * (year - 2.5);
  const youth = (5 - year) / 5;
  const face = smoothClosedPath(
    mirrored(
      [
        [100, 58],
        [100 - headHalf * 0.8, 66],
        [100 - headHalf, 90],
        [100 - headHalf + 1 - youth * 2, 112],
        [100 - jawHalf - youth * 3, 131],
        [100 - chinHalf - 3, chinY - 5],
        [100 - chinHalf * 0.5, chinY],
      ],
      shift,
    ),
  );

  let eyeH = 2.4 + 1.6 * (1 - t.eyeShape);
  let browLift = 0;
  let leftLift = 0;
  let rightLift = 0;
  let mouthOpen = false;
  const creases: ("left" | "right")[] = [];
  switch (t.expression) {
    case "squint":
      eyeH *= 1 - 0.32;
      browLift = 1.2;
      break;
    case "grin":
      eyeH *= 1 - 0.25;
      browLift = -1;
      leftLift = rightLift = 2.4;
      mouthOpen = true;
      creases.push("left", "right");
      break;
    case "smirk":
      if (t.smile > 0.5) {
        leftLift = 1.9;
        rightLift = 0.1;
        creases.push("left");
      } else {
        leftLift = 0.1;
        rightLift = 1.9;
        creases.push("right");
      }
      break;
    case "stoic":
      leftLift = rightLift = -0.2;
      browLift = 1;
      break;
    default: {
      const lift = Math.min(1.1, Math.max(-0.25, (t.smile - 0.35) * 1.6));
      leftLift = rightLift = lift;
    }
  }
  const noseY = 121 + 5 * t.noseLength;
  return {
    rotate: (t.tilt - 0.5) * 9,
    shift,
    face,
    neckHalf: 0.6 * jawHalf + 4 + 5 * t.build + 0.4 * year,
    shoulders: 84 + 12 * t.build,
    chinY,
    headHalf,
    jawHalf,
    eyeY: 105 + 3.5 * t.eyeHeight,
    eyeDx: 12.5 + 4 * t.eyeGap,
    eyeW: 5.6 + 1.3 * t.eyeShape,
    eyeH,
    hooded: t.eyeShape > 0.75,
    browY: 105 + 3.5 * t.eyeHeight - 7 + browLift,
    browThick: 1.8 + 2 * t.browThick,
    browLift,
    noseY,
    noseHalf: (4.5 + 4.5 * t.noseWidth) / 2,
    mouthY: noseY + 8 + 2 * t.lips,
    mouthHalf: 7.5 + 5 * t.mouthWidth,
    leftLift,
    rightLift,
    mouthOpen,
    creases,
    beard: wearsBeard(t, year),
  };
}

export interface Palette {
  skin: string;
  shadow: string;
  lips: string;
  hair: string;
  hairLit: string;
  brow: string;
  iris: string;
  crown: string;
  brimColor: string;
  mark: string;
  jersey: string;
  trim: string;
}

export function palette(t: Traits, colors: { primary: string; secondary: string }): Palette {
  const skin = rgb(SKINS[t.skin]!);
  const hair = rgb(HAIRS[t.hair]!);
  const primary = rgb(colors.primary);
  const secondary = rgb(colors.secondary);
  const veryLight = brightness(primary) > 0.85;
  const crown = veryLight ? secondary : primary;
  const other = veryLight ? primary : secondary;
  const markColor: Rgb = Math.abs(brightness(other) - brightness(crown)) > 0.28 ? other : brightness(crown) > 0.5 ? [22, 22, 24] : [255, 255, 255];
  return {
    skin: toHex(skin),
    shadow: toHex(mixOklab([74, 44, 28], skin, t.skin >= 6 ? 0.2 : 0.3)),
    lips: toHex(mixOklab([160, 60, 60], skin, t.skin >= 5 ? 0.22 : 0.3)),
    hair: toHex(hair),
    hairLit: toHex(mixOklab([255, 255, 255], hair, 0.14)),
    brow: toHex(t.hair >= 4 ? mixOklab([30, 20, 12], hair, 0.45) : hair),
    iris: IRISES[t.iris]!,
    crown: toHex(crown),
    brimColor: toHex(mixOklab([0, 0, 0], crown, 0.3)),
    mark: toHex(markColor),
    jersey: toHex(crown),
    trim: toHex(other),
  };
}
