// Game Day: the user's managed game, the pregame before the first pitch and the live game after.
import "./gameday.css";
import { useEffect, useRef, useState } from "react";
import { api } from "../../shared/api/client";
import { EmptyState, Skeleton } from "../../shared/widgets/States";
import { useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { gameWhen } from "./gameTitles";
import { LiveGame } from "./LiveGame";
import { Pregame } from "./Pregame";
import type { GameDayView, GamePick } from "../../shared/api/gameDayAnswers";

const NO_PICK: GamePick = { order: null, starter: null };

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
  // The pick by its contents: an equal pick asks nothing again.
  const pickJson = JSON.stringify(pick);

  useEffect(() => {
    if (started.current) return;
    const mine = ++generation.current;
    setError(null);
    api()
      .gameDay({ pick: JSON.parse(pickJson) as GamePick })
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
  }, [pickJson, version]);

  return { view, setView, error, noGame };
}

export function GameDayScreen() {
  const version = useVersion();
  const [pick, setPick] = useState<GamePick>(NO_PICK);
  const { view, setView, error, noGame } = useGameDay(pick, version);
  // The staff's starter: the user's pitcher of the first view, before any pick of his own.
  const [scheduled, setScheduled] = useState<number | null>(null);
  useEffect(() => {
    if (view && !view.started && pick.starter === null && scheduled === null) {
      setScheduled(view.state.teams[view.user_side].pitcher.id);
    }
  }, [view, pick.starter, scheduled]);

  if (!view) {
    return <Screen title="Game Day">{noGame ? <EmptyState title="No game today" /> : <Skeleton />}</Screen>;
  }
  const eyebrow = gameWhen(view);
  if (view.started) return <LiveGame initial={view} eyebrow={eyebrow} />;
  return <Pregame view={view} eyebrow={eyebrow} pick={pick} scheduled={scheduled} error={error} onPick={setPick} onStarted={(started) => setView(started)} />;
}
