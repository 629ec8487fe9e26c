// The career section of the player page: the tabs, the season tables (standard, advanced,
// fielding) and the rating history.
import { useState, type ReactNode } from "react";
import type { BattingRow, PitchingRow } from "../../shared/api/statsAnswers";
import type { PlayerProfile, ProfileFielding, RatingHistoryEntry } from "../../shared/api/teamAnswers";
import { inningsFromOuts, oneDecimal, runsPerNine, signedNumber } from "../../shared/format/format";
import { ratingSet } from "../../shared/format/ratings";
import * as d from "../../shared/stats/derivedStats";
import { RatingChip } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SchoolLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { EmptyState } from "../../shared/widgets/States";
import { careerBatting, careerPitching } from "../team/careerLines";
import { ratingOff } from "../team/roster";
import {
  careerTabs,
  fieldingSchool,
  playingPosition,
  profileIsPitcher,
  ratingChange,
  seasonTableRows,
  shownCareerTab,
  storeCareerTab,
  storedCareerTab,
  type CareerTab,
} from "./playerPage";

const TAB_LABELS: Record<CareerTab, string> = { standard: "Standard", advanced: "Advanced", fielding: "Fielding", ratings: "Ratings" };

interface LineRow {
  key: string;
  career: boolean;
  year: number;
  programId: number | undefined;
  school: string;
  cls: string;
  b: BattingRow;
  p: PitchingRow;
}

type Stat<R> = [label: string, title: string, text: (r: R) => ReactNode];

function columns<R>(stats: readonly Stat<R>[]): Column<R>[] {
  return stats.map(([label, title, text]) => ({ key: label, label, title, align: "right", render: text }));
}

const LEAD: Column<LineRow>[] = [
  { key: "year", label: "Year", render: (r) => (r.career ? <strong>Career</strong> : r.year) },
  {
    key: "school",
    label: "School",
    clip: true,
    render: (r) => (r.career || r.programId === undefined ? "" : <SchoolLink programId={r.programId}>{r.school}</SchoolLink>),
  },
  { key: "yr", label: "Yr", render: (r) => (r.cls === "--" ? "" : r.cls) },
];

const two = (v: number | null) => d.fixedText(v, 2);

const HITTING_STANDARD = columns<LineRow>([
  ["G", "Games", (r) => r.b.g],
  ["PA", "Plate appearances", (r) => r.b.pa],
  ["AVG", "Batting average", (r) => d.rateText(d.avg(r.b))],
  ["OBP", "On-base pct", (r) => d.rateText(d.obp(r.b))],
  ["SLG", "Slugging pct", (r) => d.rateText(d.slg(r.b))],
  ["2B", "Doubles", (r) => r.b.doubles],
  ["3B", "Triples", (r) => r.b.triples],
  ["HR", "Home runs", (r) => r.b.hr],
  ["R", "Runs", (r) => r.b.r],
  ["RBI", "Runs batted in", (r) => r.b.rbi],
  ["BB", "Walks", (r) => r.b.bb],
  ["SO", "Strikeouts", (r) => r.b.so],
  ["SB", "Stolen bases", (r) => r.b.sb],
]);

const PITCHING_STANDARD = columns<LineRow>([
  ["G", "Games", (r) => r.p.g],
  ["GS", "Games started", (r) => r.p.gs],
  ["W", "Wins", (r) => r.p.w],
  ["L", "Losses", (r) => r.p.l],
  ["SV", "Saves", (r) => r.p.sv],
  ["IP", "Innings pitched", (r) => inningsFromOuts(r.p.outs)],
  ["ERA", "Earned run average", (r) => runsPerNine(r.p.er, r.p.outs)],
  ["H", "Hits", (r) => r.p.h],
  ["ER", "Earned runs", (r) => r.p.er],
  ["BB", "Walks", (r) => r.p.bb],
  ["SO", "Strikeouts", (r) => r.p.so],
  ["HR", "Home runs", (r) => r.p.hr],
]);

const WAR: Stat<LineRow> = ["WAR", "Wins above replacement", (r) => oneDecimal(r.b.war)];

const HITTING_ADVANCED = columns<LineRow>([
  ["OPS", "On-base plus slugging", (r) => d.rateText(d.ops(r.b))],
  ["ISO", "Isolated power", (r) => d.rateText(d.iso(r.b))],
  ["BABIP", "Batting average on balls in play", (r) => d.rateText(d.babip(r.b))],
  ["BB%", "Walks per plate appearance", (r) => d.percentText(d.walkRate(r.b))],
  ["K%", "Strikeouts per plate appearance", (r) => d.percentText(d.strikeoutRate(r.b))],
  WAR,
]);

const PITCHING_ADVANCED = columns<LineRow>([
  ["WHIP", "Walks plus hits per inning", (r) => two(d.whip(r.p))],
  ["FIP", "Fielding independent pitching", (r) => two(d.fip(r.p))],
  ["K/9", "Strikeouts per nine innings", (r) => two(d.perNine(r.p.so, r.p))],
  ["BB/9", "Walks per nine innings", (r) => two(d.perNine(r.p.bb, r.p))],
  ["HR/9", "Home runs per nine innings", (r) => two(d.perNine(r.p.hr, r.p))],
  ["K/BB", "Strikeouts per walk", (r) => two(d.strikeoutsPerWalk(r.p))],
  WAR,
]);

