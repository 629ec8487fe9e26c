// Home's left column: the last game with its line score and stars, the recent results and the
// team leaders.
import { api } from "../../shared/api/client";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { Button } from "../../shared/widgets/Button";
import { PlayerLink } from "../../shared/widgets/Links";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad, type Loaded } from "../../shared/api/useLoad";
import { gameLabel, isWon, resultText, venue } from "../../shared/season/games";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { LineScore } from "../results/LineScore";
import type { BoxScore } from "../../shared/api/resultsAnswers";
import { RosterFace } from "./Face";
import { leaderCategories, leaderValue } from "./leaders";
import { featuredPitcher, hitterLine, pitcherLabel, pitcherLine, starHitter } from "./stars";
import type { Leaders } from "../../shared/api/homeAnswers";

function PlayerTile({ label, playerId, name, line }: { label: string; playerId: number; name: string; line: string }) {
  return (
    <div className="tile player-tile">
      <RosterFace playerId={playerId} name={name} size={44} />
      <div>
        <div className="label">{label}</div>
        <PlayerLink playerId={playerId}>{name}</PlayerLink>
        <div className="sub num">{line}</div>
      </div>
    </div>
  );
}

function Stars({ box, programId }: { box: BoxScore; programId: number }) {
  const team = box.teams.find((t) => t.program_id === programId);
  if (!team) return null;
  const star = starHitter(team.batting);
  const pitcher = featuredPitcher(team.pitching);
  return (
    <div className="player-tiles">
      {star && <PlayerTile label="Star" playerId={star.player_id} name={star.name} line={hitterLine(star)} />}
      {pitcher && <PlayerTile label={pitcherLabel(pitcher.decision)} playerId={pitcher.player_id} name={pitcher.name} line={pitcherLine(pitcher)} />}
    </div>
  );
}

export function LastGame({ game, onBoxScore }: { game: ScheduleGame; onBoxScore: () => void }) {
  const state = useGameState();
  const version = useVersion();
  const programId = state.user_program_id!;
  const box = useLoad(() => api().boxScore({ gameId: game.id }), [game.id, version]);
  let body;
  if (box.error !== undefined) body = <LoadError error={box.error} onRetry={box.retry} />;
  else if (!box.data) body = <Skeleton rows={3} />;
  else
    body = (
      <>
        <LineScore teams={box.data.teams} userProgramId={programId} />
        <Stars box={box.data} programId={programId} />
      </>
    );
  return (
    <section className="home-card" aria-label="Last game">
      <header>
        <h2>Last game · {gameLabel(game)} · Final</h2>
        <Button size="small" variant="quiet" onClick={onBoxScore}>
          Box score
        </Button>
      </header>
      {body}
    </section>
  );
}

export function RecentGames({ games, shown, onPick }: { games: readonly ScheduleGame[]; shown: number | null; onPick: (id: number) => void }) {
  return (
    <section className="home-card" aria-label="Recent">
      <header>
        <h2>Recent</h2>
      </header>
      <ul className="home-recent">
        {games.map((g) => (
          <li key={g.id}>
            <button type="button" aria-pressed={shown === g.id} onClick={() => onPick(g.id)}>
              <span className="faint">{gameLabel(g)}</span>
              <span className="opponent">
                {venue(g)} {g.opponent}
              </span>
              <span className={`num result ${isWon(g) ? "good" : "bad"}`}>{resultText(g)}</span>
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}

export function TeamLeaders({ leaders }: { leaders: Loaded<Leaders> }) {
  let body;
  if (leaders.error !== undefined) body = <LoadError error={leaders.error} onRetry={leaders.retry} />;
  else if (!leaders.data) body = <Skeleton rows={3} />;
  else
    body = (
      <ul className="home-leaders">
        {leaderCategories(leaders.data).map((c) => {
          const top = c.rows[0];
          return (
            <li key={c.stat}>
              <span className="label">{c.stat.toUpperCase()}</span>
              {top ? (
                <>
                  <RosterFace playerId={top.player_id} name={top.name} size={32} />
                  <PlayerLink playerId={top.player_id}>{top.name}</PlayerLink>
                  <span className="num value">{leaderValue(top.value, c.format)}</span>
                </>
              ) : (
                <span className="faint">—</span>
              )}
            </li>
          );
        })}
      </ul>
    );
  return (
    <section className="home-card" aria-label="Team leaders">
      <header>
        <h2>Team leaders</h2>
      </header>
      {body}
    </section>
  );
}
