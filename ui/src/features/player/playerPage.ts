// The rules of the player page: his status and class words, the career tabs he has, the rows of
// his season tables, his honours in groups, the change of his ratings and his game log in groups.
import type { GameLogEntry, Honor, PlayerProfile, ProfileFielding, ProfileSeason, RatingHistoryEntry } from "../../shared/api/teamAnswers";
import { inningsFromOuts } from "../../shared/format/format";
import { isPitcher } from "../../shared/format/ratings";
import { readKey, writeKey } from "../../shared/prefs/storage";
import { rewrite } from "../../shared/season/naming";
import { stageLabel } from "../../shared/season/phases";

export const STATUS_CHIPS: Readonly<Record<string, string>> = {
  incoming: "Arrives next season",
  graduated: "Graduated",
  left: "Left the program",
  recruit: "Recruit",
  unsigned: "Unsigned",
};

export const CLASS_NAMES: Readonly<Record<string, string>> = {
  IN: "Incoming",
  FR: "Freshman",
  SO: "Sophomore",
  JR: "Junior",
  SR: "Senior",
};

// The position he plays: the one the profile gives, else the listed one.
export function playingPosition(profile: Pick<PlayerProfile, "playing" | "position">): string {
  return profile.playing ?? profile.position;
}

export function profileIsPitcher(profile: Pick<PlayerProfile, "position">): boolean {
  return isPitcher(profile.position);
}

export type CareerTab = "standard" | "advanced" | "fielding" | "ratings";
export const CAREER_TAB_KEY = "profile.careerTab";
const TABS: readonly CareerTab[] = ["standard", "advanced", "fielding", "ratings"];

// The tabs of his career section, in order; none when he has neither seasons nor a rating history.
export function careerTabs(profile: Pick<PlayerProfile, "position" | "seasons" | "fielding" | "rating_history">): CareerTab[] {
  const seasons = profile.seasons.length > 0;
  const history = (profile.rating_history ?? []).length > 0;
  if (!seasons && !history) return [];
  const tabs: CareerTab[] = ["standard", "advanced"];
  if (!profileIsPitcher(profile) && (profile.fielding ?? []).length > 0) tabs.push("fielding");
  if (history) tabs.push("ratings");
  return tabs;
}

// The stored tab, read as "standard" when it is none of the four.
export function storedCareerTab(): CareerTab {
  const stored = readKey(CAREER_TAB_KEY);
  return TABS.includes(stored as CareerTab) ? (stored as CareerTab) : "standard";
}

export function storeCareerTab(tab: CareerTab): void {
  writeKey(CAREER_TAB_KEY, tab);
}

// The tab shown: the stored one when he has it, else "standard" (the stored one stays).
export function shownCareerTab(stored: CareerTab, tabs: readonly CareerTab[]): CareerTab {
  return tabs.includes(stored) ? stored : "standard";
}

export interface SeasonTableRow {
  key: string;
  // The season the row shows, or null for the "Career" row.
  season: ProfileSeason | null;
  // The seasons whose lines the row sums: its own, or all of them.
  lines: readonly ProfileSeason[];
}

// One row per season, and with more than one season a last "Career" row of all their lines.
export function seasonTableRows(seasons: readonly ProfileSeason[]): SeasonTableRow[] {
  const rows: SeasonTableRow[] = seasons.map((season, i) => ({ key: `${season.year}-${season.program_id ?? i}`, season, lines: [season] }));
  if (seasons.length > 1) rows.push({ key: "career", season: null, lines: seasons });
  return rows;
}

// The school of a fielding row: the school of his season of that year and program.
export function fieldingSchool(row: Pick<ProfileFielding, "year" | "program_id">, seasons: readonly ProfileSeason[]): string {
  return seasons.find((s) => s.year === row.year && s.program_id === row.program_id)?.school ?? "";
}

// Honours in groups.
export interface HonorGroup {
  title: string;
  major: boolean;
  items: { honor: Honor; detail: string }[];
}

const HONOR_GROUPS: { title: string; kinds: readonly string[]; major: boolean }[] = [
  { title: "Player of the Year", kinds: ["player_of_year", "pitcher_of_year"], major: true },
  { title: "Freshman of the Year", kinds: ["freshman_of_year"], major: false },
  { title: "All-American", kinds: ["all_american"], major: true },
  { title: "Gold Glove", kinds: ["gold_glove"], major: false },
  { title: "Silver Slugger", kinds: ["silver_slugger"], major: false },
  { title: "All-Conference", kinds: ["all_conference"], major: false },
];

const TEAM_WORDS = ["", "first", "second", "third"];

export function teamWord(team: number | null | undefined): string {
  return TEAM_WORDS[team ?? 0] || "first";
}

