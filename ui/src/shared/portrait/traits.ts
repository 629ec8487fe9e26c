// A player's face drawn from his seed text: the same text always yields the same traits.

export const SKINS = ["#f3d5c0", "#efc6a6", "#e3b48f", "#d49e76", "#c28659", "#a56d45", "#8a5636", "#6e4229", "#56331f"];
export const HAIRS = ["#17120f", "#2b1d15", "#46301f", "#6a472b", "#9b7346", "#c59b61", "#8a3a1c"];
export const IRISES = ["#2a1a10", "#4a2c17", "#6b5130", "#4d6a3a", "#48708f", "#6f8aa0"];

export type HairStyle = "short" | "buzz" | "curls" | "locs" | "flow";
export type Beard = "stubble" | "mustache" | "goatee" | "full";
export type Expression = "neutral" | "smirk" | "grin" | "stoic" | "squint";
export type Gear = "none" | "shades" | "chain" | "flat" | "backward";

export interface Traits {
  skin: number;
  hair: number;
  iris: number;
  hairStyle: HairStyle;
  head: number;
  jaw: number;
  chin: number;
  chinWidth: number;
  eyeHeight: number;
  eyeGap: number;
  eyeShape: number;
  browThick: number;
  browTilt: number;
  browArch: number;
  noseWidth: number;
  noseLength: number;
  mouthWidth: number;
  lips: number;
  smile: number;
  build: number;
  brim: number;
  sideburns: number;
  beardiness: number;
  beard: Beard;
  eyeBlack: boolean;
  freckles: boolean;
  expression: Expression;
  tilt: number;
  turn: number;
  glint: number;
  gear: Gear;
}

// 32-bit FNV-1a over the text's UTF-16 code units.
export function fnv1a(text: string): number {
  let hash = 2166136261;
  for (let i = 0; i < text.length; i++) {
    hash ^= text.charCodeAt(i);
    hash = Math.imul(hash, 16777619) >>> 0;
  }
  return hash >>> 0;
}

// Mulberry32: each draw is the next 32-bit output divided by 2^32.
export function mulberry32(seed: number): () => number {
  let state = seed >>> 0;
  return () => {
    state = (state + 0x6d2b79f5) >>> 0;
    let t = state;
    t = Math.imul(t ^ (t >>> 15), t | 1);
    t ^= t + Math.imul(t ^ (t >>> 7), t | 61);
    return ((t ^ (t >>> 14)) >>> 0) / 4294967296;
  };
}

export function weightedPick(u: number, weights: readonly number[]): number {
  let rest = u * weights.reduce((a, b) => a + b, 0);
  for (let i = 0; i < weights.length; i++) {
    rest -= weights[i]!;
    if (rest < 0) return i;
  }
  return weights.length - 1;
}

export function traitsFromSeed(seed: string): Traits {
  const next = mulberry32(fnv1a(seed));
  const pick = <T>(items: readonly T[], weights: readonly number[]): T => items[weightedPick(next(), weights)]!;
  const index = (weights: readonly number[]) => weightedPick(next(), weights);

  const skin = index([8, 13, 15, 14, 12, 11, 11, 9, 7]);
  const dark = skin >= 5;
  const hair = index(dark ? [70, 26, 4, 0, 0, 0, 0] : skin >= 3 ? [30, 38, 20, 8, 3, 0, 1] : [6, 22, 26, 20, 12, 8, 6]);
  const iris = index(skin >= 3 ? [55, 40, 5, 0, 0, 0] : [10, 28, 16, 14, 20, 12]);
  const hairStyle: HairStyle = dark
    ? pick<HairStyle>(["short", "buzz", "curls", "locs", "flow"], [34, 26, 22, 14, 4])
    : pick<HairStyle>(["short", "buzz", "flow", "curls"], [40, 22, 30, 8]);
  const head = next();
  const jaw = next();
  const chin = next();
  const chinWidth = next();
  const eyeHeight = next();
  const eyeGap = next();
  const eyeShape = next();
  const browThick = next();
  const browTilt = next();
  const browArch = next();
  const noseWidth = dark ? 0.35 + 0.65 * next() : 0.8 * next();
  const noseLength = next();
  const mouthWidth = next();
  const lips = dark ? 0.4 + 0.6 * next() : 0.7 * next();
  const smile = next();
  const build = next();
  const brim = next();
  const sideburns = next();
  const beardiness = next();
  const beard = pick<Beard>(["stubble", "mustache", "goatee", "full"], [50, 10, 20, 20]);
  const eyeBlack = next() < 0.12;
  const freckles = skin <= 2 ? next() < 0.14 : false;
  const expression = pick<Expression>(["neutral", "smirk", "grin", "stoic", "squint"], [34, 20, 18, 16, 12]);
  const tilt = next();
  const turn = next();
  const glint = next();
  const gear = pick<Gear>(["none", "shades", "chain", "flat", "backward"], [78, 8, 9, 3, 2]);
  return {
    skin,
    hair,
    iris,
    hairStyle,
    head,
    jaw,
    chin,
    chinWidth,
    eyeHeight,
    eyeGap,
    eyeShape,
    browThick,
    browTilt,
    browArch,
    noseWidth,
    noseLength,
    mouthWidth,
    lips,
    smile,
    build,
    brim,
    sideburns,
    beardiness,
    beard,
    eyeBlack,
    freckles,
    expression,
    tilt,
    turn,
    glint,
    gear,
  };
}

// "id|first last|hometown, state".
export function playerSeed(p: { id: number | string; first_name: string; last_name: string; hometown?: string | null; home_state?: string | null }): string {
  return `${p.id}|${p.first_name} ${p.last_name}|${p.hometown ?? ""}, ${p.home_state ?? ""}`;
}

// Class year for drawing: IN 0, FR 1, SO 2, JR 3, SR 4, anything else 4.
export function classYear(label: string | null | undefined): number {
  const years: Record<string, number> = { IN: 0, FR: 1, SO: 2, JR: 3, SR: 4 };
  return years[label ?? ""] ?? 4;
}

const BEARD_THRESHOLDS = [0.06, 0.1, 0.18, 0.28, 0.38];

export function wearsBeard(traits: Pick<Traits, "beardiness">, year: number): boolean {
  const threshold = BEARD_THRESHOLDS[Math.min(4, Math.max(0, Math.round(year)))]!;
  return traits.beardiness < threshold;
}

// The school's mark on the cap: a name of two or three capitals (or "&") itself, else its first
// capital, else its first character in upper case.
export function capMark(school: string | null | undefined): string {
  const name = (school ?? "").trim();
  if (/^[A-Z&]{2,3}$/.test(name)) return name;
  const capital = /[A-Z]/.exec(name);
  if (capital) return capital[0];
  return name.slice(0, 1).toUpperCase();
}
