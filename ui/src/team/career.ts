// A player's college career from his profile: the sums of his seasons as tiles, and his honours
// with their texts, newest first.
import { inningsFromOuts, oneDecimal, rate, runsPerNine } from "../format/format";
import { rewrite } from "../shell/naming";

export interface SeasonBattingLine {
  g: number;
  pa: number;
  ab: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  r: number;
  rbi: number;
  bb: number;
  hbp: number;
  sf: number;
  so: number;
  sb: number;
}

export interface SeasonPitchingLine {
  g: number;
  gs: number;
  w: number;
  l: number;
  sv: number;
  outs: number;
  h: number;
  er: number;
  bb: number;
  hbp: number;
  so: number;
  hr: number;
}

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

function sum<L>(seasons: readonly ProfileSeason[], line: (s: ProfileSeason) => Partial<L> | null | undefined, key: keyof L): number {
  let total = 0;
  for (const s of seasons) total += Number(line(s)?.[key] ?? 0);
  return total;
}

export interface CareerSummary {
  seasons: number;
  tiles: [string, string][];
}

// The career tiles, or null when he has played no college games.
export function careerSummary(profile: PlayerProfile, pitcher: boolean): CareerSummary | null {
  const seasons = profile.seasons ?? [];
  const war = oneDecimal(seasons.reduce((total, s) => total + (s.war ?? 0), 0));
  if (pitcher) {
    const p = (key: keyof SeasonPitchingLine) => sum<SeasonPitchingLine>(seasons, (s) => s.pitching, key);
    if (p("g") === 0) return null;
    return {
      seasons: seasons.length,
      tiles: [
        ["W-L", `${p("w")}-${p("l")}`],
        ["ERA", runsPerNine(p("er"), p("outs"))],
        ["SO", String(p("so"))],
        ["IP", inningsFromOuts(p("outs"))],
        ["SV", String(p("sv"))],
        ["WAR", war],
      ],
    };
  }
  const b = (key: keyof SeasonBattingLine) => sum<SeasonBattingLine>(seasons, (s) => s.batting, key);
  if (b("g") === 0) return null;
  const onBase = b("ab") + b("bb") + b("hbp") + b("sf");
  const bases = b("h") + b("doubles") + 2 * b("triples") + 3 * b("hr");
  return {
    seasons: seasons.length,
    tiles: [
      ["AVG", rate(b("h"), b("ab"))],
      ["OBP", onBase > 0 ? rate(b("h") + b("bb") + b("hbp"), onBase) : rate(0, 1)],
      ["SLG", b("ab") > 0 ? rate(bases, b("ab")) : rate(0, 1)],
      ["HR", String(b("hr"))],
      ["RBI", String(b("rbi"))],
      ["WAR", war],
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
  return (honors ?? []).map((h, i) => ({ h, i })).sort((a, b) => b.h.year - a.h.year || a.i - b.i).map(({ h }) => h);
}
