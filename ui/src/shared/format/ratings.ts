// Ratings as every screen shows them: their labels by position, the colour (heat) of a value and
// the chip a value, a range or nothing reads as; and the position tables.

const EN_DASH = "\u2013";

export const HITTER_RATINGS = [
  ["contact", "Con", "Contact"],
  ["power", "Pow", "Power"],
  ["eye", "Eye", "Eye"],
  ["speed", "Spd", "Speed"],
  ["c_glove", "C Gl", "Catcher glove"],
  ["if_glove", "IF Gl", "Infield glove"],
  ["of_glove", "OF Gl", "Outfield glove"],
  ["arm", "Arm", "Arm"],
] as const;

export const PITCHER_RATINGS = [
  ["stamina", "Sta", "Stamina"],
  ["fastball", "Fb", "Fastball"],
  ["offspeed", "Off", "Offspeed"],
  ["control", "Ctl", "Control"],
  ["iq", "IQ", "IQ"],
] as const;

export const LINEUP_POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"] as const;
export const PITCHER_POSITIONS = ["SP", "RP"] as const;

export function isPitcher(position: string): boolean {
  return position === "SP" || position === "RP";
}

// The rating set a player's position carries, in order.
export function ratingSet(position: string) {
  return isPitcher(position) ? PITCHER_RATINGS : HITTER_RATINGS;
}

// The short label of a player's rating at `index`, or "" past his set.
export function ratingLabel(position: string, index: number): string {
  return ratingSet(position)[index]?.[1] ?? "";
}

// The short labels of the hitting ratings (contact, power, eye, speed).
export const BATTING_LABELS: readonly string[] = HITTER_RATINGS.slice(0, 4).map(([, short]) => short);

export type HeatClass = "h80" | "h70" | "h60" | "h50" | "h40" | "h30" | "h20";

export function heatClass(value: number): HeatClass {
  if (value >= 80) return "h80";
  if (value >= 70) return "h70";
  if (value >= 60) return "h60";
  if (value >= 50) return "h50";
  if (value >= 40) return "h40";
  if (value >= 30) return "h30";
  return "h20";
}

export interface ChipView {
  text: string;
  heat: HeatClass | null;
  wide: boolean;
}

// A rating chip: a value, a range [lo, hi] or nothing; a rating flagged off shows without heat.
export function ratingChip(value: number | readonly [number, number] | null | undefined, off = false): ChipView {
  if (value === null || value === undefined) return { text: "\u2014", heat: null, wide: false };
  if (typeof value === "number") {
    return { text: String(Math.round(value)), heat: off ? null : heatClass(value), wide: false };
  }
  const [lo, hi] = value;
  return {
    text: `${Math.round(lo)}${EN_DASH}${Math.round(hi)}`,
    heat: off ? null : heatClass((lo + hi) / 2),
    wide: hi - lo > 5,
  };
}
