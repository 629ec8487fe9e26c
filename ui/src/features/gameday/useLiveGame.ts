// The live game's state and its steps. Every step is a command whose answer replaces the shown
// view once the animation of its new plays has run; auto-play sends steps until its stop rule
// answers; leaving the screen cancels auto-play and the animation.
import { useCallback, useEffect, useReducer, useRef, useState } from "react";
import { api } from "../../shared/api/client";
import type { Action, Call, GameDayView, LiveState } from "../../shared/api/gameDayAnswers";
import { useGameActions } from "../../shared/game/gameContext";
import { readGameDaySpeed, setGameDaySpeed, type GameDaySpeed } from "../../shared/prefs/gameDaySpeed";
import { readGameDayStops, setGameDayStops, type GameDayStops } from "../../shared/prefs/gameDayStops";
import { motionReduced } from "../../shared/prefs/motion";
import { adviceKey, animates, halfInning, runAutoPlay, speedFactor, type AutoMode } from "./autoPlay";
import type { FieldStaging } from "./FieldAnimation";
import { ownFocus, type FieldFocus } from "./fieldFocus";
import { liveKey, typingTarget, type LiveCommand } from "./keyMap";
import { gameResultToast } from "./liveText";
import { userBats } from "./whoBats";

// The running animation: the plays it shows and how to end it early.
export interface Animation extends FieldStaging {
  before: GameDayView;
  after: GameDayView;
}

interface LiveUi {
  view: GameDayView;
  animation: Animation | null;
  running: string | null; // the kind of the step under way
  error: unknown;
  call: Call;
  mode: AutoMode | null;
  stopReason: string | null;
  focus: FieldFocus | null;
}

function merge(ui: LiveUi, change: Partial<LiveUi>): LiveUi {
  return { ...ui, ...change };
}

// The Game Day speed and auto-play stops, kept in local storage as they change.
function useLivePrefs() {
  const [speed, setSpeed] = useState<GameDaySpeed>(readGameDaySpeed);
  const [stops, setStops] = useState<GameDayStops>(readGameDayStops);
  return {
    speed,
    stops,
    chooseSpeed: (value: GameDaySpeed) => {
      setSpeed(value);
      setGameDaySpeed(value);
    },
    chooseStops: (value: GameDayStops) => {
      setStops(value);
      setGameDayStops(value);
    },
  };
}

