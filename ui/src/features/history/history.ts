// The rules of the History screen: finishes in their order, the timeline's tiles, the ledger's
// filters, a program's tiles, trends and honours, and a conference's tiles.
import type { AwardEntry, AwardKind } from "../../shared/api/awardsAnswers";
import type { ConferenceYear, Finish, LedgerEntry, SeasonRow, TimelineYear } from "../../shared/api/historyAnswers";
import { plural } from "../../shared/format/format";
import { rewrite } from "../../shared/season/naming";
import { teamWord } from "../player/playerPage";

export const FINISHES: readonly Finish[] = ["none", "conference", "regional", "super", "cws", "finals", "champion"];

// How deep a finish went: none 0 up to champion 6; an unknown text counts as none.
export function finishDepth(finish: string): number {
  return Math.max(0, FINISHES.indexOf(finish as Finish));
}

export const reachedTournament = (finish: string) => finishDepth(finish) >= finishDepth("regional");
export const reachedOmaha = (finish: string) => finishDepth(finish) >= finishDepth("cws");

// Timeline tiles.
export interface TimelineTiles {
  seasons: number;
  champions: number;
  mostTitles: { count: number; school: string } | null;
  yourTitles: number;
  repeats: number;
}

export function timelineTiles(years: readonly TimelineYear[], userProgram: number | undefined): TimelineTiles {
  const counts = new Map<number, { count: number; school: string; first: number }>();
  years.forEach((y, i) => {
    const c = y.champion;
    if (!c) return;
    const entry = counts.get(c.program_id) ?? { count: 0, school: c.school, first: i };
    entry.count += 1;
    counts.set(c.program_id, entry);
  });
  let most: { count: number; school: string; first: number } | null = null;
  for (const entry of counts.values()) if (!most || entry.count > most.count || (entry.count === most.count && entry.first < most.first)) most = entry;
  let repeats = 0;
  for (let i = 1; i < years.length; i++) {
    const a = years[i - 1]!.champion;
    const b = years[i]!.champion;
    if (a && b && a.program_id === b.program_id) repeats += 1;
  }
  return {
    seasons: years.length,
    champions: counts.size,
    mostTitles: most ? { count: most.count, school: most.school } : null,
    yourTitles: userProgram === undefined ? 0 : (counts.get(userProgram)?.count ?? 0),
    repeats,
  };
}

export function repeatText(repeats: number): string {
  return `${plural(repeats, "repeat title", "repeat titles")} league-wide`;
}

// The national award of a kind in a season of the timeline.
export function timelineAward(year: TimelineYear, kind: AwardKind): AwardEntry | undefined {
  return year.awards.find((a) => a.kind === kind);
}

// The ledger rows a conference and a school search leave.
export function filterLedger(rows: readonly LedgerEntry[], conference: string, search: string): LedgerEntry[] {
  const text = search.trim().toLowerCase();
  return rows.filter((r) => (conference === "" || r.conference === conference) && (text === "" || r.school.toLowerCase().includes(text)));
}

// Wins over games, at least one game: ".612".
export function winPct(w: number, l: number): number {
  return w / Math.max(1, w + l);
}

export function ledgerCountText(programs: number, seasons: number): string {
  return `${programs} programs · ${plural(seasons, "season", "seasons")}`;
}

// A program's tiles over its seasons.
export function programTiles(rows: readonly SeasonRow[]) {
  const count = (f: (r: SeasonRow) => boolean) => rows.filter(f).length;
  return {
    w: rows.reduce((n, r) => n + r.w, 0),
    l: rows.reduce((n, r) => n + r.l, 0),
    tournaments: count((r) => reachedTournament(r.finish)),
    omaha: count((r) => reachedOmaha(r.finish)),
    confTitles: count((r) => r.conf_rank === 1),
    titles: count((r) => r.finish === "champion"),
  };
}

export type TrendMetric = "w" | "rpi" | "prestige";

export interface Trend {
  name: string;
  domain: [number, number];
  ticks: number[];
  invert: boolean;
  points: { label: string; value: number | null; note: string }[];
}

const roundUp = (value: number, step: number) => Math.ceil(value / step) * step;

function every(from: number, to: number, step: number): number[] {
  const out: number[] = [];
  for (let v = from; v <= to; v += step) out.push(v);
  return out;
}

