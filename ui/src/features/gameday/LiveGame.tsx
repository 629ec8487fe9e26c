// The live game: the board, the field, the batter and the pitcher, the last play, the calls and the
// staff's advice, auto-play, the dugout and the play-by-play. Every step is a command whose answer
// replaces the shown view.
import { useCallback, useEffect, useRef, useState } from "react";
import { api } from "../../shared/api/client";
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { RatingChip } from "../../shared/widgets/Chips";
import { PlayerLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { ErrorText } from "../../shared/widgets/States";
import { Meter } from "../../shared/widgets/Tiles";
import { ordinal } from "../../shared/format/format";
import { readGameDaySpeed, setGameDaySpeed, type GameDaySpeed } from "../../shared/prefs/gameDaySpeed";
import { readGameDayStops, setGameDayStops, type GameDayStops } from "../../shared/prefs/gameDayStops";
import { motionReduced } from "../../shared/prefs/motion";
import { useGame } from "../../shared/game/gameContext";
import { Screen } from "../shell/Screen";
import { adviceKey, animates, halfInning, runAutoPlay, speedFactor, type AutoMode } from "./autoPlay";
import { Dugout } from "./Dugout";
import { ownFocus, type FieldFocus } from "./fieldFocus";
import { matchTitle } from "./GameDayScreen";
import { ScoreBanner } from "../results/BoxScorePanel";
import { boxTeams, LiveBoard } from "./LiveBoard";
import { adviceText, callLabel, decisionsText, gameResultToast, pitchingLine, playByPlay, seasonBattingText, todayBatting, todayLine } from "./liveText";
import { percent, player } from "./pick";
import { FieldAnimation, type FieldStaging } from "./FieldAnimation";
import { playSentence } from "./sentence";
import type { Action, Call, GameDayView, LiveState } from "../../shared/api/gameDayAnswers";

// The running animation: the plays it shows and how to end it early.
interface Animation extends FieldStaging {
  before: GameDayView;
  after: GameDayView;
}

function userBats(view: GameDayView): boolean {
  return view.state.top === (view.user_side === 0);
}

function typingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  return target.closest("button, input, select, textarea, [role=listbox], [role=dialog], dialog") !== null;
}

