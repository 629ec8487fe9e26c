// The Timeline of the History screen: the champions of every finished season, nationally or in
// one conference.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { AwardKind } from "../../shared/api/awardsAnswers";
import type { TeamLine, TimelineYear } from "../../shared/api/historyAnswers";
import type { ConferenceRef } from "../../shared/api/leagueAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { rewrite } from "../../shared/season/naming";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { ConferenceLink, PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { ConferenceHistoryBlock } from "./ConferenceHistoryBlock";
import { repeatText, timelineAward, timelineTiles } from "./history";

function team(line: TeamLine | null, user: number | null, record = false) {
  if (!line) return "—";
  return (
    <span className={line.program_id === user ? "mine-text" : undefined}>
      <SchoolLink programId={line.program_id} swatch={record}>
        {line.school}
      </SchoolLink>
      {record && <span className="faint">{` ${line.w}-${line.l}`}</span>}
    </span>
  );
}

function award(year: TimelineYear, kind: AwardKind) {
  const a = timelineAward(year, kind);
  if (!a) return "—";
  return (
    <>
      <PlayerLink playerId={a.player_id}>{a.name}</PlayerLink> <span className="faint">{a.school}</span>
    </>
  );
}

function columns(user: number | null): Column<TimelineYear>[] {
  return [
    { key: "year", label: "Year", render: (y) => y.year },
    { key: "champion", label: "Champion", clip: true, render: (y) => team(y.champion, user, true) },
    { key: "runner", label: "Runner-up", clip: true, render: (y) => team(y.runner_up, user, true) },
    { key: "final", label: "Final", render: (y) => y.final_series ?? "—" },
    { key: "rpi", label: "RPI No. 1", hide: 2, clip: true, render: (y) => team(y.rpi_top, user) },
    { key: "poy", label: rewrite("Player of the Year"), hide: 2, clip: true, render: (y) => award(y, "player_of_year") },
    { key: "pitcher", label: rewrite("Pitcher of the Year"), hide: 2, clip: true, render: (y) => award(y, "pitcher_of_year") },
  ];
}

function National({ years }: { years: readonly TimelineYear[] }) {
  const user = useGameState().user_program_id;
  const tiles = timelineTiles(years, user ?? undefined);
  return (
    <>
      <TileGrid columns={4}>
        <StatTile label="Seasons" value={tiles.seasons} numeric />
        <StatTile label="Different champions" value={tiles.champions} numeric />
        <StatTile label="Most titles" value={tiles.mostTitles?.count ?? 0} numeric sub={tiles.mostTitles?.school} />
        <StatTile label="Your titles" value={tiles.yourTitles} numeric sub={tiles.repeats > 0 ? repeatText(tiles.repeats) : undefined} />
      </TileGrid>
      <DataTable
        label="Champions"
        rows={years}
        columns={columns(user)}
        rowKey={(y) => y.year}
        rowClass={(y) => (y.champion !== null && y.champion.program_id === user ? "mine" : undefined)}
      />
    </>
  );
}

export function TimelineView({ conferences, userConference }: { conferences: readonly ConferenceRef[]; userConference: ConferenceRef | undefined }) {
  const version = useVersion();
  const timeline = useLoad(() => api().historyTimeline(), [version]);
  const [scope, setScope] = useState<"national" | "conference">("national");
  const [chosen, setChosen] = useState<number | null>(null);
  if (timeline.error !== undefined) return <LoadError error={timeline.error} onRetry={timeline.retry} />;
  if (!timeline.data) return <Skeleton rows={8} />;
  if (timeline.data.length === 0) return <EmptyState title="No completed seasons" />;
  const conference = conferences.find((c) => c.id === chosen) ?? userConference ?? conferences[0];
  return (
    <div className="timeline-view">
      <div className="toolbar">
        <Segmented
          label="Champions scope"
          value={scope}
          options={[
            { value: "national", label: "National" },
            { value: "conference", label: "Conference" },
          ]}
          onChange={setScope}
        />
        {scope === "conference" && conference && (
          <>
            <Select
              label="Conference"
              value={conference.id}
              options={conferences.map((c) => ({ value: c.id, label: c.id === userConference?.id ? `${c.name ?? c.abbrev} (Yours)` : (c.name ?? c.abbrev) }))}
              onChange={setChosen}
            />
            <ConferenceLink conference={conference.abbrev} name={conference.name}>
              Conference page
            </ConferenceLink>
          </>
        )}
      </div>
      {scope === "national" ? <National years={timeline.data} /> : conference ? <ConferenceHistoryBlock conferenceId={conference.id} tiles={false} /> : null}
    </div>
  );
}
