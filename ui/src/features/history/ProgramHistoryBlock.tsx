// A program's history: its Mount Rushmore strip, its tiles, its seasons, their trend and its
// honours. The History screen and the Program page show it.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { AwardEntry } from "../../shared/api/awardsAnswers";
import type { SeasonRow } from "../../shared/api/historyAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { rewrite } from "../../shared/season/naming";
import { TrendLine } from "../../shared/widgets/Charts";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { PlayerLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { Trophy } from "../../shared/widgets/Trophy";
import { ProgramStrip } from "../rushmore/ProgramStrip";
import { honorGrid, programHonorText, programTiles, programTrend, shownHonors, type TrendMetric } from "./history";
import { seasonColumns } from "./seasonColumns";

const YEAR: Column<SeasonRow> = { key: "year", label: "Year", sort: (r) => r.year, render: (r) => r.year };
const SEASON_COLUMNS = [YEAR, ...seasonColumns({ classRank: true })];

const HONOR_COLUMNS: Column<AwardEntry>[] = [
  { key: "year", label: "Year", render: (h) => h.year },
  {
    key: "honor",
    label: "Honor",
    clip: true,
    render: (h) => {
      const { text, bold } = programHonorText(h);
      return bold ? <strong>{text}</strong> : text;
    },
  },
  { key: "player", label: "Player", sort: (h) => h.name, render: (h) => <PlayerLink playerId={h.player_id}>{h.name}</PlayerLink> },
  { key: "pos", label: "Pos", render: (h) => h.slot ?? h.position },
  { key: "yr", label: "Yr", render: (h) => h.class },
  { key: "line", label: "Season", hide: 2, clip: true, render: (h) => <span className="faint">{h.line}</span> },
];

function Seasons({ rows }: { rows: readonly SeasonRow[] }) {
  const [metric, setMetric] = useState<TrendMetric>("w");
  const tiles = programTiles(rows);
  const trend = programTrend(rows, metric);
  return (
    <>
      <TileGrid columns={5}>
        <StatTile label="Record" value={`${tiles.w}-${tiles.l}`} numeric />
        <StatTile label="Tournaments" value={tiles.tournaments} numeric />
        <StatTile label={rewrite("CWS trips")} value={tiles.omaha} numeric />
        <StatTile label="Conf titles" value={tiles.confTitles} numeric />
        <StatTile label="Titles" value={<span className="team-text">{tiles.titles}</span>} numeric />
      </TileGrid>
      <DataTable label="Seasons" rows={rows} columns={SEASON_COLUMNS} rowKey={(r) => r.year} />
      <section className="history-trend">
        <div className="toolbar">
          <h3>Trend</h3>
          <Segmented
            label="Trend metric"
            value={metric}
            options={[
              { value: "w", label: "W" },
              { value: "rpi", label: "RPI" },
              { value: "prestige", label: "Prestige" },
            ]}
            onChange={setMetric}
          />
        </div>
        <TrendLine points={trend.points} domain={trend.domain} ticks={trend.ticks} invert={trend.invert} />
      </section>
    </>
  );
}

function Honors({ honors }: { honors: readonly AwardEntry[] }) {
  const [all, setAll] = useState(false);
  const shown = shownHonors(honors, all);
  return (
    <section className="history-honors">
      <div className="toolbar">
        <h3>
          Honors <span className="count">{shown.length}</span>
        </h3>
        <Segmented
          label="Honors scope"
          value={all ? "all" : "national"}
          options={[
            { value: "national", label: "National" },
            { value: "all", label: "All" },
          ]}
          onChange={(v) => setAll(v === "all")}
        />
      </div>
      <div className="honor-grid" aria-label="All-time honors">
        {honorGrid(honors).map((t) => (
          <div key={t.label} className={t.count === 0 ? "honor-trophy zero" : "honor-trophy"}>
            <Trophy /> {t.label} <span className="num">{t.count === 0 ? "" : `x${t.count}`}</span>
          </div>
        ))}
      </div>
      {shown.length === 0 ? (
        <EmptyState title={all ? "No honors yet" : "No national honors yet"} />
      ) : (
        <DataTable label="Honors" rows={shown} columns={HONOR_COLUMNS} rowKey={(h) => `${h.year}-${h.kind}-${h.conference_id}-${h.player_id}-${h.slot}`} />
      )}
    </section>
  );
}

export function ProgramHistoryBlock({ programId, school }: { programId: number; school: string }) {
  const version = useVersion();
  const seasons = useLoad(() => api().programHistory({ programId }), [programId, version]);
  const honors = useLoad(() => api().programHonors({ programId }), [programId, version]);
  let body;
  if (seasons.error !== undefined) body = <LoadError error={seasons.error} onRetry={seasons.retry} />;
  else if (!seasons.data) body = <Skeleton rows={6} />;
  else if (seasons.data.length === 0) body = <EmptyState title="No completed seasons" />;
  else body = <Seasons rows={seasons.data} />;
  return (
    <div className="program-history">
      <ProgramStrip programId={programId} school={school} />
      {body}
      {honors.error !== undefined ? (
        <LoadError error={honors.error} onRetry={honors.retry} />
      ) : !honors.data ? (
        <Skeleton rows={4} />
      ) : (
        <Honors honors={honors.data} />
      )}
    </div>
  );
}