// The trend of one metric over the seasons, in year order.
export function programTrend(rows: readonly SeasonRow[], metric: TrendMetric): Trend {
  const seasons = [...rows].sort((a, b) => a.year - b.year);
  const record = (r: SeasonRow) => `${r.w}-${r.l}`;
  if (metric === "w") {
    const top = Math.max(10, roundUp(Math.max(0, ...seasons.map((r) => r.w)), 10));
    return {
      name: "Wins",
      domain: [0, top],
      ticks: every(0, top, 10),
      invert: false,
      points: seasons.map((r) => ({ label: String(r.year), value: r.w, note: record(r) })),
    };
  }
  if (metric === "rpi") {
    const worst = Math.max(0, ...seasons.map((r) => r.rpi_rank ?? 0));
    const bottom = Math.max(50, roundUp(worst, 50));
    return {
      name: "RPI rank",
      domain: [1, bottom],
      ticks: [1, ...every(50, bottom, 50)],
      invert: true,
      points: seasons.map((r) => ({ label: String(r.year), value: r.rpi_rank, note: record(r) })),
    };
  }
  return {
    name: "Prestige",
    domain: [0, 100],
    ticks: every(0, 100, 25),
    invert: false,
    points: seasons.map((r) => {
      const change = r.prestige_after - r.prestige_before;
      return { label: String(r.year), value: r.prestige_after, note: change > 0 ? `+${change}` : String(change) };
    }),
  };
}

// The twelve trophies of the all-time honours grid: national kinds, then conference kinds.
const GRID_KINDS: readonly [AwardKind, string, string][] = [
  ["player_of_year", "National POY", "Conference POY"],
  ["pitcher_of_year", "National Pitcher of the Year", "Conference Pitcher of the Year"],
  ["freshman_of_year", "National Freshman of the Year", "Conference Freshman of the Year"],
  ["all_american", "All-American", ""],
  ["gold_glove", "National Gold Glove", "Conference Gold Glove"],
  ["silver_slugger", "National Silver Slugger", "Conference Silver Slugger"],
  ["all_conference", "", "All-Conference"],
];

export function honorGrid(honors: readonly Pick<AwardEntry, "kind" | "conference_id">[]): { label: string; count: number }[] {
  const count = (kind: AwardKind, national: boolean) => honors.filter((h) => h.kind === kind && (h.conference_id === null) === national).length;
  const national = GRID_KINDS.filter(([, n]) => n !== "").map(([kind, label]) => ({ label: rewrite(label), count: count(kind, true) }));
  const conference = GRID_KINDS.filter(([, , c]) => c !== "").map(([kind, , label]) => ({ label: rewrite(label), count: count(kind, false) }));
  return [...national, ...conference];
}

const AWARD_NAMES: Readonly<Record<string, string>> = {
  player_of_year: "Player of the Year",
  pitcher_of_year: "Pitcher of the Year",
  freshman_of_year: "Freshman of the Year",
  gold_glove: "Gold Glove",
  silver_slugger: "Silver Slugger",
};

// The honour column of a program's honours table, and whether it is one of the single awards
// (shown in bold).
export function programHonorText(h: Pick<AwardEntry, "kind" | "conference" | "team">): { text: string; bold: boolean } {
  switch (h.kind) {
    case "all_american":
      return { text: `${rewrite("All-American")}, ${teamWord(h.team)} team`, bold: false };
    case "all_conference":
      return { text: `${h.conference ?? ""} ${rewrite("All-Conference")}`.trim(), bold: false };
    case "gold_glove":
    case "silver_slugger":
      return { text: `${h.conference ?? "National"} ${rewrite(AWARD_NAMES[h.kind]!)}`, bold: false };
    default:
      return { text: [h.conference, rewrite(AWARD_NAMES[h.kind] ?? h.kind)].filter(Boolean).join(" "), bold: true };
  }
}

// The honours table: the reverse of the order given, national ones only unless all are asked.
export function shownHonors<H extends Pick<AwardEntry, "conference_id">>(honors: readonly H[], all: boolean): H[] {
  return [...honors].reverse().filter((h) => all || h.conference_id === null);
}

// The tiles of a conference's history.
export function conferenceTiles(years: readonly ConferenceYear[]) {
  return {
    seasons: years.length,
    bids: years.reduce((n, y) => n + y.bids, 0),
    titles: years.filter((y) => y.deepest?.finish === "champion").length,
    omaha: years.filter((y) => y.deepest !== null && reachedOmaha(y.deepest.finish)).length,
  };
}