export function useLiveGame(initial: GameDayView) {
  const actions = useGameActions();
  const [ui, change] = useReducer(merge, {
    view: initial,
    animation: null,
    running: null,
    error: null,
    call: "normal",
    mode: null,
    stopReason: null,
    focus: null,
  });
  const prefs = useLivePrefs();
  const viewRef = useRef(initial);
  const animationRef = useRef<Animation | null>(null);
  const token = useRef(0);
  const seenAdvice = useRef<string | null>(null);
  const settings = useRef({ speed: prefs.speed, stops: prefs.stops });
  settings.current = { speed: prefs.speed, stops: prefs.stops };
  const alive = useRef(true);

  const skipAnimation = useCallback(() => {
    const running = animationRef.current;
    animationRef.current = null;
    change({ animation: null });
    running?.done();
  }, []);

  // Leaving the screen cancels auto-play and the animation.
  useEffect(
    () => () => {
      alive.current = false;
      token.current += 1;
      skipAnimation();
    },
    [skipAnimation],
  );

  // The shell's game state after the game starts or ends; applied even when the player has left
  // the screen meanwhile (with "Done"), or the shell would still offer a game to resume.
  const refreshState = () => {
    api()
      .gameState()
      .then(actions.applyState, () => {});
  };

  const animate = (before: GameDayView, after: GameDayView, factor: number) =>
    new Promise<void>((resolve) => {
      const next: Animation = { before, after, factor, done: resolve };
      animationRef.current = next;
      change({ animation: next });
    });

  // One step: the command runs, its view replaces the shown one (after the animation of its new
  // plays), and the end of the game is announced. Answers the new state; throws its error.
  const apply = async (kind: string, command: () => Promise<GameDayView>): Promise<LiveState> => {
    change({ running: kind, error: null, stopReason: null });
    try {
      const before = viewRef.current;
      const after = await command();
      if (!alive.current) return after.state;
      const added = after.state.plays.length - before.state.plays.length;
      const factor = speedFactor(settings.current.speed, motionReduced());
      viewRef.current = after;
      if (animates(added, factor)) await animate(before, after, factor);
      animationRef.current = null;
      const newHalf = added > 0 || halfInning(after.state) !== halfInning(before.state);
      change({ animation: null, view: after, focus: null, ...(newHalf ? { call: "normal" as const } : {}) });
      if (!before.state.over && after.state.over) {
        const runs: [number, number] = [after.state.teams[0].runs, after.state.teams[1].runs];
        actions.toast(gameResultToast(after.user_side, runs, after.teams));
        refreshState();
      }
      return after.state;
    } catch (e) {
      animationRef.current = null;
      change({ animation: null });
      throw e;
    } finally {
      if (alive.current) change({ running: null });
    }
  };

  const act = (kind: string, action: Action) => {
    apply(kind, () => api().gameAction({ action })).catch((e: unknown) => alive.current && change({ error: e }));
  };

  const nextBatter = () => {
    seenAdvice.current = adviceKey(viewRef.current.state.advice);
    const allowed = viewRef.current.state.calls.includes(ui.call) ? ui.call : "normal";
    act("call", { kind: "call", call: allowed });
  };

  const simToEnd = () => {
    apply("sim", () => api().gameSim({ until: "end" })).catch((e: unknown) => alive.current && change({ error: e }));
  };

  const startAuto = async (next: AutoMode) => {
    const mine = ++token.current;
    change({ mode: next, stopReason: null, error: null });
    seenAdvice.current = adviceKey(viewRef.current.state.advice);
    try {
      const reason = await runAutoPlay({
        mode: next,
        start: viewRef.current.state,
        stops: settings.current.stops,
        seenAdvice: seenAdvice.current,
        isCurrent: () => token.current === mine && alive.current,
        step: (action) => apply("auto", () => api().gameAction({ action })),
      });
      if (reason && token.current === mine) change({ stopReason: reason });
    } catch (e) {
      if (alive.current) change({ error: e });
    } finally {
      if (token.current === mine && alive.current) change({ mode: null });
    }
  };

  const pause = () => {
    token.current += 1;
    change({ mode: null });
    skipAnimation();
  };

  const done = () => {
    actions.goTo("home");
    actions.bumpVersion();
  };

  const advice = ui.view.state.advice;
  const takeAdvice = () => {
    if (!advice) return;
    seenAdvice.current = adviceKey(advice);
    if (advice.kind === "call") change({ call: advice.call });
    else act("advice", advice);
  };

  // A player chosen on the field focuses the dugout only when he is the user's own.
  const chooseOnField = (focus: FieldFocus) => {
    if (ownFocus(focus, userBats(viewRef.current))) change({ focus });
  };

  return {
    ...ui,
    ...prefs,
    busy: ui.running !== null || ui.animation !== null || ui.mode !== null,
    // The view on the field and the board: the one before the plays being animated.
    shownView: ui.animation ? ui.animation.before : ui.view,
    setCall: (call: Call) => change({ call }),
    setFocus: (focus: FieldFocus | null) => change({ focus }),
    act,
    nextBatter,
    simToEnd,
    startAuto,
    pause,
    done,
    takeAdvice,
    chooseOnField,
    skipAnimation,
  };
}

// The live game's keys, read from the key map against the game as it stands at each press.
export function useLiveKeys(game: ReturnType<typeof useLiveGame>) {
  const latest = useRef(game);
  latest.current = game;
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const g = latest.current;
      const press = { key: e.key, modified: e.ctrlKey || e.metaKey || e.altKey, typing: typingTarget(e.target) };
      const answer = liveKey(press, { over: g.view.state.over, playing: g.mode !== null, animating: g.animation !== null, busy: g.busy });
      if (answer.preventDefault) e.preventDefault();
      if (answer.command) RUN[answer.command](g);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);
}

const RUN: Readonly<Record<LiveCommand, (game: ReturnType<typeof useLiveGame>) => void>> = {
  done: (g) => g.done(),
  pause: (g) => g.pause(),
  play: (g) => void g.startAuto("play"),
  advice: (g) => g.takeAdvice(),
  skip: (g) => g.skipAnimation(),
  next: (g) => g.nextBatter(),
};