// The detail of one honour in its group: "National", "SEC Pitcher", "first team · SS", "SEC · 1B".
export function honorDetail(honor: Honor): string {
  const where = honor.conference || "National";
  switch (honor.kind) {
    case "player_of_year":
    case "freshman_of_year":
      return where;
    case "pitcher_of_year":
      return `${where} Pitcher`;
    case "all_american":
      return [`${teamWord(honor.team)} team`, honor.slot].filter(Boolean).join(" · ");
    default:
      return [honor.conference, honor.slot].filter(Boolean).join(" · ");
  }
}

// The groups that have honours, in their order; items newest year first.
export function honorGroups(honors: readonly Honor[] | null | undefined): HonorGroup[] {
  const all = (honors ?? []).map((honor, i) => ({ honor, i }));
  return HONOR_GROUPS.map(({ title, kinds, major }) => ({
    title: rewrite(title),
    major,
    items: all
      .filter(({ honor }) => kinds.includes(honor.kind))
      .sort((a, b) => b.honor.year - a.honor.year || a.i - b.i)
      .map(({ honor }) => ({ honor, detail: honorDetail(honor) })),
  })).filter((g) => g.items.length > 0);
}

// The last season minus the first, for OVR and each rating; null where either is missing.
export function ratingChange(history: readonly RatingHistoryEntry[]): { ovr: number; ratings: (number | null)[] } | null {
  if (history.length < 2) return null;
  const first = history[0]!;
  const last = history[history.length - 1]!;
  const count = Math.max(first.ratings.length, last.ratings.length);
  const ratings = Array.from({ length: count }, (_, i) => {
    const a = first.ratings[i];
    const b = last.ratings[i];
    return a === null || a === undefined || b === null || b === undefined ? null : b - a;
  });
  return { ovr: last.ovr - first.ovr, ratings };
}

// The game log in groups of consecutive games: the regular season by week, other stages by stage.
export interface GameGroup {
  key: string;
  label: string;
  short: string;
  w: number;
  l: number;
  games: GameLogEntry[];
}

const STAGE_SHORT: Readonly<Record<string, string>> = {
  conference: "CT",
  regional: "Reg",
  super: "Sup",
  cws: "CWS",
  final: "Fin",
};

export function gameGroupKey(game: Pick<GameLogEntry, "stage" | "week">): string {
  return game.stage === "regular" ? `week-${game.week}` : game.stage;
}

export function gameGroups(games: readonly GameLogEntry[]): GameGroup[] {
  const groups: GameGroup[] = [];
  for (const game of games) {
    const key = gameGroupKey(game);
    let group = groups[groups.length - 1];
    if (!group || group.key !== key) {
      const regular = game.stage === "regular";
      group = {
        key,
        label: regular ? `Week ${game.week}` : stageLabel(game.stage),
        short: regular ? String(game.week) : rewrite(STAGE_SHORT[game.stage] ?? game.stage),
        w: 0,
        l: 0,
        games: [],
      };
      groups.push(group);
    }
    group.games.push(game);
    if (game.runs_for > game.runs_against) group.w += 1;
    else group.l += 1;
  }
  return groups;
}

// The group shown: the remembered one while it is there, else the last.
export function shownGroupIndex(groups: readonly GameGroup[], remembered: string | null): number {
  const index = remembered === null ? -1 : groups.findIndex((g) => g.key === remembered);
  return index >= 0 ? index : groups.length - 1;
}

// "7.1 IP, 2 ER, 9 SO, 1 BB" for a pitcher; "3-for-8, 1 HR, 4 RBI" for a hitter; "" without lines.
export function groupSummary(games: readonly GameLogEntry[], pitcher: boolean): string {
  if (pitcher) {
    const lines = games.flatMap((g) => (g.pitching ? [g.pitching] : []));
    if (lines.length === 0) return "";
    const sum = (f: (l: (typeof lines)[number]) => number) => lines.reduce((t, l) => t + f(l), 0);
    return `${inningsFromOuts(sum((l) => l.outs))} IP, ${sum((l) => l.er)} ER, ${sum((l) => l.so)} SO, ${sum((l) => l.bb)} BB`;
  }
  const lines = games.flatMap((g) => (g.batting ? [g.batting] : []));
  if (lines.length === 0) return "";
  const sum = (f: (l: (typeof lines)[number]) => number) => lines.reduce((t, l) => t + f(l), 0);
  const extras: [number, string][] = [
    [sum((l) => l.hr), "HR"],
    [sum((l) => l.rbi), "RBI"],
    [sum((l) => l.bb), "BB"],
    [sum((l) => l.sb), "SB"],
  ];
  return [`${sum((l) => l.h)}-for-${sum((l) => l.ab)}`, ...extras.filter(([n]) => n !== 0).map(([n, label]) => `${n} ${label}`)].join(", ");
}

// "#3 SS · #41 overall" when both ranks are given.
export function recruitRankLine(profile: Pick<PlayerProfile, "position_rank" | "national_rank" | "position">): string | null {
  const { position_rank: pos, national_rank: nat } = profile;
  if (pos === null || pos === undefined || nat === null || nat === undefined) return null;
  return `#${pos} ${profile.position} · #${nat} overall`;
}