function lineRows(profile: PlayerProfile): LineRow[] {
  return seasonTableRows(profile.seasons).map(({ key, season, lines }) => {
    const b = careerBatting(lines);
    return {
      key,
      career: season === null,
      year: season?.year ?? 0,
      programId: season?.program_id,
      school: season?.school ?? "",
      cls: season?.class ?? "--",
      b,
      p: careerPitching(lines),
    };
  });
}

function fieldingColumns(profile: PlayerProfile): Column<ProfileFielding>[] {
  return [
    { key: "year", label: "Year", render: (f) => f.year },
    {
      key: "school",
      label: "School",
      clip: true,
      render: (f) => <SchoolLink programId={f.program_id}>{fieldingSchool(f, profile.seasons)}</SchoolLink>,
    },
    { key: "pos", label: "Pos", render: (f) => f.position },
    ...columns<ProfileFielding>([
      ["G", "Games", (f) => f.g],
      ["Inn", "Innings in the field", (f) => inningsFromOuts(f.outs)],
      ["PO", "Putouts", (f) => f.po],
      ["A", "Assists", (f) => f.a],
      ["E", "Errors", (f) => f.e],
      ["FPct", "Fielding pct", (f) => d.rateText(d.fieldingPct(f))],
      ["OAA", "Outs above average at the position", (f) => oneDecimal(f.oaa)],
      ["Fld", "Fielding runs above average at the position", (f) => oneDecimal(f.fld)],
    ]),
  ];
}

function changeText(n: number | null): ReactNode {
  if (n === null) return "";
  const tone = n > 0 ? "good" : n < 0 ? "bad" : "muted";
  return <strong className={tone}>{n === 0 ? "0" : signedNumber(n)}</strong>;
}

function RatingHistoryTable({ profile, history }: { profile: PlayerProfile; history: readonly RatingHistoryEntry[] }) {
  const set = ratingSet(profile.position);
  const playing = playingPosition(profile);
  const change = ratingChange(history);
  type Row = { key: string; entry: RatingHistoryEntry | null };
  const rows: Row[] = [...history.map((entry) => ({ key: String(entry.year), entry })), ...(change ? [{ key: "change", entry: null }] : [])];
  const cols: Column<Row>[] = [
    { key: "year", label: "Year", render: (r) => (r.entry ? r.entry.year : <strong>Change</strong>) },
    { key: "yr", label: "Yr", render: (r) => (r.entry && r.entry.class !== "--" ? r.entry.class : "") },
    { key: "ovr", label: "OVR", title: "Overall rating", render: (r) => (r.entry ? <RatingChip value={r.entry.ovr} /> : changeText(change!.ovr)) },
    ...set.map(([key, short, long], i): Column<Row> => ({
      key,
      label: short,
      title: long,
      render: (r) => (r.entry ? <RatingChip value={r.entry.ratings[i] ?? null} off={ratingOff(playing, i)} /> : changeText(change!.ratings[i] ?? null)),
    })),
  ];
  return <DataTable label="Rating history" rows={rows} columns={cols} rowKey={(r) => r.key} />;
}

export function CareerStats({ profile }: { profile: PlayerProfile }) {
  const [stored, setStored] = useState<CareerTab>(storedCareerTab);
  const tabs = careerTabs(profile);
  const tab = shownCareerTab(stored, tabs);
  const pitcher = profileIsPitcher(profile);
  const choose = (next: CareerTab) => {
    storeCareerTab(next);
    setStored(next);
  };

  let body: ReactNode;
  if (tab === "ratings") body = <RatingHistoryTable profile={profile} history={profile.rating_history ?? []} />;
  else if (profile.seasons.length === 0) body = <EmptyState title="No college games yet" />;
  else if (tab === "fielding")
    body = (
      <DataTable label="Fielding" rows={profile.fielding ?? []} columns={fieldingColumns(profile)} rowKey={(f) => `${f.year}-${f.program_id}-${f.position}`} />
    );
  else {
    const stats = tab === "advanced" ? (pitcher ? PITCHING_ADVANCED : HITTING_ADVANCED) : pitcher ? PITCHING_STANDARD : HITTING_STANDARD;
    body = (
      <DataTable
        label="Career stats"
        rows={lineRows(profile)}
        columns={[...LEAD, ...stats]}
        rowKey={(r) => r.key}
        rowClass={(r) => (r.career ? "total-row" : undefined)}
      />
    );
  }
  return (
    <section className="player-career">
      <h3>Career</h3>
      {tabs.length > 0 && <Segmented label="Career stats" value={tab} options={tabs.map((t) => ({ value: t, label: TAB_LABELS[t] }))} onChange={choose} />}
      {body}
    </section>
  );
}
