// Rating and position tables shared by every screen.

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
