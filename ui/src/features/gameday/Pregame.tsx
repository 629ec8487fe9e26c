// The pregame: both teams, today's batting order (for this game only), the starting pitcher and a
// scouting view of the opponent; the staff plays the game or the user starts it.
import { useEffect, useState } from "react";
import { api } from "../../shared/api/client";
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { RatingChip } from "../../shared/widgets/Chips";
import { PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { SchoolBand } from "../../shared/widgets/School";
import { ErrorText } from "../../shared/widgets/States";
import { Minibar } from "../../shared/widgets/Tiles";
import { ordinal, runsPerNine, signedNumber } from "../../shared/format/format";
import { LINEUP_POSITIONS } from "../../shared/format/ratings";
import { useGameActions } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { Screen } from "../frame/Screen";
import { matchTitle } from "./gameTitles";
import { PitcherRatings } from "./GameRatings";
import { gameResultToast, seasonBattingText, seasonPitchingText } from "./liveText";
import {
  handCounts,
  moveInOrder,
  ovrAt,
  percent,
  player,
  putInSlot,
  reachOf,
  sameOrder,
  sitting,
  slotCandidates,
  startHim,
  starterGroups,
  swapPositions,
} from "./pick";
import type { GameDayView, GamePick, GamePlayer } from "../../shared/api/gameDayAnswers";
import type { Slot } from "../../shared/api/lineupAnswers";

interface PregameProps {
  view: GameDayView;
  eyebrow: string;
  pick: GamePick;
  scheduled: number | null;
  error: unknown;
  onPick: (pick: GamePick) => void;
  onStarted: (view: GameDayView) => void;
}

function conditionText(p: GamePlayer | undefined): string {
  return p?.condition !== null && p?.condition !== undefined && p.condition < 100 ? ` \u00b7 ${p.condition}%` : "";
}

function TeamHead({ view, side }: { view: GameDayView; side: 0 | 1 }) {
  const team = view.teams[side];
  const { schools } = useShellLinks();
  return (
    <div className="gd-team-head">
      <span className="eyebrow">
        {side === 0 ? "Away" : "Home"} · {team.w}-{team.l}
      </span>
      <SchoolBand colors={schools.get(team.program_id)?.colors}>
        <h2>
          <SchoolLink programId={team.program_id}>{team.school}</SchoolLink> <span className="muted">{team.nickname}</span>
        </h2>
      </SchoolBand>
    </div>
  );
}

// A pitcher's card: name, hand, ratings and season line with today's limit.
export function PitcherCard({ view, id, tail, yourPick }: { view: GameDayView; id: number; tail?: string; yourPick?: boolean }) {
  const p = player(view, id);
  return (
    <div className="gd-pitcher-card">
      <strong>
        <PlayerLink playerId={id}>{p?.name ?? id}</PlayerLink>
      </strong>{" "}
      <span className="muted">Throws {p?.hand}</span>
      {yourPick && <span className="gd-tag">Your pick</span>}
      <PitcherRatings p={p} />
      <p className="faint">
        {seasonPitchingText(p?.pitching)}
        {tail}
      </p>
    </div>
  );
}

function LineupSlots({
  view,
  order,
  onOpen,
  onChange,
}: {
  view: GameDayView;
  order: Slot[];
  onOpen: (index: number) => void;
  onChange: (order: Slot[]) => void;
}) {
  const theirStarter = player(view, view.state.teams[1 - view.user_side]!.pitcher.id);
  const reachTitle = `Chance he reaches against ${theirStarter?.name ?? "their starter"}`;
  return (
    <>
      <div className="gd-order-head">
        <span className="gd-slot">
          <span>#</span>
          <span>Pos</span>
          <span>Hitter</span>
          <span className="num" title={reachTitle}>
            Reach
          </span>
          <span className="num" title="OVR at his position today">
            OVR
          </span>
        </span>
        <span className="gd-move" />
      </div>
      <ol className="gd-order">
        {order.map((slot, i) => {
          const p = player(view, slot.player_id);
          return (
            <li key={slot.player_id}>
              <button type="button" className="gd-slot" onClick={() => onOpen(i)}>
                <span className="num faint">{i + 1}</span>
                <span className="pos-tag">{slot.position}</span>
                <span className="gd-slot-name">
                  <strong>{p?.name}</strong>
                  {conditionText(p)}
                  <span className="faint"> {[p?.hand, seasonBattingText(p?.batting)].join(" \u00b7 ")}</span>
                </span>
                <span className="num" title={reachTitle}>
                  {percent(reachOf(view.bat_odds, slot.player_id))}
                </span>
                <RatingChip value={ovrAt(p, slot.position)} />
              </button>
              <span className="gd-move">
                <Button size="small" variant="quiet" aria-label={`Move ${p?.name} up`} disabled={i === 0} onClick={() => onChange(moveInOrder(order, i, -1))}>
                  ▴
                </Button>
                <Button
                  size="small"
                  variant="quiet"
                  aria-label={`Move ${p?.name} down`}
                  disabled={i === order.length - 1}
                  onClick={() => onChange(moveInOrder(order, i, 1))}
                >
                  ▾
                </Button>
              </span>
            </li>
          );
        })}
      </ol>
    </>
  );
}

function HitterPanel({
  view,
  order,
  index,
  onChange,
  onClose,
}: {
  view: GameDayView;
  order: Slot[];
  index: number;
  onChange: (order: Slot[]) => void;
  onClose: () => void;
}) {
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && onClose();
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);
  const slot = order[index]!;
  const p = player(view, slot.player_id);
  const current = ovrAt(p, slot.position) ?? 0;
  const bench = view.state.teams[view.user_side].bench;
  return (
    <section className="gd-hitter-panel" aria-label="Hitter">
      <p className="eyebrow">
        Batting {ordinal(index + 1)} · {slot.position}
      </p>
      <h3>{p?.name}</h3>
      <p className="muted">{[p?.listed, p?.hand].join(" \u00b7 ")}</p>
      <div className="move-buttons">
        {LINEUP_POSITIONS.map((position) => {
          const holder = order.find((s) => s.position === position);
          const other = holder && holder.player_id !== slot.player_id ? player(view, holder.player_id) : undefined;
          return (
            <Button
              key={position}
              size="small"
              aria-pressed={position === slot.position}
              title={other ? `${other.last} moves to ${slot.position}` : undefined}
              onClick={() => position !== slot.position && onChange(swapPositions(order, index, position))}
            >
              {position} <RatingChip value={ovrAt(p, position)} />
            </Button>
          );
        })}
      </div>
      <h4>In for {p?.last}</h4>
      <ul className="gd-candidates">
        {slotCandidates(view, order, bench, index).map((c) => {
          const q = player(view, c.id);
          const diff = (c.ovr ?? 0) - current;
          return (
            <li key={c.id}>
              <button type="button" onClick={() => onChange(putInSlot(order, index, c.id))}>
                <span>
                  <strong>{q?.name}</strong>
                  {conditionText(q)}
                  <span className="faint">
                    {" "}
                    {[q?.listed, q?.hand].join(" \u00b7 ")}
                    {c.slot !== null ? ` \u00b7 Bats ${ordinal(c.slot + 1)} at ${c.position}` : ""}
                  </span>
                </span>
                <span className="num">{percent(reachOf(view.bat_odds, c.id))}</span>
                <RatingChip value={c.ovr} />
                <span className="num faint">{diff === 0 ? "0" : signedNumber(diff)}</span>
              </button>
            </li>
          );
        })}
      </ul>
      <Button size="small" onClick={onClose}>
        Done
      </Button>
    </section>
  );
}

