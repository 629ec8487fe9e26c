// The team statistics tables: batting, pitching and fielding, the first two in a standard and an
// advanced form, with the controls that choose among them.
import { PositionTag } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { PlayerLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import type { SortValue } from "../../shared/widgets/tableSort";
import { inningsFromOuts, oneDecimal } from "../../shared/format/format";
import { countColumns, type CountSpec } from "../../shared/widgets/countColumns";
import * as d from "../../shared/stats/derivedStats";
import type { BattingRow, FieldingRow, PitchingRow, TeamStats } from "../../shared/api/statsAnswers";

export type StatGroup = "batting" | "pitching" | "fielding";
export type StatDetail = "standard" | "advanced";

interface Named {
  player_id: number;
  name: string;
  position: string;
}

// Values that do not exist sort below every number in the advanced columns.
const BELOW_ALL = -Infinity;

function lead<R extends Named>(): Column<R>[] {
  return [
    { key: "pos", label: "Pos", width: 52, render: (r) => <PositionTag position={r.position} /> },
    { key: "name", label: "Name", clip: true, sort: (r) => r.name, render: (r) => <PlayerLink playerId={r.player_id}>{r.name}</PlayerLink> },
  ];
}

function counts<R>(specs: readonly CountSpec<R>[]): Column<R>[] {
  return countColumns(specs, true);
}

function shown<R>(key: string, label: string, title: string, value: (r: R) => SortValue, text: (r: R) => string): Column<R> {
  return { key, label, title, align: "right", sort: value, render: text };
}

// A rate that sorts with 0 in place of a missing value.
function rateColumn<R>(key: string, label: string, title: string, value: (r: R) => number | null): Column<R> {
  return shown(
    key,
    label,
    title,
    (r) => value(r) ?? 0,
    (r) => d.rateText(value(r)),
  );
}

// An advanced value: a missing one sorts below every number.
function advanced<R>(key: string, label: string, title: string, value: (r: R) => number | null, text: (v: number | null) => string): Column<R> {
  return shown(
    key,
    label,
    title,
    (r) => value(r) ?? BELOW_ALL,
    (r) => text(value(r)),
  );
}

const two = (v: number | null) => d.fixedText(v, 2);
const war = <R extends { war: number }>(): Column<R> =>
  shown(
    "war",
    "WAR",
    "Wins above replacement",
    (r) => r.war,
    (r) => oneDecimal(r.war),
  );

const bGames = counts<BattingRow>([
  ["g", "G", "Games"],
  ["pa", "PA", "Plate appearances"],
]);
const battingRates: Column<BattingRow>[] = [
  rateColumn("avg", "AVG", "Batting average", d.avg),
  rateColumn("obp", "OBP", "On-base pct", d.obp),
  rateColumn("slg", "SLG", "Slugging pct", d.slg),
  rateColumn("ops", "OPS", "On-base plus slugging", d.ops),
  war(),
];

const BATTING_STANDARD: Column<BattingRow>[] = [
  ...lead(),
  ...bGames,
  ...counts<BattingRow>([
    ["ab", "AB", "At bats"],
    ["r", "R", "Runs"],
    ["h", "H", "Hits"],
    ["doubles", "2B", "Doubles"],
    ["triples", "3B", "Triples"],
    ["hr", "HR", "Home runs"],
    ["rbi", "RBI", "Runs batted in"],
    ["bb", "BB", "Walks"],
    ["so", "SO", "Strikeouts"],
    ["sb", "SB", "Stolen bases"],
  ]),
  ...battingRates,
];

const BATTING_ADVANCED: Column<BattingRow>[] = [
  ...lead(),
  ...bGames,
  ...battingRates,
  advanced("iso", "ISO", "Isolated power: extra bases per at bat (SLG minus AVG)", d.iso, d.rateText),
  advanced("babip", "BABIP", "Batting average on balls in play: (H - HR) / (AB - SO - HR + SF)", d.babip, d.rateText),
  advanced("bbpct", "BB%", "Walks / plate appearances; higher is better", d.walkRate, d.percentText),
  advanced("kpct", "K%", "Strikeouts / plate appearances; lower is better", d.strikeoutRate, d.percentText),
];

const NO_OUTS = 99;
const [pG] = counts<PitchingRow>([["g", "G", "Games"]]);
const pIP = shown<PitchingRow>(
  "ip",
  "IP",
  "Innings pitched",
  (p) => p.outs,
  (p) => inningsFromOuts(p.outs),
);
const pERA = shown<PitchingRow>(
  "era",
  "ERA",
  "Earned run average",
  (p) => d.era(p) ?? NO_OUTS,
  (p) => two(d.era(p)),
);
const pWHIP = shown<PitchingRow>(
  "whip",
  "WHIP",
  "Walks plus hits per inning",
  (p) => d.whip(p) ?? NO_OUTS,
  (p) => two(d.whip(p)),
);

const PITCHING_STANDARD: Column<PitchingRow>[] = [
  ...lead(),
  pG!,
  ...counts<PitchingRow>([
    ["gs", "GS", "Games started"],
    ["w", "W", "Wins"],
    ["l", "L", "Losses"],
    ["sv", "SV", "Saves"],
  ]),
  pIP,
  ...counts<PitchingRow>([
    ["h", "H", "Hits"],
    ["er", "ER", "Earned runs"],
    ["bb", "BB", "Walks"],
    ["so", "SO", "Strikeouts"],
    ["hr", "HR", "Home runs"],
  ]),
  pERA,
  pWHIP,
  shown(
    "k9",
    "K/9",
    "Strikeouts per nine",
    (p) => d.perNine(p.so, p) ?? 0,
    (p) => d.fixedText(d.perNine(p.so, p), 1),
  ),
  war(),
];

const PITCHING_ADVANCED: Column<PitchingRow>[] = [
  ...lead(),
  pG!,
  pIP,
  pERA,
  pWHIP,
  war(),
  advanced("fip", "FIP", "Fielding independent pitching: ERA scale from HR, BB, HBP, and SO; lower is better", d.fip, two),
  advanced("k9", "K/9", "Strikeouts per nine innings", (p) => d.perNine(p.so, p), two),
  advanced("bb9", "BB/9", "Walks per nine innings; lower is better", (p) => d.perNine(p.bb, p), two),
  advanced("hr9", "HR/9", "Home runs allowed per nine innings; lower is better", (p) => d.perNine(p.hr, p), two),
  advanced("kbb", "K/BB", "Strikeouts / walks; undefined with zero walks (excluded from rankings)", d.strikeoutsPerWalk, two),
];

const FIELDING: Column<FieldingRow>[] = [
  ...lead(),
  ...counts<FieldingRow>([["g", "G", "Games"]]),
  shown(
    "inn",
    "Inn",
    "Innings in the field",
    (f) => f.outs,
    (f) => inningsFromOuts(f.outs),
  ),
  ...counts<FieldingRow>([
    ["po", "PO", "Putouts"],
    ["a", "A", "Assists"],
    ["e", "E", "Errors"],
  ]),
  rateColumn("fpct", "FPct", "Fielding pct", d.fieldingPct),
  shown(
    "oaa",
    "OAA",
    "Outs above average at the position",
    (f) => f.oaa,
    (f) => oneDecimal(f.oaa),
  ),
  shown(
    "fld",
    "Fld",
    "Fielding runs above average at the position",
    (f) => f.fld,
    (f) => oneDecimal(f.fld),
  ),
];

export function StatsControls({
  group,
  detail,
  onGroup,
  onDetail,
}: {
  group: StatGroup;
  detail: StatDetail;
  onGroup: (group: StatGroup) => void;
  onDetail: (detail: StatDetail) => void;
}) {
  return (
    <div className="row stats-controls">
      <Segmented
        label="Stat group"
        value={group}
        options={[
          { value: "batting", label: "Batting" },
          { value: "pitching", label: "Pitching" },
          { value: "fielding", label: "Fielding" },
        ]}
        onChange={onGroup}
      />
      {group !== "fielding" && (
        <Segmented
          label="Stat detail"
          value={detail}
          options={[
            { value: "standard", label: "Standard" },
            { value: "advanced", label: "Advanced" },
          ]}
          onChange={onDetail}
        />
      )}
    </div>
  );
}

interface TableSpec<R> {
  label: string;
  rows: readonly R[];
  columns: readonly Column<R>[];
  rowKey: (row: R) => string | number;
  // The column sorted highest first when the table opens.
  sort: string;
}

function StatTable<R>({ spec }: { spec: TableSpec<R> }) {
  return <DataTable label={spec.label} rows={spec.rows} columns={spec.columns} rowKey={spec.rowKey} defaultSort={{ key: spec.sort, dir: "desc" }} />;
}

export function StatsTable({ stats, group, detail }: { stats: TeamStats; group: StatGroup; detail: StatDetail }) {
  // A new table starts from its own first sort.
  const key = `${group}-${detail}`;
  const advancedForm = detail === "advanced";
  const byPlayer = (r: Named) => r.player_id;
  switch (group) {
    case "batting":
      return (
        <StatTable
          key={key}
          spec={{ label: "Batting", rows: stats.batting, columns: advancedForm ? BATTING_ADVANCED : BATTING_STANDARD, rowKey: byPlayer, sort: "pa" }}
        />
      );
    case "pitching":
      return (
        <StatTable
          key={key}
          spec={{ label: "Pitching", rows: stats.pitching, columns: advancedForm ? PITCHING_ADVANCED : PITCHING_STANDARD, rowKey: byPlayer, sort: "ip" }}
        />
      );
    case "fielding":
      return (
        <StatTable
          key={key}
          spec={{ label: "Fielding", rows: stats.fielding, columns: FIELDING, rowKey: (r) => `${r.player_id}-${r.position}`, sort: "inn" }}
        />
      );
  }
}
