// A player's college career from his profile: the sums of his seasons as tiles, and his honours
// with their texts, newest first.
import { avg, obp, rateText, slg } from "../../shared/stats/derivedStats";
import type { BattingRow, PitchingRow } from "../../shared/api/statsAnswers";
import { inningsFromOuts, oneDecimal, runsPerNine } from "../../shared/format/format";
import { rewrite } from "../../shared/season/naming";

export type SeasonBattingLine = Omit<BattingRow, "player_id" | "name" | "position" | "war">;
export type SeasonPitchingLine = Omit<PitchingRow, "player_id" | "name" | "position" | "war">;

export interface ProfileSeason {
  year: number;
  batting?: Partial<SeasonBattingLine> | null;
  pitching?: Partial<SeasonPitchingLine> | null;
  war?: number | null;
}

export interface Honor {
  kind: string;
  year: number;
  conference?: string | null;
  slot?: string | null;
  team?: number | null;
}

// The part of the `player_profile` answer the roster turnover screens read.
export interface PlayerProfile {
  seasons?: ProfileSeason[] | null;
  honors?: Honor[] | null;
}

const BATTING_ZERO: BattingRow = {
  player_id: 0,
  name: "",
  position: "",
  g: 0,
  pa: 0,
  ab: 0,
  r: 0,
  h: 0,
  doubles: 0,
  triples: 0,
  hr: 0,
  rbi: 0,
  bb: 0,
  hbp: 0,
  sf: 0,
  cs: 0,
  so: 0,
  sb: 0,
  war: 0,
};
const PITCHING_ZERO: PitchingRow = {
  player_id: 0,
  name: "",
  position: "",
  g: 0,
  gs: 0,
  w: 0,
  l: 0,
  sv: 0,
  outs: 0,
  h: 0,
  r: 0,
  er: 0,
  bb: 0,
  hbp: 0,
  so: 0,
  hr: 0,
  fip_base: 0,
  war: 0,
};

// The field-by-field sums of the seasons' lines, and the sum of their WAR.
function careerLine<R extends BattingRow | PitchingRow>(
  zero: R,
  seasons: readonly ProfileSeason[],
  line: (s: ProfileSeason) => Partial<R> | null | undefined,
): R {
  const total: Record<string, unknown> = { ...zero };
  for (const s of seasons) {
    const l = line(s) as Record<string, unknown> | null | undefined;
    for (const key of Object.keys(zero)) if (typeof total[key] === "number" && key !== "war") total[key] = (total[key] as number) + Number(l?.[key] ?? 0);
    total.war = (total.war as number) + (s.war ?? 0);
  }
  return total as R;
}

// His career batting and pitching lines: every season's line summed.
export function careerBatting(seasons: readonly ProfileSeason[]): BattingRow {
  return careerLine<BattingRow>(BATTING_ZERO, seasons, (s) => s.batting);
}

export function careerPitching(seasons: readonly ProfileSeason[]): PitchingRow {
  return careerLine<PitchingRow>(PITCHING_ZERO, seasons, (s) => s.pitching);
}

export interface CareerSummary {
  seasons: number;
  tiles: [string, string][];
}

// The career tiles, or null when he has played no college games.
export function careerSummary(profile: PlayerProfile, pitcher: boolean): CareerSummary | null {
  const seasons = profile.seasons ?? [];
  if (pitcher) {
    const p = careerPitching(seasons);
    if (p.g === 0) return null;
    return {
      seasons: seasons.length,
      tiles: [
        ["W-L", `${p.w}-${p.l}`],
        ["ERA", runsPerNine(p.er, p.outs)],
        ["SO", String(p.so)],
        ["IP", inningsFromOuts(p.outs)],
        ["SV", String(p.sv)],
        ["WAR", oneDecimal(p.war)],
      ],
    };
  }
  const b = careerBatting(seasons);
  if (b.g === 0) return null;
  return {
    seasons: seasons.length,
    tiles: [
      ["AVG", rateText(avg(b))],
      ["OBP", rateText(obp(b))],
      ["SLG", rateText(slg(b))],
      ["HR", String(b.hr)],
      ["RBI", String(b.rbi)],
      ["WAR", oneDecimal(b.war)],
    ],
  };
}

const TEAMS = ["", "first", "second", "third"];

// The words of an honour: "National Player of the Year", "SEC Gold Glove, SS",
// "All-American, first team, CF", "SEC All-Conference, 1B", with the save's names for the awards.
export function honorText(honor: Honor): string {
  const where = honor.conference || "National";
  const slot = honor.slot ?? "";
  switch (honor.kind) {
    case "player_of_year":
      return `${where} ${rewrite("Player of the Year")}`;
    case "pitcher_of_year":
      return `${where} ${rewrite("Pitcher of the Year")}`;
    case "freshman_of_year":
      return `${where} ${rewrite("Freshman of the Year")}`;
    case "gold_glove":
      return `${where} ${rewrite("Gold Glove")}, ${slot}`;
    case "silver_slugger":
      return `${where} ${rewrite("Silver Slugger")}, ${slot}`;
    case "all_american":
      return `${rewrite("All-American")}, ${TEAMS[honor.team ?? 0] || "first"} team, ${slot}`;
    case "all_conference":
      return `${honor.conference ?? ""} ${rewrite("All-Conference")}, ${slot}`.trim();
    default:
      return honor.kind.replace(/_/g, " ");
  }
}

// Honours newest first; within a year in the order given.
export function honorsNewestFirst(honors: readonly Honor[] | null | undefined): Honor[] {
  return (honors ?? [])
    .map((h, i) => ({ h, i }))
    .sort((a, b) => b.h.year - a.h.year || a.i - b.i)
    .map(({ h }) => h);
}