function StarterChoice({ view, chosen, scheduled, onChoose }: { view: GameDayView; chosen: number; scheduled: number | null; onChoose: (id: number) => void }) {
  const [open, setOpen] = useState(false);
  const groups = starterGroups(view, scheduled);
  const chosenPlayer = player(view, chosen);
  const showTired = open || groups.notReady.includes(chosen);
  const row = (id: number) => {
    const p = player(view, id);
    const r = p?.readiness;
    const week = r && r.pitches_7_days > 0 ? ` \u00b7 ${r.pitches_7_days}p this week` : "";
    return (
      <tr key={id} className={id === chosen ? "selected" : undefined} onClick={() => onChoose(id)}>
        <td>
          <label className="gd-arm">
            <input type="radio" name="starter" checked={id === chosen} onChange={() => onChoose(id)} />
            <span>
              {p?.name}
              <span className="faint">
                {" "}
                {[p?.listed, p?.hand].join(" \u00b7 ")}
                {week}
              </span>
            </span>
          </label>
        </td>
        <td className="num">
          <RatingChip value={p?.ovr[0]} />
        </td>
        <td className="num">
          <Minibar percent={r?.percent ?? 0} tone={r?.start_available ? "good" : undefined} /> {r?.percent ?? 0}%
        </td>
        <td className="num">{p?.limit ?? "\u2014"}</td>
        <td className="num">{p?.pitching && p.pitching.outs > 0 ? runsPerNine(p.pitching.er, p.pitching.outs) : "\u2014"}</td>
        <td className="num">{percent(reachOf(view.start_odds, id))}</td>
      </tr>
    );
  };
  const group = (label: string, ids: number[]) =>
    ids.length > 0 && (
      <tbody key={label}>
        <tr className="gd-group">
          <th colSpan={6}>{label}</th>
        </tr>
        {ids.map(row)}
      </tbody>
    );
  return (
    <section className="gd-starter" aria-label="Starting pitcher">
      <h3>Starting pitcher</h3>
      <PitcherCard
        view={view}
        id={chosen}
        yourPick={scheduled !== null && chosen !== scheduled}
        tail={`${chosenPlayer?.limit ? ` \u00b7 ${chosenPlayer.limit} pitches today` : ""} \u00b7 Their nine reaches ${percent(reachOf(view.start_odds, chosen))}`}
      />
      <div className="table-wrap">
        <table className="data gd-arms">
          <thead>
            <tr>
              <th>
                <span className="visually-hidden">Pitcher</span>
              </th>
              <th className="num" title="OVR as a starter">
                SP
              </th>
              <th className="num">Ready</th>
              <th className="num" title="Pitches before he tires">
                Lim
              </th>
              <th className="num">ERA</th>
              <th className="num" title="Their nine's chance to reach against him">
                Reach
              </th>
            </tr>
          </thead>
          {group("Scheduled", groups.scheduled)}
          {group("Rested", groups.rested)}
          {showTired && group("Not ready", groups.notReady)}
        </table>
      </div>
      {!showTired && groups.notReady.length > 0 && (
        <Button size="small" variant="quiet" onClick={() => setOpen(true)}>
          Not ready · {groups.notReady.length}
        </Button>
      )}
    </section>
  );
}

