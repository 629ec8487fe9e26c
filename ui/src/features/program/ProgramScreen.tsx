// The Program page: one program's season, roster, statistics, schedule and history, in the
// program's own colours, with the box score of a chosen game beside the overview and schedule.
import "./program.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import type { PitchingRow, TeamStats } from "../../shared/api/statsAnswers";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameActions, useGameState, useVersion } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { useShownPage } from "../../shared/game/shownPage";
import { inningsFromOuts, rate, runsPerNine } from "../../shared/format/format";
import { Portrait } from "../../shared/portrait/Portrait";
import { classYear } from "../../shared/portrait/traits";
import { gameLabel, isFinished, resultText, venue } from "../../shared/season/games";
import { Button } from "../../shared/widgets/Button";
import { PositionTag, RatingChip } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { ConferenceLink, PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { SchoolScope } from "../../shared/widgets/School";
import { Segmented } from "../../shared/widgets/Segmented";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";
import { ProgramHistoryBlock } from "../history/ProgramHistoryBlock";
import { recentGames, lastGame } from "../home/record";
import { BoxScorePanel } from "../results/BoxScorePanel";
import { scheduleLines } from "../schedule/schedule";
import { SCHEDULE_COLUMNS } from "../schedule/SeasonSchedule";
import { StatsControls, StatsTable, type StatDetail, type StatGroup } from "../stats/StatsTables";
import { NAME_COLUMN, OVR_COLUMN, POS_COLUMN, POT_COLUMN, ratingColumns, YR_COLUMN } from "../team/playerColumns";
import { groupPlayers, playerName } from "../team/roster";
import { GroupSwitch, GroupTable, useGroups } from "../team/rosterGroups";
import { battingLeaders, battingLine, conferencePlace, eraSortValue, nextGames, pitchingLeaders, pitchingLine, hometown } from "./programPage";

type ProgramTab = "overview" | "roster" | "stats" | "schedule" | "history";

const TABS: { value: ProgramTab; label: string }[] = [
  { value: "overview", label: "Overview" },
  { value: "roster", label: "Roster" },
  { value: "stats", label: "Stats" },
  { value: "schedule", label: "Schedule" },
  { value: "history", label: "Program History" },
];

interface Season {
  program: ProgramListEntry;
  players: RosterPlayer[];
  schedule: ScheduleGame[];
  stats: TeamStats;
  standings: StandingsConference[];
}

function Face({ program, playerId, name, players }: { program: ProgramListEntry; playerId: number; name: string; players: readonly RosterPlayer[] }) {
  const player = players.find((p) => p.id === playerId);
  return <Portrait seed={`${playerId}|${name}`} colors={program.colors} school={program.school} year={classYear(player?.class)} size={32} />;
}

function Overview({ season, user, onPick }: { season: Season; user: boolean; onPick: (id: number) => void }) {
  const { program, players, schedule, stats, standings } = season;
  const place = conferencePlace(standings, program.id);
  const recent = recentGames(schedule);
  const next = nextGames(schedule);
  const roster = [...players].sort((a, b) => b.ovr - a.ovr || a.id - b.id);
  return (
    <div className="program-overview">
      <TileGrid columns={4}>
        <StatTile label="Overall" value={`${place?.row.w ?? 0}-${place?.row.l ?? 0}`} numeric />
        <StatTile
          label="Conference"
          value={`${place?.row.conf_w ?? 0}-${place?.row.conf_l ?? 0}`}
          numeric
          sub={place ? `${place.place} of ${place.table.rows.length}` : undefined}
        />
        <StatTile label="RPI" value={place?.row.rpi_rank ?? "\u2014"} numeric />
        <StatTile label="Team OVR" value={program.team_ovr} numeric />
      </TileGrid>
      {user && <p className="program-mine">Your program</p>}
      <div className="program-columns">
        <section aria-label="Recent results">
          <h3>Recent results</h3>
          {recent.length === 0 ? (
            <EmptyState title="No results yet" />
          ) : (
            <ul className="program-games">
              {recent.map((g) => (
                <li key={g.id} className="program-game" onClick={() => onPick(g.id)}>
                  <span className="faint">{gameLabel(g)}</span> {venue(g)} <SchoolLink programId={g.opponent_id}>{g.opponent}</SchoolLink>{" "}
                  <span className="num">{resultText(g)}</span>
                </li>
              ))}
            </ul>
          )}
        </section>
        <section aria-label="Next up">
          <h3>Next up</h3>
          {next.length === 0 ? (
            <EmptyState title="Season complete" />
          ) : (
            <ul className="program-games">
              {next.map((g) => (
                <li key={g.id}>
                  <span className="faint">{gameLabel(g)}</span> {venue(g)} <SchoolLink programId={g.opponent_id}>{g.opponent}</SchoolLink>
                  {g.conference && <span className="conf-mark">Conf</span>}
                </li>
              ))}
            </ul>
          )}
        </section>
        <section aria-label="Batting leaders">
          <h3>Batting leaders</h3>
          <ul className="program-leaders">
            {battingLeaders(stats.batting).map((b) => (
              <li key={b.player_id}>
                <Face program={program} playerId={b.player_id} name={b.name} players={players} />
                <PlayerLink playerId={b.player_id}>{b.name}</PlayerLink> <span className="faint">{battingLine(b)}</span>
              </li>
            ))}
          </ul>
        </section>
        <section aria-label="Pitching leaders">
          <h3>Pitching leaders</h3>
          <ul className="program-leaders">
            {pitchingLeaders(stats.pitching).map((p) => (
              <li key={p.player_id}>
                <Face program={program} playerId={p.player_id} name={p.name} players={players} />
                <PlayerLink playerId={p.player_id}>{p.name}</PlayerLink> <span className="faint">{pitchingLine(p)}</span>
              </li>
            ))}
          </ul>
        </section>
        <section aria-label="Roster">
          <h3>
            Roster <span className="count">{roster.length}</span>
          </h3>
          <ul className="program-roster">
            {roster.map((p) => (
              <li key={p.id}>
                <PositionTag position={p.position} /> <PlayerLink playerId={p.id}>{playerName(p)}</PlayerLink> <span className="faint">{p.class}</span>{" "}
                <RatingChip value={p.ovr} />
              </li>
            ))}
          </ul>
        </section>
      </div>
    </div>
  );
}

function seasonColumns(group: "hitters" | "pitchers", stats: TeamStats): Column<RosterPlayer>[] {
  const batting = new Map(stats.batting.map((b) => [b.player_id, b]));
  const pitching = new Map(stats.pitching.map((p) => [p.player_id, p]));
  const num = (key: string, label: string, value: (p: RosterPlayer) => number, text?: (p: RosterPlayer) => string): Column<RosterPlayer> => ({
    key,
    label,
    align: "right",
    sort: value,
    render: (p) => <span className="num">{text ? text(p) : value(p)}</span>,
  });
  if (group === "hitters") {
    const b = (p: RosterPlayer) => batting.get(p.id);
    return [
      num("g", "G", (p) => b(p)?.g ?? 0),
      num("pa", "PA", (p) => b(p)?.pa ?? 0),
      num("h", "H", (p) => b(p)?.h ?? 0),
      num("hr", "HR", (p) => b(p)?.hr ?? 0),
      num("rbi", "RBI", (p) => b(p)?.rbi ?? 0),
      num(
        "avg",
        "AVG",
        (p) => (b(p)?.ab ? b(p)!.h / b(p)!.ab : 0),
        (p) => rate(b(p)?.h ?? 0, b(p)?.ab ?? 0),
      ),
    ];
  }
  const q = (p: RosterPlayer): PitchingRow | undefined => pitching.get(p.id);
  const none = { er: 0, outs: 0 };
  return [
    num("g", "G", (p) => q(p)?.g ?? 0),
    num("w", "W", (p) => q(p)?.w ?? 0),
    num("l", "L", (p) => q(p)?.l ?? 0),
    num("sv", "SV", (p) => q(p)?.sv ?? 0),
    num(
      "ip",
      "IP",
      (p) => q(p)?.outs ?? 0,
      (p) => inningsFromOuts(q(p)?.outs ?? 0),
    ),
    num("so", "SO", (p) => q(p)?.so ?? 0),
    num(
      "era",
      "ERA",
      (p) => eraSortValue(q(p) ?? none),
      (p) => runsPerNine(q(p)?.er ?? 0, q(p)?.outs ?? 0),
    ),
  ];
}

function RosterTab({ season }: { season: Season }) {
  const { group, setGroup, clicked, click } = useGroups();
  const shown = groupPlayers(season.players, group);
  const columns = [POS_COLUMN, NAME_COLUMN, YR_COLUMN, OVR_COLUMN, POT_COLUMN, ...ratingColumns(group), ...seasonColumns(group, season.stats)];
  return (
    <>
      <GroupSwitch
        group={group}
        onChange={setGroup}
        counts={[groupPlayers(season.players, "hitters").length, groupPlayers(season.players, "pitchers").length]}
      />
      {shown.length === 0 ? (
        <EmptyState title="No players" />
      ) : (
        <GroupTable group={group} rows={shown} columns={columns} defaultSort={{ key: "ovr", dir: "desc" }} selected={clicked} onSelect={click} />
      )}
    </>
  );
}

function StatsTab({ stats }: { stats: TeamStats }) {
  const [group, setGroup] = useState<StatGroup>("batting");
  const [detail, setDetail] = useState<StatDetail>("standard");
  if (stats.batting.length === 0) return <EmptyState title="No games played" />;
  return (
    <>
      <StatsControls group={group} detail={detail} onGroup={setGroup} onDetail={setDetail} />
      <StatsTable stats={stats} group={group} detail={detail} />
    </>
  );
}

function ScheduleTab({ schedule, shown, onPick }: { schedule: ScheduleGame[]; shown: number | null; onPick: (id: number) => void }) {
  if (schedule.length === 0) return <EmptyState title="No schedule" />;
  return (
    <DataTable
      label="Schedule"
      rows={scheduleLines(schedule)}
      columns={SCHEDULE_COLUMNS}
      rowKey={(l) => l.game.id}
      selected={shown}
      onSelect={(l) => isFinished(l.game) && onPick(l.game.id)}
      rowClass={(l) => (isFinished(l.game) ? undefined : "unplayed")}
    />
  );
}

function useSeason(programId: number) {
  const version = useVersion();
  return useLoad(
    () =>
      Promise.all([api().roster({ programId }), api().schedule({ programId }), api().teamStats({ programId }), api().standings()]).then(
        ([roster, schedule, stats, standings]): Season => ({ program: roster.program, players: roster.players, schedule, stats, standings }),
      ),
    [programId, version],
  );
}

export function ProgramScreen() {
  const programId = useShownPage().program ?? -1;
  const user = useGameState().user_program_id;
  const { back } = useGameActions();
  const { schools } = useShellLinks();
  const season = useSeason(programId);
  const [tab, setTab] = useState<ProgramTab>("overview");
  const [picked, setPicked] = useState<number | null>(null);
  const entry = season.data?.program ?? schools.get(programId);

  let body;
  let detail;
  if (season.error !== undefined) body = <LoadError error={season.error} onRetry={season.retry} />;
  else if (!season.data) body = <Skeleton />;
  else {
    const data = season.data;
    const shown = picked ?? lastGame(data.schedule)?.id ?? null;
    if (tab === "overview" || tab === "schedule")
      detail = shown !== null ? <BoxScorePanel gameId={shown} userProgramId={programId} /> : <EmptyState title="No games played" />;
    if (tab === "overview") body = <Overview season={data} user={programId === user} onPick={setPicked} />;
    else if (tab === "roster") body = <RosterTab season={data} />;
    else if (tab === "stats") body = <StatsTab stats={data.stats} />;
    else if (tab === "schedule") body = <ScheduleTab schedule={data.schedule} shown={shown} onPick={setPicked} />;
    else body = <ProgramHistoryBlock programId={programId} school={data.program.school} />;
  }
  const conference = entry ? (conferencePlace(season.data?.standings ?? [], programId)?.table.name ?? entry.conference) : "";
  return (
    <SchoolScope colors={entry?.colors} className="program-page">
      <Screen title={entry ? `${entry.school} ${entry.nickname}` : "Program"} tools={<Button onClick={back}>Back</Button>} detail={detail}>
        {entry && (
          <p className="eyebrow program-eyebrow">
            <ConferenceLink conference={entry.conference} name={conference}>
              {conference}
            </ConferenceLink>
            {hometown(entry) && ` \u00b7 ${hometown(entry)}`}
          </p>
        )}
        <div className="toolbar">
          <Segmented label="Program view" value={tab} options={TABS} onChange={setTab} />
        </div>
        {body}
      </Screen>
    </SchoolScope>
  );
}
