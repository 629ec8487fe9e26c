// Game Day: the user's managed game, the pregame before the first pitch and the live game after.
import { useEffect, useRef, useState } from "react";
import { api } from "../../shared/api/client";
import { EmptyState, Skeleton } from "../../shared/widgets/States";
import { weekOrStage } from "../../shared/season/games";
import { useGame } from "../../shared/game/gameContext";
import { Screen } from "../shell/Screen";
import { LiveGame } from "./LiveGame";
import { Pregame } from "./Pregame";
import type { GameDayView, GamePick } from "../../shared/api/gameDayAnswers";

const NO_PICK: GamePick = { order: null, starter: null };

// "Week 3 · Tue", or the stage instead of the week outside the regular season.
export function gameWhen(view: Pick<GameDayView, "stage" | "week" | "weekday">): string {
  return `${weekOrStage(view)} \u00b7 ${view.weekday}`;
}

export function matchTitle(view: Pick<GameDayView, "teams">): string {
  return `${view.teams[0].school} at ${view.teams[1].school}`;
}

// The view for the pick, asked again whenever the pick changes; the last view stays while the
// next one loads. A failure before any view arrived means there is no managed game today.
function useGameDay(pick: GamePick, version: number) {
  const [view, setView] = useState<GameDayView | null>(null);
  const [error, setError] = useState<unknown>(null);
  const [noGame, setNoGame] = useState(false);
  const generation = useRef(0);
  const arrived = useRef(false);
  const started = useRef(false);
  started.current = view?.started ?? false;
  const key = JSON.stringify(pick);

  useEffect(() => {
    if (started.current) return;
    const mine = ++generation.current;
    setError(null);
    api()
      .gameDay({ pick })
      .then(
        (answer) => {
          if (mine !== generation.current) return;
          arrived.current = true;
          setView(answer);
        },
        (e: unknown) => {
          if (mine !== generation.current) return;
          if (arrived.current) setError(e);
          else setNoGame(true);
        },
      );
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, [key, version]);

  return { view, setView, error, noGame };
}

export function GameDayScreen() {
  const game = useGame();
  const [pick, setPick] = useState<GamePick>(NO_PICK);
  const { view, setView, error, noGame } = useGameDay(pick, game.version);
  // The staff's starter: the user's pitcher of the first view, before any pick of his own.
  const [scheduled, setScheduled] = useState<number | null>(null);
  useEffect(() => {
    if (view && !view.started && pick.starter === null && scheduled === null) {
      setScheduled(view.state.teams[view.user_side].pitcher.id);
    }
  }, [view, pick.starter, scheduled]);

  if (!view) {
    return (
      <Screen title="Game Day">
        {noGame ? <EmptyState title="No game today" /> : <Skeleton />}
      </Screen>
    );
  }
  const eyebrow = gameWhen(view);
  if (view.started) return <LiveGame initial={view} eyebrow={eyebrow} />;
  return (
    <Pregame
      view={view}
      eyebrow={eyebrow}
      pick={pick}
      scheduled={scheduled}
      error={error}
      onPick={setPick}
      onStarted={(started) => setView(started)}
    />
  );
}
