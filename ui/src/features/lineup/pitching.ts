// The pitching staff's roles, readiness words and staff ratings.
import type { Readiness } from "../../shared/api/lineupAnswers";
import type { Card, PitcherEntry } from "../../shared/api/lineupAnswers";

export const ROTATION_DAYS = [
  { day: "Friday", short: "Fri" },
  { day: "Saturday", short: "Sat" },
  { day: "Sunday", short: "Sun" },
  { day: "Tuesday", short: "Tue" },
] as const;

// A pitcher's role on the card: the rotation day's short name with " SP", "Closer", "Setup" or
// "Relief".
export function roleText(card: Card, pitcherId: number): string {
  const place = card.rotation.indexOf(pitcherId);
  if (place >= 0) return `${ROTATION_DAYS[place]?.short ?? `#${place + 1}`} SP`;
  if (card.closer === pitcherId) return "Closer";
  if (card.setup === pitcherId) return "Setup";
  return "Relief";
}

export function hasRole(card: Card, pitcherId: number): boolean {
  return card.rotation.includes(pitcherId) || card.closer === pitcherId || card.setup === pitcherId;
}

export function readinessWord(r: Readiness): string {
  if (r.percent >= 100) return "Fresh";
  return r.relief_available ? "Available" : "Resting";
}

export function availability(available: boolean, readyIn: number): string {
  return available ? "Available" : `Rest ${readyIn}d`;
}

function mean(values: readonly number[]): number {
  return values.length === 0 ? 0 : Math.round(values.reduce((a, b) => a + b, 0) / values.length);
}

// The mean SP of the rotation, and the mean RP of the closer, the setup man and every pitcher
// without a role; 0 when there is none.
export function staffOvr(card: Card, pitchers: readonly PitcherEntry[]): { rotation: number; bullpen: number } {
  const byId = new Map(pitchers.map((p) => [p.player_id, p]));
  const rotation = card.rotation.flatMap((id) => byId.get(id)?.sp ?? []);
  const pen = pitchers.filter((p) => !card.rotation.includes(p.player_id)).map((p) => p.rp);
  return { rotation: mean(rotation), bullpen: mean(pen) };
}