export function LiveGame({ initial, eyebrow }: { initial: GameDayView; eyebrow: string }) {
  const game = useGame();
  const [view, setView] = useState(initial);
  const viewRef = useRef(initial);
  const [animation, setAnimation] = useState<Animation | null>(null);
  const animationRef = useRef<Animation | null>(null);
  const [running, setRunning] = useState<string | null>(null);
  const [error, setError] = useState<unknown>(null);
  const [call, setCall] = useState<Call>("normal");
  const [mode, setMode] = useState<AutoMode | null>(null);
  const token = useRef(0);
  const [stopReason, setStopReason] = useState<string | null>(null);
  const seenAdvice = useRef<string | null>(null);
  const [focus, setFocus] = useState<FieldFocus | null>(null);
  const [speed, setSpeed] = useState<GameDaySpeed>(readGameDaySpeed);
  const [stops, setStops] = useState<GameDayStops>(readGameDayStops);
  const settings = useRef({ speed, stops });
  settings.current = { speed, stops };
  const alive = useRef(true);

  const skipAnimation = useCallback(() => {
    const running = animationRef.current;
    animationRef.current = null;
    setAnimation(null);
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

  const refreshState = useCallback(() => {
    api()
      .gameState()
      .then((state) => alive.current && game.applyState(state), () => {});
  }, [game]);

  const animate = (before: GameDayView, after: GameDayView, factor: number) =>
    new Promise<void>((resolve) => {
      const next: Animation = { before, after, factor, done: resolve };
      animationRef.current = next;
      setAnimation(next);
    });

  // One step: the command runs, its view replaces the shown one (after the animation of its new
  // plays), and the end of the game is announced. Answers the new state; throws its error.
  const apply = async (kind: string, command: () => Promise<GameDayView>): Promise<LiveState> => {
    setRunning(kind);
    setError(null);
    setStopReason(null);
    try {
      const before = viewRef.current;
      const after = await command();
      if (!alive.current) return after.state;
      const added = after.state.plays.length - before.state.plays.length;
      const factor = speedFactor(settings.current.speed, motionReduced());
      viewRef.current = after;
      if (animates(added, factor)) await animate(before, after, factor);
      animationRef.current = null;
      setAnimation(null);
      setView(after);
      setFocus(null);
      if (added > 0 || halfInning(after.state) !== halfInning(before.state)) setCall("normal");
      if (!before.state.over && after.state.over) {
        const runs: [number, number] = [after.state.teams[0].runs, after.state.teams[1].runs];
        game.toast(gameResultToast(after.user_side, runs, after.teams));
        refreshState();
      }
      return after.state;
    } catch (e) {
      animationRef.current = null;
      setAnimation(null);
      throw e;
    } finally {
      if (alive.current) setRunning(null);
    }
  };

  const act = (kind: string, action: Action) => {
    apply(kind, () => api().gameAction({ action })).catch((e: unknown) => alive.current && setError(e));
  };

  const nextBatter = () => {
    seenAdvice.current = adviceKey(viewRef.current.state.advice);
    const allowed = viewRef.current.state.calls.includes(call) ? call : "normal";
    act("call", { kind: "call", call: allowed });
  };

  const simToEnd = () => {
    apply("sim", () => api().gameSim({ until: "end" })).catch((e: unknown) => alive.current && setError(e));
  };

  const startAuto = async (next: AutoMode) => {
    const mine = ++token.current;
    setMode(next);
    setStopReason(null);
    setError(null);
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
      if (reason && token.current === mine) setStopReason(reason);
    } catch (e) {
      if (alive.current) setError(e);
    } finally {
      if (token.current === mine && alive.current) setMode(null);
    }
  };

  const pause = () => {
    token.current += 1;
    setMode(null);
    skipAnimation();
  };

  const done = () => {
    game.goTo("home");
    game.bumpVersion();
  };

  const s = view.state;
  const over = s.over;
  const busy = running !== null || animation !== null || mode !== null;
  const advice = s.advice;
  const bats = userBats(view);
  const battingSide = s.top ? 0 : 1;
  const batTeam = s.teams[battingSide];
  const fieldTeam = s.teams[1 - battingSide]!;
  const batterSlot = batTeam.lineup[batTeam.up];

  // A player chosen on the field focuses the dugout only when he is the user's own.
  const chooseOnField = (f: FieldFocus) => {
    if (ownFocus(f, userBats(viewRef.current))) setFocus(f);
  };

  const takeAdvice = () => {
    if (!advice) return;
    seenAdvice.current = adviceKey(advice);
    if (advice.kind === "call") setCall(advice.call);
    else act("advice", advice);
  };

  // Keys after the start.
  const keys = useRef<(e: KeyboardEvent) => void>(() => {});
  keys.current = (e: KeyboardEvent) => {
    if (e.ctrlKey || e.metaKey || e.altKey || typingTarget(e.target)) return;
    if (over) {
      if (e.key === "Enter") {
        e.preventDefault();
        done();
      }
      return;
    }
    if (e.key === "p" || e.key === "P") {
      if (mode) pause();
      else if (!busy) void startAuto("play");
    } else if (e.key === "d" || e.key === "D") {
      if (!busy) takeAdvice();
    } else if (e.key === "Enter" || e.key === " ") {
      e.preventDefault();
      if (mode) pause();
      else if (animation) skipAnimation();
      else if (!busy) nextBatter();
    }
  };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => keys.current(e);
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  const name = (id: number) => player(view, id)?.last ?? String(id);
  const shownView = animation ? animation.before : view;
  const lastPlay = shownView.state.plays[shownView.state.plays.length - 1];

  const actions = over ? (
    <div className="gd-actions">
      <Button variant="primary" size="large" onClick={done}>
        Done
      </Button>
    </div>
  ) : (
    <div className="gd-actions">
      {mode ? (
        <Button onClick={pause}>Pause</Button>
      ) : (
        <Button title="Plays on until a decision comes up (P)" disabled={busy} onClick={() => void startAuto("play")}>
          Play
        </Button>
      )}
      <Button title="The staff manages through the half-inning" disabled={busy} onClick={() => void startAuto("half")}>
        Sim Inning
      </Button>
      <ConfirmButton confirm="Staff Finishes It" disabled={busy} busy={running === "sim"} onConfirm={simToEnd}>
        Sim to End
      </ConfirmButton>
      <Button variant="primary" size="large" disabled={busy} busy={running === "call"} onClick={nextBatter}>
        Next Batter
      </Button>
    </div>
  );

  const batter = batterSlot ? player(view, batterSlot.id) : undefined;
  const onDeck = batTeam.lineup[(batTeam.up + 1) % batTeam.lineup.length];
  const pitcher = player(view, fieldTeam.pitcher.id);
  const fatigue = Math.round(fieldTeam.pitcher.fatigue);
  const pitcherToday = fieldTeam.pitching.find((p) => p.player_id === fieldTeam.pitcher.id);

  return (
    <Screen title={`${matchTitle(view)}${over ? " \u00b7 Final" : ""}`} eyebrow={eyebrow} tools={actions}>
      <ErrorText error={error} />
      <LiveBoard view={shownView} userProgramId={game.state.user_program_id} />
      {over && <FinalBanner view={view} />}
      <div className="gd-live">
        <div className="gd-field-col">
          <FieldAnimation view={shownView} animation={animation} onSkip={skipAnimation} onFocus={chooseOnField} advice={animation ? null : advice} />
          <section className="gd-last-play" aria-label="Last play">
            <p className="eyebrow">Last play</p>
            <p className={lastPlay && lastPlay.runs > 0 ? "scoring" : undefined}>{lastPlay ? playSentence(lastPlay, name) : "First pitch"}</p>
            <p className="faint" role="status">
              {mode ? "Playing" : stopReason ? `Paused \u00b7 ${stopReason}` : ""}
            </p>
          </section>
        </div>
        {!over && batterSlot && (
          <div className="gd-matchup">
            <section aria-label="At bat">
              <p className="eyebrow">At bat · {ordinal(batTeam.up + 1)} in the order</p>
              <h3>
                <PlayerLink playerId={batterSlot.id}>{batter?.name}</PlayerLink> <span className="pos-tag">{batterSlot.position}</span>{" "}
                <span className="muted">Bats {batter?.hand}</span>
              </h3>
              <p>{todayLine(todayBatting(batTeam.batting, batterSlot.id))}</p>
              <p className="faint">{seasonBattingText(batter?.batting)}</p>
              <div className="gd-ratings">
                {(["Con", "Pow", "Eye", "Spd"] as const).map((label, i) => (
                  <span key={label}>
                    <span className="faint">{label}</span> <RatingChip value={batter?.ratings[i]} />
                  </span>
                ))}
              </div>
              {onDeck && <p className="faint">On deck: {player(view, onDeck.id)?.name}</p>}
              {s.odds && (
                <div className="gd-odds">
                  <span>
                    Reach <strong className="num">{percent(s.odds.reach)}</strong>
                  </span>
                  <span>
                    K <strong className="num">{percent(s.odds.k)}</strong>
                  </span>
                  <span>
                    HR <strong className="num">{percent(s.odds.hr)}</strong>
                  </span>
                </div>
              )}
            </section>
            <section aria-label="Pitching">
              <p className="eyebrow">Pitching</p>
              <h3>
                <PlayerLink playerId={fieldTeam.pitcher.id}>{pitcher?.name}</PlayerLink> <span className="muted">Throws {pitcher?.hand}</span>
              </h3>
              <p>{pitchingLine(pitcherToday)}</p>
              <Meter label={fatigue > 0 ? `Pitches \u00b7 tiring, \u2212${fatigue}` : "Pitches"} value={fieldTeam.pitcher.pitches} max={fieldTeam.pitcher.limit} />
              <div className="gd-ratings">
                {(["Sta", "Fb", "Off", "Ctl", "IQ"] as const).map((label, i) => (
                  <span key={label}>
                    <span className="faint">{label}</span>{" "}
                    <RatingChip value={(pitcher?.ratings[i] ?? 0) - (i >= 1 && i <= 3 ? fieldTeam.pitcher.fatigue : 0)} />
                  </span>
                ))}
              </div>
            </section>
            <section className="gd-calls" aria-label="Manager">
              <span className="faint">Call</span>
              <Segmented
                label="Call"
                value={s.calls.includes(call) ? call : "normal"}
                disabled={busy}
                onChange={setCall}
                options={s.calls.map((c) => ({ value: c, label: callLabel(c, bats) }))}
              />
              {advice && !animation && (
                <div className="gd-advice">
                  <span className="eyebrow">Staff</span> <span>{adviceText(advice, name, { batter: batterSlot.id, bases: s.bases, userBats: bats })}</span>{" "}
                  <Button size="small" title="Take the staff's suggestion (D)" disabled={busy} onClick={takeAdvice}>
                    Do It
                  </Button>
                </div>
              )}
              <div className="gd-settings">
                <span className="faint">Auto-play stops for</span>
                <Segmented
                  label="Auto-play stops for"
                  value={stops}
                  onChange={(v) => {
                    setStops(v);
                    setGameDayStops(v);
                  }}
                  options={[
                    { value: "advice", label: "Advice", title: "Only the staff's suggestions" },
                    { value: "chances", label: "RISP", title: "The staff's suggestions and any runner in scoring position" },
                    { value: "late", label: "Late", title: "Also every plate appearance from the 7th inning on with the game within two runs" },
                  ]}
                />
                <span className="faint">Speed</span>
                <Segmented
                  label="Speed"
                  value={speed}
                  onChange={(v) => {
                    setSpeed(v);
                    setGameDaySpeed(v);
                  }}
                  options={[
                    { value: "normal", label: "Normal" },
                    { value: "fast", label: "Fast" },
                    { value: "instant", label: "Instant" },
                  ]}
                />
              </div>
            </section>
          </div>
        )}
        <Dugout view={view} focus={focus} busy={busy} onAction={(a) => act("dugout", a)} onFocus={setFocus} />
      </div>
      <PlayByPlay view={shownView} name={name} />
    </Screen>
  );
}

function FinalBanner({ view }: { view: GameDayView }) {
  const [away, home] = view.state.teams;
  const name = (id: number) => player(view, id)?.last ?? String(id);
  const decisions = decisionsText([...away.pitching, ...home.pitching], name);
  return (
    <section className="gd-final" aria-label="Final">
      <ScoreBanner teams={boxTeams(view)} />
      {decisions && <p>{decisions}</p>}
    </section>
  );
}

function PlayByPlay({ view, name }: { view: GameDayView; name: (id: number) => string }) {
  const groups = playByPlay(view.state.plays, view.state.subs, view.state.plays.length, view.teams, name);
  return (
    <section className="gd-pbp" aria-label="Play-by-play">
      <h3>Play-by-play</h3>
      {groups.map((g) => (
        <div key={g.key}>
          <h4>{g.label}</h4>
          <ul>
            {g.entries.map((e) =>
              e.kind === "sub" ? (
                <li key={`s${e.sub.at}-${e.sub.player_in}`} className="sub">
                  {e.text}
                </li>
              ) : (
                <li key={`p${e.index}`} className={e.score ? "scoring" : undefined}>
                  {playSentence(e.play, name)}
                  {e.score && <span className="faint"> · {e.score}</span>}
                </li>
              ),
            )}
          </ul>
        </div>
      ))}
    </section>
  );
}
