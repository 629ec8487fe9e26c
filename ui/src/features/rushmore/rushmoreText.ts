// What a face card says: the legacy score, the years, the honours and the team success, and the
// one-line summary of the next in line and the picker.
import type { RushmoreFace } from "../../shared/api/awardsAnswers";
import { rewrite } from "../../shared/season/naming";
import { honorText } from "../awards/awardNames";

export const MOUNTAIN_FACES = 4;
export const LEGACY_TIP = "60% WAR, 30% awards, 10% team success, against the scope's best";
export const PICKER_LEGACY_TIP = "60% WAR, 30% awards, 10% team success, against the school's best";
export const QUALIFY_BAR = "2 seasons · 3.0 WAR to qualify";

export function legacy(score: number): number {
  return Math.round(score * 100);
}

// "2031" for one season, "2031–34" for several.
export function yearsText(first: number, last: number): string {
  if (first === last) return String(first);
  return `${first}–${String(last).slice(-2)}`;
}

export function honorTexts(face: Pick<RushmoreFace, "honors">): string[] {
  return face.honors.map((h) => honorText(h.kind, h.national, h.count));
}

// "2031 national champion", "2× national champion", "3 CWS trips", or nothing.
export function successLine(face: Pick<RushmoreFace, "titles" | "omaha" | "best_year" | "best_finish">): string | null {
  if (face.titles === 1 && face.best_year !== null && face.best_finish === "champion") return `${face.best_year} national champion`;
  if (face.titles >= 1) return `${face.titles}× national champion`;
  if (face.omaha > 0) return `${face.omaha} ${rewrite("CWS")} ${face.omaha === 1 ? "trip" : "trips"}`;
  return null;
}

// "5.2 WAR · Player of the Year · All-American · 2 CWS trips".
export function summaryLine(face: RushmoreFace): string {
  const success = successLine(face);
  return [`${face.war.toFixed(1)} WAR`, ...honorTexts(face).slice(0, 2), ...(success ? [success] : [])].join(" · ");
}

// The first name and the rest of it, split at the last space.
export function splitName(name: string): [string, string] {
  const space = name.lastIndexOf(" ");
  return space < 0 ? ["", name] : [name.slice(0, space), name.slice(space + 1)];
}

// The four places of a mountain in rank order; an empty place is null.
export function mountainSlots<T>(faces: readonly T[]): (T | null)[] {
  return Array.from({ length: MOUNTAIN_FACES }, (_, i) => faces[i] ?? null);
}

// The picker's list: the candidates not on the mountain whose name holds the query.
export function pickable(candidates: readonly RushmoreFace[], faces: readonly RushmoreFace[], query: string): RushmoreFace[] {
  const on = new Set(faces.map((f) => f.player_id));
  const q = query.trim().toLowerCase();
  return candidates.filter((c) => !on.has(c.player_id) && (q === "" || c.name.toLowerCase().includes(q)));
}
