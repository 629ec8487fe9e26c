// Home: the week ahead, the record, the RPI and the mandate, the last game and recent results, the
// team leaders, the conference table, the national RPI list and the notes of the week.
import "./home.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { finishedGames } from "../../shared/season/games";
import { weekShown } from "../../shared/season/phases";
import { useGameState, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { BoxScorePanel } from "../results/BoxScorePanel";
import { Screen } from "../frame/Screen";
import { MandateTile, RecordTile, RpiTile } from "./HomeTiles";
import { AroundTheLeague, ConferenceTable, RpiList } from "./LeagueColumn";
import { lastGame, recentGames } from "./record";
import { LastGame, RecentGames, TeamLeaders } from "./SeasonColumn";
import type { WeekNote } from "../../shared/api/homeAnswers";
import { WeekAhead } from "./WeekAhead";

function userConference(standings: readonly StandingsConference[], programId: number | null, abbrev: string | undefined) {
  return standings.find((c) => c.abbrev === abbrev) ?? standings.find((c) => c.rows.some((r) => r.program_id === programId));
}

export function HomeScreen() {
  const state = useGameState();
  const version = useVersion();
  const { program } = useUserTeam();
  const programId = state.user_program_id!;
  const year = state.year;
  const week = weekShown(state);
  const deps = [programId, year, week, version];
  const schedule = useLoad(() => api().schedule({ programId }), deps);
  const standings = useLoad(() => api().standings(), deps);
  const homeWeek = useLoad(() => api().homeWeek({ programId }), deps);
  const moves = useLoad(() => api().rpiMoves({ week }), deps);
  const leaders = useLoad(() => api().leaders({ span: { kind: "season", year }, scope: { kind: "program", id: programId } }), deps);
  // Without a mandate or notes the screen simply leaves them out.
  const mandate = useLoad(
    () =>
      api()
        .mandate()
        .catch(() => null),
    deps,
  );
  const notes = useLoad(
    () =>
      api()
        .weekNotes({ week })
        .catch((): WeekNote[] => []),
    deps,
  );
  const [boxGame, setBoxGame] = useState<number | null>(null);
  const toggleBox = (id: number) => setBoxGame((shown) => (shown === id ? null : id));

  const detail = boxGame !== null ? <BoxScorePanel gameId={boxGame} onClose={() => setBoxGame(null)} /> : undefined;
  const failed = schedule.error ?? standings.error;
  if (failed !== undefined) {
    return (
      <Screen title="Home">
        <LoadError
          error={failed}
          onRetry={() => {
            schedule.retry();
            standings.retry();
          }}
        />
      </Screen>
    );
  }
  if (!schedule.data || !standings.data) {
    return (
      <Screen title="Home">
        <Skeleton />
      </Screen>
    );
  }

  const games = schedule.data;
  const conferences = standings.data;
  const played = finishedGames(games).length > 0;
  const last = lastGame(games);
  const conference = userConference(conferences, programId, program?.conference);
  const row = conference?.rows.find((r) => r.program_id === programId) ?? null;
  const programs = conferences.reduce((n, c) => n + c.rows.length, 0);
  return (
    <Screen title="Home" detail={detail}>
      <div className="home">
        {homeWeek.error !== undefined ? (
          <LoadError error={homeWeek.error} onRetry={homeWeek.retry} />
        ) : (
          homeWeek.data && homeWeek.data.games.length > 0 && <WeekAhead games={homeWeek.data.games} standings={conferences} schedule={games} />
        )}
        <div className="tiles home-tiles">
          <RecordTile row={row} schedule={games} />
          <RpiTile rank={row?.rpi_rank} userMove={moves.data?.find((m) => m.program_id === programId)} points={homeWeek.data?.rpi ?? []} />
          {mandate.data && <MandateTile mandate={mandate.data} programs={programs} />}
        </div>
        <div className="home-columns">
          <div className="home-column">
            {last && <LastGame game={last} onBoxScore={() => toggleBox(last.id)} />}
            {played && <RecentGames games={recentGames(games)} shown={boxGame} onPick={toggleBox} />}
            {played && <TeamLeaders leaders={leaders} />}
          </div>
          <div className="home-column">
            {conference && <ConferenceTable conference={conference} programId={programId} />}
            <RpiList standings={conferences} moves={moves.data ?? []} movesError={moves.error} programId={programId} />
            <AroundTheLeague notes={notes.data ?? []} />
          </div>
        </div>
      </div>
    </Screen>
  );
}
