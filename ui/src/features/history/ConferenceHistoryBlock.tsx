// A conference's history: who won its regular season and its tournament each year, how many bids
// it had and who went furthest. The Timeline shows it without tiles, the Conference page with them.
import type { ReactNode } from "react";
import { api } from "../../shared/api/client";
import type { ConferenceYear, TeamLine } from "../../shared/api/historyAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { rewrite } from "../../shared/season/naming";
import { finishLabel } from "../../shared/season/phases";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SchoolLink } from "../../shared/widgets/Links";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { conferenceTiles } from "./history";

function school(line: TeamLine, user: number, children?: ReactNode) {
  return (
    <span className={line.program_id === user ? "mine-text" : undefined}>
      <SchoolLink programId={line.program_id}>{line.school}</SchoolLink>
      {children}
    </span>
  );
}

function columns(user: number): Column<ConferenceYear>[] {
  return [
    { key: "year", label: "Year", render: (y) => y.year },
    {
      key: "regular",
      label: "Regular season",
      clip: true,
      render: (y) =>
        y.regular ? <strong>{school(y.regular, user, <span className="faint">{` ${y.regular.conf_w}-${y.regular.conf_l} in conference`}</span>)}</strong> : "—",
    },
    { key: "tournament", label: "Tournament", clip: true, render: (y) => (y.tournament ? school(y.tournament, user) : "—") },
    { key: "bids", label: "Bids", title: "Teams in the national tournament", align: "right", render: (y) => y.bids },
    {
      key: "deepest",
      label: "Deepest run",
      clip: true,
      render: (y) => (y.deepest && y.bids > 0 ? school(y.deepest, user, <span className="faint">{` ${finishLabel(y.deepest.finish)}`}</span>) : "No bids"),
    },
  ];
}

export function ConferenceHistoryBlock({ conferenceId, tiles }: { conferenceId: number; tiles: boolean }) {
  const version = useVersion();
  const user = useGameState().user_program_id ?? -1;
  const history = useLoad(() => api().conferenceHistory({ conferenceId }), [conferenceId, version]);
  if (history.error !== undefined) return <LoadError error={history.error} onRetry={history.retry} />;
  if (!history.data) return <Skeleton rows={6} />;
  if (history.data.length === 0) return <EmptyState title="No completed seasons" />;
  const t = conferenceTiles(history.data);
  return (
    <div className="conference-history">
      {tiles && (
        <TileGrid columns={4}>
          <StatTile label="Seasons" value={t.seasons} numeric />
          <StatTile label="National bids" value={t.bids} numeric />
          <StatTile label="National titles" value={t.titles} numeric />
          <StatTile label={rewrite("CWS seasons")} value={t.omaha} numeric />
        </TileGrid>
      )}
      <DataTable label="Conference history" rows={history.data} columns={columns(user)} rowKey={(y) => y.year} />
    </div>
  );
}
