// The week ahead: the coming series with both sides' records, the other games of the week, the
// probable starters and the side-by-side of national ranks.
import { api } from "../../shared/api/client";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";
import { PlayerLink, SchoolLink, SchoolSwatch } from "../../shared/widgets/Links";
import { ErrorText } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { venue } from "../../shared/season/games";
import { useGameState, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { StarterFace } from "./Face";
import type { ProbableStarter, WeekGame } from "../../shared/api/homeAnswers";
import { homeRoadSplit, planWeek, rankRows, seriesBand, sideRecord, starterLine, starterName, venueLine, type RankRow } from "./week";

function rowOf(standings: readonly StandingsConference[], programId: number): StandingsRow | null {
  for (const c of standings) {
    const row = c.rows.find((r) => r.program_id === programId);
    if (row) return row;
  }
  return null;
}

function StarterLine({ starter, programId }: { starter: ProbableStarter; programId: number }) {
  const school = useShellLinks().schools.get(programId);
  return (
    <div className="starter">
      <StarterFace starter={starter} colors={school?.colors} school={school?.school} />
      <div>
        <PlayerLink playerId={starter.player_id}>{starterName(starter)}</PlayerLink> <SchoolSwatch programId={programId} />
        <div className="faint num">{starterLine(starter)}</div>
      </div>
    </div>
  );
}

function RankTable({ rows }: { rows: RankRow[] }) {
  return (
    <div className="rank-table" role="table" aria-label="National rank">
      {rows.map((r) => (
        <div key={r.key} role="row" className="rank-row">
          <span role="cell" className="num">
            {r.ours.value} <span className="faint">{r.ours.ordinal}</span>
          </span>
          <span role="cell" className="rank-bar ours">
            <span style={{ width: `${r.ours.bar}%` }} />
          </span>
          <span role="cell" className="metric" title={r.title}>
            {r.label}
          </span>
          <span role="cell" className="rank-bar theirs">
            <span style={{ width: `${r.theirs.bar}%` }} />
          </span>
          <span role="cell" className="num">
            {r.theirs.value} <span className="faint">{r.theirs.ordinal}</span>
          </span>
        </div>
      ))}
    </div>
  );
}

function NationalRank({
  programId,
  opponentId,
  userHome,
  schedule,
}: {
  programId: number;
  opponentId: number;
  userHome: boolean;
  schedule: readonly ScheduleGame[];
}) {
  const version = useVersion();
  const { schools } = useShellLinks();
  const deps = [programId, opponentId, version];
  const ours = useLoad(() => api().teamRanks({ programId }), deps);
  const theirs = useLoad(() => api().teamRanks({ programId: opponentId }), deps);
  const away = useLoad(() => api().schedule({ programId: opponentId }), deps);
  const error = ours.error ?? theirs.error ?? away.error;
  if (error !== undefined) return <ErrorText error={error} />;
  const rows = rankRows(ours.data, theirs.data);
  if (rows.length === 0 || !away.data) return null;
  const us = { school: schools.get(programId)?.school ?? "", split: homeRoadSplit(schedule) };
  const them = { school: schools.get(opponentId)?.school ?? "", split: homeRoadSplit(away.data) };
  return (
    <div className="national-rank">
      <h3>National rank</h3>
      <RankTable rows={rows} />
      <p className="faint">{venueLine(userHome, us, them)}</p>
    </div>
  );
}

export function WeekAhead({
  games,
  standings,
  schedule,
}: {
  games: readonly WeekGame[];
  standings: readonly StandingsConference[];
  schedule: readonly ScheduleGame[];
}) {
  const state = useGameState();
  const { program } = useUserTeam();
  const { schools } = useShellLinks();
  const programId = state.user_program_id!;
  const { series, others } = planWeek(games);
  const first = series[0];
  if (!first) return null;
  const opponentId = first.opponent_id;
  const opponent = schools.get(opponentId)?.school ?? `Program ${opponentId}`;
  return (
    <section className="home-card week-ahead" aria-label="The week ahead">
      <p className="eyebrow">{seriesBand(series)}</p>
      <div className="series-sides">
        <div className="side">
          <strong>
            <SchoolSwatch programId={programId} />
            {program?.school}
          </strong>
          <span className="faint num">{sideRecord(rowOf(standings, programId))}</span>
        </div>
        <span className="versus">{venue(first)}</span>
        <div className="side">
          <strong>
            <SchoolLink programId={opponentId}>{opponent}</SchoolLink>
          </strong>
          <span className="faint num">{sideRecord(rowOf(standings, opponentId))}</span>
        </div>
      </div>
      {others.length > 0 && (
        <ul className="other-games">
          {others.map((g) => (
            <li key={g.game_id}>
              {g.weekday} {venue(g)} <SchoolLink programId={g.opponent_id}>{schools.get(g.opponent_id)?.school ?? `Program ${g.opponent_id}`}</SchoolLink>
            </li>
          ))}
        </ul>
      )}
      <h3>Probable starters</h3>
      <div className="starter-cards" style={{ gridTemplateColumns: `repeat(${Math.min(4, series.length)}, minmax(0, 1fr))` }}>
        {series.map((g) => (
          <div key={g.game_id} className="tile starter-card">
            <div className="label">{g.weekday}</div>
            <StarterLine starter={g.ours} programId={programId} />
            <StarterLine starter={g.theirs} programId={opponentId} />
          </div>
        ))}
      </div>
      <NationalRank programId={programId} opponentId={opponentId} userHome={first.home} schedule={schedule} />
    </section>
  );
}
