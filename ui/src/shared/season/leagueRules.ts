// The league rules of a new save: their defaults, the field sizes a league can hold and the line of
// explanation that follows each rule's value.
import type { ConferenceTournaments, Rules } from "../api/leagueAnswers";
import { rewrite } from "./naming";

export const DEFAULT_RULES: Rules = {
  field: 64,
  automatic_bids: true,
  conference_tournaments: "standard",
  hosting_standards: true,
  conference_weekends: 10,
  midweek_games: true,
  coach_firing: true,
};

export const FIELD_SIZES = [64, 32, 16, 8] as const;
export const MIN_WEEKENDS = 6;
export const MAX_WEEKENDS = 14;

// The field sizes a league of `programs` schools can fill; the smallest when none fits.
export function fieldChoices(programs: number): number[] {
  const fits: number[] = FIELD_SIZES.filter((size) => size <= programs);
  return fits.length > 0 ? fits : [8];
}

// The field lowered, when it exceeds the league, to the largest size that fits (8 if none does).
export function fitField(field: number, programs: number): number {
  if (field <= programs) return field;
  return fieldChoices(programs)[0]!;
}

export function fieldRounds(field: number): string {
  const rounds: string[] = [];
  if (field === 64 || field === 32) rounds.push(`${field / 4} Regionals`);
  if (field === 64 || field === 16) rounds.push("8 Supers");
  rounds.push(rewrite("CWS"));
  return rounds.join(" → ");
}

export function bidsText(automaticBids: boolean, field: number, conferences: number): string {
  if (!automaticBids) return `RPI top ${field}`;
  if (conferences > field) return `Best ${field} of ${conferences} champions by RPI`;
  return `${conferences} conference champions`;
}

export const TOURNAMENT_OPTIONS: readonly { value: ConferenceTournaments; label: string; text: string }[] = [
  { value: "standard", label: "Standard", text: "Top four; conferences of 10+ send eight to two pods" },
  { value: "four_team", label: "Four-team", text: "Top four for every conference" },
  { value: "none", label: "None", text: "Regular-season champion takes the bid" },
];

export function tournamentText(value: ConferenceTournaments): string {
  return TOURNAMENT_OPTIONS.find((o) => o.value === value)?.text ?? "";
}

export function hostingText(on: boolean): string {
  return on ? "Regionals need 4,000 seats and lights; supers 6,000" : "The better seed always hosts";
}

export function weekendsText(weekends: number): string {
  return `Last ${weekends} of ${MAX_WEEKENDS} weekends`;
}

// Fourteen weeks of four games, or of three without the midweek game.
export function seasonGames(midweekGames: boolean): number {
  return midweekGames ? 56 : 42;
}

export function firingText(on: boolean): string {
  return on ? "Miss expectations long enough and you're let go. Can't be changed later." : "Your job is safe. Offers still come. Can't be changed later.";
}
