// The program editor's form: every field as typed, its problems and the program it saves.
import type { UniverseProgram } from "../../shared/api/leagueAnswers";
import type { Colors } from "../../shared/api/programAnswers";

export interface ProgramForm {
  school: string;
  nickname: string;
  city: string;
  state: string;
  lat: string;
  lon: string;
  prestige: string;
  primary: string;
  secondary: string;
}

export function formFrom(p: UniverseProgram): ProgramForm {
  return {
    school: p.school,
    nickname: p.nickname,
    city: p.city,
    state: p.state,
    lat: String(p.lat),
    lon: String(p.lon),
    prestige: String(p.prestige),
    primary: p.primary,
    secondary: p.secondary,
  };
}

const COLOR = /^#[0-9a-fA-F]{6}$/;
const WHOLE = /^\d+$/;

export function isColor(text: string): boolean {
  return COLOR.test(text);
}

function numberWithin(text: string, limit: number): boolean {
  const t = text.trim();
  if (t === "") return false;
  const n = Number(t);
  return Number.isFinite(n) && n >= -limit && n <= limit;
}

// The texts that keep "Save" disabled, in the order the editor lists them.
export function formProblems(form: ProgramForm, otherSchools: readonly string[]): string[] {
  const problems: string[] = [];
  const missing = (["school", "nickname", "city", "state"] as const).filter((k) => form[k].trim() === "");
  if (missing.length > 0) problems.push(`Missing ${missing.join(", ")}`);
  const school = form.school.trim();
  if (school !== "" && otherSchools.some((s) => s.trim().toLowerCase() === school.toLowerCase())) {
    problems.push(`${school} is already in the universe`);
  }
  if (!numberWithin(form.lat, 90)) problems.push("Latitude runs \u221290 to 90");
  if (!numberWithin(form.lon, 180)) problems.push("Longitude runs \u2212180 to 180");
  const prestige = form.prestige.trim();
  if (!WHOLE.test(prestige) || Number(prestige) > 99) problems.push("Prestige runs 0\u201399");
  if (!isColor(form.primary) || !isColor(form.secondary)) problems.push("Colors are #rrggbb");
  return problems;
}

// The saved program: trimmed texts, numbers, colours in upper case, in the given conference.
export function programFromForm(form: ProgramForm, conference: string): UniverseProgram {
  return {
    school: form.school.trim(),
    nickname: form.nickname.trim(),
    city: form.city.trim(),
    state: form.state.trim(),
    lat: Number(form.lat.trim()),
    lon: Number(form.lon.trim()),
    prestige: Number(form.prestige.trim()),
    primary: form.primary.toUpperCase(),
    secondary: form.secondary.toUpperCase(),
    conference,
  };
}

// The colours the title's swatch shows: each typed colour once it is valid, else the old one.
export function swatchColors(form: ProgramForm, old: Colors): Colors {
  return {
    primary: isColor(form.primary) ? form.primary : old.primary,
    secondary: isColor(form.secondary) ? form.secondary : old.secondary,
  };
}
