// The live game: the board, then the field with the calls and the staff's advice, the last play and
// auto-play beside the batter and the pitcher and the dugout, then the play-by-play. Its state and
// steps are useLiveGame's; its keys are the key map's.
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { PlayerLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { ErrorText } from "../../shared/widgets/States";
import { Meter } from "../../shared/widgets/Tiles";
import { ordinal } from "../../shared/format/format";
import { useGameState } from "../../shared/game/gameContext";
import type { GameDayView } from "../../shared/api/gameDayAnswers";
import { Screen } from "../frame/Screen";
import { ScoreBanner } from "../results/BoxScorePanel";
import { Dugout } from "./Dugout";
import { pitchesLabel } from "./fatigue";
import { FieldAnimation } from "./FieldAnimation";
import { matchTitle } from "./gameTitles";
import { BatterRatings, PitcherRatings } from "./GameRatings";
import { boxTeams, LiveBoard } from "./LiveBoard";
import { adviceText, callLabel, decisionsText, pitchingLine, playByPlay, seasonBattingText, todayBatting, todayLine } from "./liveText";
import { percent, player } from "./pick";
import { playSentence } from "./sentence";
import { useLiveGame, useLiveKeys } from "./useLiveGame";
import { batterUp, battingSide, fieldingSide, onDeck, userBats } from "./whoBats";

export function LiveGame({ initial, eyebrow }: { initial: GameDayView; eyebrow: string }) {
  const userProgramId = useGameState().user_program_id;
  const game = useLiveGame(initial);
  useLiveKeys(game);
  const { view, shownView, animation, mode, busy, running, stopReason, call, focus } = game;

  const s = view.state;
  const over = s.over;
  const advice = s.advice;
  const bats = userBats(view);
  const batTeam = s.teams[battingSide(s.top)];
  const fieldTeam = s.teams[fieldingSide(s.top)];
  const batterSlot = batterUp(s);

  const name = (id: number) => player(view, id)?.last ?? String(id);
  const lastPlay = shownView.state.plays[shownView.state.plays.length - 1];

  const actions = over ? (
    <div className="gd-actions">
      <Button variant="primary" size="large" onClick={game.done}>
        Done
      </Button>
    </div>
  ) : (
    <div className="gd-actions">
      {mode ? (
        <Button onClick={game.pause}>Pause</Button>
      ) : (
        <Button title="Plays on until a decision comes up (P)" disabled={busy} onClick={() => void game.startAuto("play")}>
          Play
        </Button>
      )}
      <Button title="The staff manages through the half-inning" disabled={busy} onClick={() => void game.startAuto("half")}>
        Sim Inning
      </Button>
      <ConfirmButton confirm="Staff Finishes It" disabled={busy} busy={running === "sim"} onConfirm={game.simToEnd}>
        Sim to End
      </ConfirmButton>
      <Button variant="primary" size="large" disabled={busy} busy={running === "call"} onClick={game.nextBatter}>
        Next Batter
      </Button>
    </div>
  );

  const batter = batterSlot ? player(view, batterSlot.id) : undefined;
  const next = onDeck(s);
  const pitcher = player(view, fieldTeam.pitcher.id);
  const pitcherToday = fieldTeam.pitching.find((p) => p.player_id === fieldTeam.pitcher.id);

  return (
    <Screen title={`${matchTitle(view)}${over ? " \u00b7 Final" : ""}`} eyebrow={eyebrow} tools={actions} oneLineHead>
      <ErrorText error={game.error} />
      <LiveBoard view={shownView} userProgramId={userProgramId} />
      {over && <FinalBanner view={view} />}
      <div className="gd-live">
        <div className="gd-field-col">
          <FieldAnimation view={shownView} animation={animation} onSkip={game.skipAnimation} onFocus={game.chooseOnField} advice={animation ? null : advice} />
          {!over && batterSlot && (
            <section className="gd-calls" aria-label="Manager">
              <span className="faint">Call</span>
              <Segmented
                label="Call"
                value={s.calls.includes(call) ? call : "normal"}
                disabled={busy}
                onChange={game.setCall}
                options={s.calls.map((c) => ({ value: c, label: callLabel(c, bats) }))}
              />
              {advice && !animation && (
                <div className="gd-advice">
                  <span className="eyebrow">Staff</span> <span>{adviceText(advice, name, { batter: batterSlot.id, bases: s.bases, userBats: bats })}</span>{" "}
                  <Button size="small" title="Take the staff's suggestion (D)" disabled={busy} onClick={game.takeAdvice}>
                    Do It
                  </Button>
                </div>
              )}
            </section>
          )}
          <section className="gd-last-play" aria-label="Last play">
            <p className="eyebrow">Last play</p>
            <p className={lastPlay && lastPlay.runs > 0 ? "scoring" : undefined}>{lastPlay ? playSentence(lastPlay, name) : "First pitch"}</p>
            <p className="faint" role="status">
              {mode ? "Playing" : stopReason ? `Paused \u00b7 ${stopReason}` : ""}
            </p>
          </section>
          {!over && batterSlot && (
            <section className="gd-settings" aria-label="Auto-play">
              <span className="faint">Auto-play stops for</span>
              <Segmented
                label="Auto-play stops for"
                value={game.stops}
                onChange={game.chooseStops}
                options={[
                  { value: "advice", label: "Advice", title: "Only the staff's suggestions" },
                  { value: "chances", label: "RISP", title: "The staff's suggestions and any runner in scoring position" },
                  { value: "late", label: "Late", title: "Also every plate appearance from the 7th inning on with the game within two runs" },
                ]}
              />
              <span className="faint">Speed</span>
              <Segmented
                label="Speed"
                value={game.speed}
                onChange={game.chooseSpeed}
                options={[
                  { value: "normal", label: "Normal" },
                  { value: "fast", label: "Fast" },
                  { value: "instant", label: "Instant" },
                ]}
              />
            </section>
          )}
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
              <BatterRatings p={batter} />
              {next && <p className="faint">On deck: {player(view, next.id)?.name}</p>}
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
              <Meter label={pitchesLabel(fieldTeam.pitcher.fatigue)} value={fieldTeam.pitcher.pitches} max={fieldTeam.pitcher.limit} />
              <PitcherRatings p={pitcher} fatigue={fieldTeam.pitcher.fatigue} />
            </section>
          </div>
        )}
        <Dugout view={view} focus={focus} busy={busy} onAction={(a) => game.act("dugout", a)} onFocus={game.setFocus} />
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