function Scouting({ view }: { view: GameDayView }) {
  const theirs = view.state.teams[1 - view.user_side]!;
  const starter = player(view, theirs.pitcher.id);
  return (
    <section className="gd-scouting" aria-label="Opponent scouting">
      <div>
        <h3>Their starter</h3>
        <PitcherCard view={view} id={theirs.pitcher.id} tail={` \u00b7 ${starter?.limit ?? theirs.pitcher.limit} pitches today`} />
      </div>
      <div>
        <h3>
          Their lineup <span className="faint">{handCounts(theirs.lineup.map((s) => player(view, s.id)?.hand ?? ""))}</span>
        </h3>
        <ol className="gd-their-order">
          {theirs.lineup.map((s, i) => {
            const p = player(view, s.id);
            return (
              <li key={s.id}>
                <span className="num faint">{i + 1}</span>
                <span className="pos-tag">{s.position}</span>
                <PlayerLink playerId={s.id}>{p?.name}</PlayerLink>
                <span className="faint">{p?.hand}</span>
                <RatingChip value={ovrAt(p, s.position)} />
              </li>
            );
          })}
        </ol>
      </div>
    </section>
  );
}

export function Pregame({ view, eyebrow, pick, scheduled, error, onPick, onStarted }: PregameProps) {
  const shell = useGameActions();
  const [running, setRunning] = useState<"sim" | "start" | null>(null);
  const [actionError, setActionError] = useState<unknown>(null);
  const [openSlot, setOpenSlot] = useState<number | null>(null);
  const user = view.user_side;
  const order = pick.order ?? view.card;
  const changed = pick.order !== null && !sameOrder(pick.order, view.card);
  const benched = sitting(view.card, order);
  const chosen = pick.starter ?? view.state.teams[user].pitcher.id;
  const setOrder = (next: Slot[]) => onPick({ ...pick, order: sameOrder(next, view.card) ? null : next });

  const simGame = async () => {
    setRunning("sim");
    setActionError(null);
    try {
      await api().setManaged({ gameId: view.game_id, on: false });
      const state = await api().sim({ scope: "day" });
      const box = await api().boxScore({ gameId: view.game_id });
      shell.toast(gameResultToast(user, [box.teams[0].runs, box.teams[1].runs], view.teams));
      shell.applyState(state);
      shell.goTo("home");
    } catch (e) {
      setActionError(e);
      setRunning(null);
    }
  };

  const playBall = async () => {
    setRunning("start");
    setActionError(null);
    try {
      onStarted(await api().startGame({ pick }));
      // The navigation and the phase action now read "Resume Game".
      api()
        .gameState()
        .then(shell.applyState, () => {});
    } catch (e) {
      setActionError(e);
      setRunning(null);
    }
  };

  const actions = (
    <div className="gd-actions">
      <ErrorText error={actionError} />
      <ConfirmButton confirm="Staff Plays It" busy={running === "sim"} disabled={running !== null} onConfirm={simGame}>
        Sim Game
      </ConfirmButton>
      <Button variant="primary" size="large" busy={running === "start"} disabled={running !== null} onClick={playBall}>
        Play Ball
      </Button>
    </div>
  );

  const lineup = (
    <section className="gd-lineup" aria-label="Lineup">
      <h3>
        Lineup{" "}
        {changed ? (
          <>
            <span className="gd-tag">Today only</span>
            <Button size="small" onClick={() => onPick({ ...pick, order: null })}>
              Card Lineup
            </Button>
          </>
        ) : (
          <span className="faint">Click a hitter to change him</span>
        )}
      </h3>
      {benched.length > 0 && (
        <ul className="gd-sits">
          {benched.map((slot) => {
            const p = player(view, slot.player_id);
            return (
              <li key={slot.player_id}>
                {p?.name} sits{conditionText(p)}{" "}
                <Button size="small" onClick={() => setOrder(startHim(order, slot))}>
                  Start Him
                </Button>
              </li>
            );
          })}
        </ul>
      )}
      <LineupSlots view={view} order={order} onOpen={setOpenSlot} onChange={setOrder} />
    </section>
  );

  const mine = (
    <div className="gd-side">
      <TeamHead view={view} side={user} />
      <div className="gd-pregame-grid">
        {lineup}
        {openSlot !== null ? (
          <HitterPanel view={view} order={order} index={openSlot} onChange={setOrder} onClose={() => setOpenSlot(null)} />
        ) : (
          <StarterChoice view={view} chosen={chosen} scheduled={scheduled} onChoose={(id) => onPick({ ...pick, starter: id })} />
        )}
      </div>
    </div>
  );
  const theirs = (
    <div className="gd-side">
      <TeamHead view={view} side={(1 - user) as 0 | 1} />
      <Scouting view={view} />
    </div>
  );

  return (
    <Screen title={matchTitle(view)} eyebrow={eyebrow} tools={actions}>
      <ErrorText error={error} />
      <div className="gd-pregame">
        {mine}
        {theirs}
      </div>
    </Screen>
  );
}
