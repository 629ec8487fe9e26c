// The user's dugout in the live game: the bullpen, the bench, the lineup and today's box.
import { useEffect, useState } from "react";
import { Button } from "../../shared/widgets/Button";
import { RatingChip } from "../../shared/widgets/Chips";
import { PlayerLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { Select } from "../../shared/widgets/Select";
import { EmptyState } from "../../shared/widgets/States";
import { Meter, Minibar } from "../../shared/widgets/Tiles";
import { useStateFor } from "../../shared/widgets/useStateFor";
import { halfInning } from "./autoPlay";
import { batterUp, userBats } from "./whoBats";
import { gloveAt, type FieldFocus } from "./fieldFocus";
import { todayBatting, todayLine } from "./liveText";
import { percent, player, reachOf } from "./pick";
import { TeamLines } from "../results/BoxScorePanel";
import { boxTeams } from "./LiveBoard";
import type { Action, GameDayView, LiveTeam } from "../../shared/api/gameDayAnswers";

export type DugoutTab = "bullpen" | "bench" | "lineup" | "box";

const BASE_NAMES = ["1B", "2B", "3B"] as const;

interface DugoutProps {
  view: GameDayView;
  focus: FieldFocus | null;
  busy: boolean;
  onAction: (action: Action) => void;
  onFocus: (focus: FieldFocus | null) => void;
}

function startTab(view: GameDayView): DugoutTab {
  if (view.state.over) return "box";
  return userBats(view) ? "bench" : "bullpen";
}

function tabFor(focus: FieldFocus): DugoutTab {
  return focus.kind === "pitcher" ? "bullpen" : "bench";
}

export function Dugout({ view, focus, busy, onAction, onFocus }: DugoutProps) {
  const s = view.state;
  const user = view.user_side;
  const mine = s.teams[user];
  const bats = userBats(view);
  // Back to the start tab at each new half-inning and at the end.
  const [tab, setTab] = useStateFor<DugoutTab>(`${halfInning(s)}${s.over ? " over" : ""}`, () => startTab(view));
  const [chosen, setChosen] = useState<number | null>(null);
  const [switchFrom, setSwitchFrom] = useState<number | null>(null);

  useEffect(() => {
    if (focus) setTab(tabFor(focus));
    setChosen(null);
  }, [focus, setTab]);

  const name = (id: number) => player(view, id)?.name ?? String(id);
  const last = (id: number) => player(view, id)?.last ?? String(id);
  const batter = batterUp(s);

  let body;
  if (tab === "bullpen") {
    const chosenArm = chosen !== null && mine.bullpen.includes(chosen) ? chosen : null;
    const pitcher = mine.pitcher;
    // Why the pitching change cannot be made now, said beside the button.
    const bringInBlock = s.over ? "The game is over" : bats ? "Change pitchers when you take the field" : null;
    body = (
      <>
        <p className="eyebrow">{focus?.kind === "pitcher" ? `Replace ${last(pitcher.id)}` : "On the mound"}</p>
        <p>
          <PlayerLink playerId={pitcher.id}>{name(pitcher.id)}</PlayerLink>
        </p>
        <Meter label="Pitches" value={pitcher.pitches} max={pitcher.limit} />
        {mine.bullpen.length === 0 ? (
          <EmptyState title="Bullpen empty" />
        ) : (
          <div className="table-wrap">
            <table className="data" aria-label="Bullpen">
              <thead>
                <tr>
                  <th>Reliever</th>
                  <th className="num" title="OVR in relief">
                    RP
                  </th>
                  <th className="num">Ready</th>
                  <th className="num" title="Pitches before he tires">
                    Lim
                  </th>
                  {s.pen_odds.length > 0 && (
                    <th className="num" title="Chance the batter reaches against him">
                      Reach
                    </th>
                  )}
                </tr>
              </thead>
              <tbody>
                {mine.bullpen.map((id) => {
                  const p = player(view, id);
                  const r = p?.readiness;
                  return (
                    <tr key={id} className={id === chosenArm ? "selected" : undefined} onClick={() => setChosen(id)} aria-selected={id === chosenArm}>
                      <td>
                        <span className="nowrap">{p?.name}</span> <span className="faint">{p?.hand}</span>
                      </td>
                      <td className="num">
                        <RatingChip value={p?.ovr[1]} />
                      </td>
                      <td className="num">
                        <Minibar percent={r?.percent ?? 0} tone={r?.relief_available ? "good" : undefined} /> {r?.percent ?? 0}%
                      </td>
                      <td className="num">{p?.limit ?? "\u2014"}</td>
                      {s.pen_odds.length > 0 && <td className="num">{percent(reachOf(s.pen_odds, id))}</td>}
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        )}
        {chosenArm !== null && (
          <div className="gd-dugout-actions">
            <Button
              variant="primary"
              disabled={busy || bringInBlock !== null}
              title={bringInBlock ?? undefined}
              onClick={() => onAction({ kind: "pitcher", id: chosenArm })}
            >
              Bring In {last(chosenArm)}
            </Button>
            {bringInBlock && <span className="faint">{bringInBlock}</span>}
          </div>
        )}
      </>
    );
  } else if (tab === "bench") {
    const chosenBench = chosen !== null && mine.bench.includes(chosen) ? chosen : null;
    const heading =
      focus?.kind === "batter"
        ? `Pinch hit for ${last(focus.id)}`
        : focus?.kind === "runner"
          ? `Pinch run for ${last(focus.id)} · ${BASE_NAMES[focus.base]}`
          : focus?.kind === "fielder"
            ? `Replace ${last(focus.id)} · ${focus.position}`
            : null;
    const runners = s.bases
      .map((id, base) => ({ id, base }))
      .filter((r): r is { id: number; base: number } => r.id !== null)
      .filter((r) => focus?.kind !== "runner" || focus.base === r.base);
    body = (
      <>
        {heading && (
          <p className="eyebrow">
            {heading}
            {focus?.kind === "fielder" && (
              <Button
                size="small"
                variant="quiet"
                onClick={() => {
                  setSwitchFrom(focus.id);
                  setTab("lineup");
                }}
              >
                Switch instead
              </Button>
            )}
          </p>
        )}
        {mine.bench.length === 0 ? (
          <EmptyState title="Bench empty" />
        ) : (
          <div className="table-wrap">
            <table className="data" aria-label="Bench">
              <thead>
                <tr>
                  <th>Bench</th>
                  <th className="num">Con</th>
                  <th className="num">Pow</th>
                  <th className="num">Spd</th>
                  <th className="num" title="Chance he reaches against this pitcher">
                    Reach
                  </th>
                </tr>
              </thead>
              <tbody>
                {mine.bench.map((id) => {
                  const p = player(view, id);
                  return (
                    <tr key={id} className={id === chosenBench ? "selected" : undefined} onClick={() => setChosen(id)} aria-selected={id === chosenBench}>
                      <td>
                        <span className="nowrap">{p?.name}</span> <span className="faint nowrap">{[p?.listed, p?.hand].join(" \u00b7 ")}</span>
                      </td>
                      <td className="num">
                        <RatingChip value={p?.ratings[0]} />
                      </td>
                      <td className="num">
                        <RatingChip value={p?.ratings[1]} />
                      </td>
                      <td className="num">
                        <RatingChip value={p?.ratings[3]} />
                      </td>
                      <td className="num">{percent(reachOf(s.bench_odds, id))}</td>
                    </tr>
                  );
                })}
              </tbody>
            </table>
          </div>
        )}
        {chosenBench !== null && !s.over && bats && (
          <div className="gd-dugout-actions">
            {focus?.kind !== "runner" && batter && (
              <Button variant="primary" disabled={busy} onClick={() => onAction({ kind: "pinch_hit", id: chosenBench })}>
                Pinch Hit for {last(batter.id)}
              </Button>
            )}
            {focus?.kind !== "batter" &&
              runners.map((r) => (
                <Button key={r.base} disabled={busy} onClick={() => onAction({ kind: "pinch_run", base: r.base, id: chosenBench })}>
                  Run for {last(r.id)} ({BASE_NAMES[r.base]})
                </Button>
              ))}
            {batter && batter.position !== "DH" && (
              <span className="faint">
                Glove at {batter.position}: {gloveAt(player(view, chosenBench), batter.position)}
              </span>
            )}
          </div>
        )}
        {chosenBench !== null && !s.over && !bats && (
          <ReplaceFielder view={view} team={mine} benchId={chosenBench} focusId={focus?.kind === "fielder" ? focus.id : null} busy={busy} onAction={onAction} />
        )}
      </>
    );
  } else if (tab === "lineup") {
    body = <LineupTab view={view} team={mine} userBats={bats} busy={busy} from={switchFrom} onFrom={setSwitchFrom} onAction={onAction} />;
  } else {
    body = <BoxTab view={view} />;
  }

  return (
    <section className="gd-dugout" aria-label={`${view.teams[user].school} dugout`}>
      <h3>{view.teams[user].school} dugout</h3>
      <Segmented
        label="Dugout"
        value={tab}
        onChange={(t) => {
          setTab(t);
          setChosen(null);
          onFocus(null);
        }}
        options={[
          { value: "bullpen", label: "Bullpen", count: mine.bullpen.length },
          { value: "bench", label: "Bench", count: mine.bench.length },
          { value: "lineup", label: "Lineup" },
          { value: "box", label: "Box" },
        ]}
      />
      {body}
    </section>
  );
}

function nonDhStarters(team: LiveTeam) {
  return team.lineup.filter((s) => s.position !== "DH");
}

function ReplaceFielder({
  view,
  team,
  benchId,
  focusId,
  busy,
  onAction,
}: {
  view: GameDayView;
  team: LiveTeam;
  benchId: number;
  focusId: number | null;
  busy: boolean;
  onAction: (action: Action) => void;
}) {
  const fielders = nonDhStarters(team);
  // The fielder chosen, starting again from the one in focus (or the first) when the focus moves.
  const [out, setOut] = useStateFor<number | null>(focusId, () => focusId ?? fielders[0]?.id ?? null);
  const incoming = player(view, benchId);
  return (
    <div className="gd-dugout-actions">
      <Select
        label="Replace"
        value={out}
        onChange={setOut}
        options={fielders.map((f) => {
          const p = player(view, f.id);
          return {
            value: f.id,
            label: `${p?.name ?? f.id} \u00b7 ${f.position}`,
            sub: `Glove ${gloveAt(p, f.position)} \u2192 ${gloveAt(incoming, f.position)}`,
          };
        })}
      />
      {out !== null && (
        <Button variant="primary" disabled={busy} onClick={() => onAction({ kind: "defense", id: benchId, out })}>
          Put In {incoming?.last}
        </Button>
      )}
    </div>
  );
}

function LineupTab({
  view,
  team,
  userBats,
  busy,
  from,
  onFrom,
  onAction,
}: {
  view: GameDayView;
  team: LiveTeam;
  userBats: boolean;
  busy: boolean;
  from: number | null;
  onFrom: (id: number | null) => void;
  onAction: (action: Action) => void;
}) {
  const s = view.state;
  const [to, setTo] = useState<number | null>(null);
  const chosen = team.lineup.find((l) => l.id === from && l.position !== "DH");
  const others = chosen ? nonDhStarters(team).filter((l) => l.id !== chosen.id) : [];
  return (
    <>
      <div className="table-wrap">
        <table className="data" aria-label="Lineup">
          <thead>
            <tr>
              <th className="num">#</th>
              <th>Player</th>
              <th>Pos</th>
              <th className="num" title="Glove at his position">
                Gl
              </th>
              <th>Today</th>
            </tr>
          </thead>
          <tbody>
            {team.lineup.map((l, i) => {
              const p = player(view, l.id);
              return (
                <tr
                  key={l.id}
                  className={[l.id === from ? "selected" : "", userBats && i === team.up ? "up" : ""].filter(Boolean).join(" ") || undefined}
                  onClick={() => onFrom(l.id)}
                >
                  <td className="num">{userBats && i === team.up ? `▸${i + 1}` : i + 1}</td>
                  <td>{p?.name}</td>
                  <td>{l.position}</td>
                  <td className="num">{l.position === "DH" ? <span className="faint">—</span> : <RatingChip value={gloveAt(p, l.position)} />}</td>
                  <td>{todayLine(todayBatting(team.batting, l.id))}</td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
      {chosen && !userBats && !s.over && (
        <div className="gd-dugout-actions">
          <Select
            label="Switch with"
            value={to}
            onChange={setTo}
            options={others.map((o) => {
              const p = player(view, chosen.id);
              return {
                value: o.id,
                label: `${player(view, o.id)?.name ?? o.id} \u00b7 ${o.position}`,
                sub: `${p?.last} ${gloveAt(p, o.position)} at ${o.position}`,
              };
            })}
          />
          {to !== null && (
            <Button variant="primary" disabled={busy} onClick={() => onAction({ kind: "switch", a: chosen.id, b: to })}>
              Switch Positions
            </Button>
          )}
        </div>
      )}
    </>
  );
}

function BoxTab({ view }: { view: GameDayView }) {
  const [side, setSide] = useState<0 | 1>(view.user_side);
  return (
    <>
      <Segmented
        label="Team"
        value={String(side)}
        onChange={(v) => setSide(Number(v) as 0 | 1)}
        options={view.teams.map((t, i) => ({ value: String(i), label: t.school }))}
      />
      <TeamLines team={boxTeams(view)[side]} />
    </>
  );
}
