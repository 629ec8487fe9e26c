// The rule that turns a program's two colours into the five team-colour variables.
import { contrast, hueChroma, luminance, mix, parseHex, toHex, type Rgb } from "./color";

export interface Colors {
  primary: string;
  secondary: string;
}

export const TEAM_VARIABLES = ["--team", "--team-ink", "--team-mark", "--team-accent", "--team-accent-ink"] as const;
export type TeamVariable = (typeof TEAM_VARIABLES)[number];
export type TeamTheme = Record<TeamVariable, string>;

// The style sheet's own team colours, used for a colour text that does not read.
const DEFAULT_PRIMARY: Rgb = [0x34, 0x50, 0x6b];
const DEFAULT_SECONDARY: Rgb = [0xe2, 0xc2, 0x85];

const DARK: Rgb = [20, 23, 24]; // what the accent must stand out against
const WHITE: Rgb = [255, 255, 255];
const DARK_INK: Rgb = [20, 18, 14];
const WARNING: Rgb = [240, 165, 110]; // the --bad colour
const FALLBACK_ACCENT: Rgb = [242, 236, 224];
const WARNING_HUE = hueChroma(WARNING).hue;

function greyish(c: Rgb): boolean {
  return Math.max(...c) - Math.min(...c) < 40;
}

function liftTowardsWhite(x: Rgb, target: number): Rgb {
  let t = 0;
  let y = x;
  while (contrast(y, DARK) < target && t < 1) {
    t += 0.05;
    y = mix(x, WHITE, t);
  }
  return y;
}

function clashesWithWarning(c: Rgb): boolean {
  const { hue, chroma } = hueChroma(c);
  const distance = Math.abs(hue - WARNING_HUE) % 360;
  return chroma > 0.5 && Math.min(distance, 360 - distance) < 12;
}

function goodBlue(c: Rgb): boolean {
  const { hue, chroma } = hueChroma(c);
  return chroma > 0.25 && hue >= 185 && hue <= 235;
}

function inkFor(c: Rgb): Rgb {
  return contrast(c, WHITE) >= contrast(c, DARK_INK) ? WHITE : DARK_INK;
}

export function teamTheme(colors: Colors): TeamTheme {
  const p = parseHex(colors.primary) ?? DEFAULT_PRIMARY;
  const s = parseHex(colors.secondary) ?? DEFAULT_SECONDARY;

  const team = luminance(p) < 0.012 ? mix(p, WHITE, 0.14) : p;

  let accent: Rgb;
  if (!greyish(s) && contrast(s, DARK) >= 3) accent = s;
  else if (greyish(p)) accent = contrast(s, DARK) >= 3 ? s : WHITE;
  else accent = liftTowardsWhite(p, 3.2);

  if (clashesWithWarning(accent)) {
    const lifted = [s, p].filter((c) => !greyish(c)).map((c) => liftTowardsWhite(c, 3.2));
    accent = lifted.find((c) => !clashesWithWarning(c) && !goodBlue(c)) ?? FALLBACK_ACCENT;
  }

  const ink = inkFor(team);
  const mark = contrast(s, team) >= 3 ? s : ink;
  return {
    "--team": toHex(team),
    "--team-ink": toHex(ink),
    "--team-mark": toHex(mark),
    "--team-accent": toHex(accent),
    "--team-accent-ink": toHex(inkFor(accent)),
  };
}

const schoolThemes = new Map<string, TeamTheme>();

// team_theme cached for the life of the page by "primary/secondary"; no colours give nothing.
export function schoolTheme(colors: Colors | null | undefined): TeamTheme | undefined {
  if (!colors) return undefined;
  const key = `${colors.primary}/${colors.secondary}`;
  let theme = schoolThemes.get(key);
  if (!theme) {
    theme = teamTheme(colors);
    schoolThemes.set(key, theme);
  }
  return theme;
}

// Sets the five variables on the element's inline style (the document root when none is given);
// without colours it removes them so the style sheet's defaults return.
export function applyTeamTheme(colors: Colors | null | undefined, element?: HTMLElement): void {
  const target = element ?? document.documentElement;
  const theme = schoolTheme(colors);
  for (const name of TEAM_VARIABLES) {
    if (theme) target.style.setProperty(name, theme[name]);
    else target.style.removeProperty(name);
  }
}
