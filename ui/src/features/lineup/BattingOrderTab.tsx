// The batting order tab: the order with drag, buttons and keys to reorder it, the field, the
// tiles, the next game's sits and the bench; and the panel of the selected slot.
import { useState, type DragEvent, type KeyboardEvent } from "react";
import { Button } from "../../shared/widgets/Button";
import { PositionTag, RatingChip } from "../../shared/widgets/Chips";
import { type Column, DataTable } from "../../shared/widgets/DataTable";
import { PlayerLink } from "../../shared/widgets/Links";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { inningsFromOuts, ordinal } from "../../shared/format/format";
import { BATTING_LABELS, LINEUP_POSITIONS } from "../../shared/format/ratings";
import { dropPlace, moveSlot, putHitter, setPosition } from "./card";
import {
  avg,
  bench,
  byOvrAt,
  fieldingAt,
  fieldingPct,
  fieldingRuns,
  gameDay,
  GLOVE_LABELS,
  gloveAndArm,
  gloveIndex,
  armCounts,
  lastName,
  lineupTiles,
  obp,
  ops,
  ovrAt,
  slg,
} from "./display";
import { ConditionChip, Delta, Hand, hitterById, type CardEdit } from "./parts";
import type { HitterEntry, LineupView } from "../../shared/api/lineupAnswers";

interface SlotSelection {
  selected: number | null;
  onSelect: (slot: number | null) => void;
}

// The diamond's rows, top to bottom.
const FIELD_ROWS = [["CF"], ["LF", "RF"], ["SS", "2B"], ["3B", "1B"], ["C", "DH"]] as const;

export function BattingOrderTab({ view, card, dirty, onChange, selected, onSelect }: CardEdit & SlotSelection) {
  const hitters = hitterById(view.hitters);
  const tiles = lineupTiles(card, view.hitters);
  const slot = selected !== null ? card.order[selected] : undefined;
  return (
    <>
      <div className="lineup-order">
        <div className="lineup-main">
          <OrderList view={view} card={card} dirty={dirty} onChange={onChange} selected={selected} onSelect={onSelect} />
        </div>
        <div className="lineup-side">
          <h3>In the field</h3>
          <div className="diamond" role="group" aria-label="In the field">
            {FIELD_ROWS.map((row) => (
              <div key={row.join()} className="diamond-row">
                {row.map((position) => {
                  const at = card.order.findIndex((s) => s.position === position);
                  const hitter = at >= 0 ? hitters.get(card.order[at]!.player_id) : undefined;
                  return (
                    <button
                      key={position}
                      type="button"
                      className={`spot${at === selected ? " selected" : ""}`}
                      aria-label={hitter ? `${position}: ${hitter.name}, batting ${ordinal(at + 1)}` : position}
                      onClick={() => at >= 0 && onSelect(at)}
                    >
                      <span className="pos">{position}</span>
                      {hitter && <RatingChip value={ovrAt(hitter, position)} />}
                      <span className="name">{hitter ? lastName(hitter.name) : "—"}</span>
                    </button>
                  );
                })}
              </div>
            ))}
          </div>
          <TileGrid columns={3}>
            <StatTile label="Lineup OVR" value={tiles.ovr} numeric rating={tiles.ovr} />
            <StatTile label="Out of position" value={tiles.outOfPosition} numeric />
            <StatTile label="Bench" value={tiles.bench} numeric />
          </TileGrid>
          <NextGame view={view} dirty={dirty} />
        </div>
      </div>
      {slot && <Bench view={view} card={card} slot={selected!} onChange={onChange} />}
    </>
  );
}

// The sits of the saved card in the next game.
function NextGame({ view, dirty }: { view: LineupView; dirty: boolean }) {
  if (view.next_game_day === null) return null;
  const hitters = hitterById(view.hitters);
  const day = gameDay(view.next_game_day);
  return (
    <section className="next-game" aria-label="Next game">
      <h3>
        Next game · {day.weekday}, Week {day.week}
      </h3>
      {dirty && <p className="faint">Saved lineup</p>}
      {view.sits.length === 0 ? (
        <p>Full lineup</p>
      ) : (
        <ul className="sits">
          {view.sits.map((s) => {
            const out = hitters.get(s.player_id);
            const inn = hitters.get(s.replaced_by);
            return (
              <li key={s.position}>
                <PositionTag position={s.position} /> {out ? lastName(out.name) : "?"} <ConditionChip condition={out?.condition ?? 100} /> {"\u2192"}{" "}
                {inn ? lastName(inn.name) : "?"}
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}

function OrderList({ view, card, onChange, selected, onSelect }: CardEdit & SlotSelection) {
  const hitters = hitterById(view.hitters);
  const [drag, setDrag] = useState<{ from: number; over: number | null; after: boolean } | null>(null);
  const withStats = card.order.some((s) => hitters.get(s.player_id)?.stats);

  const move = (from: number, to: number) => {
    if (to < 0 || to >= card.order.length || from === to) return;
    onChange(moveSlot(card, from, to));
    onSelect(to);
  };

  const onKey = (e: KeyboardEvent<HTMLTableElement>) => {
    if (e.key !== "ArrowUp" && e.key !== "ArrowDown") return;
    if (e.ctrlKey || e.metaKey || e.shiftKey) return;
    e.preventDefault();
    const step = e.key === "ArrowUp" ? -1 : 1;
    if (selected === null) {
      onSelect(0);
      return;
    }
    if (e.altKey) move(selected, selected + step);
    else onSelect(Math.min(card.order.length - 1, Math.max(0, selected + step)));
  };

  const over = (e: DragEvent<HTMLTableRowElement>, index: number) => {
    if (!drag) return;
    e.preventDefault();
    const box = e.currentTarget.getBoundingClientRect();
    const after = e.clientY > box.top + box.height / 2;
    if (drag.over !== index || drag.after !== after) setDrag({ ...drag, over: index, after });
  };

  const drop = (e: DragEvent<HTMLTableRowElement>) => {
    e.preventDefault();
    if (drag && drag.over !== null) move(drag.from, dropPlace(drag.from, drag.over, drag.after));
    setDrag(null);
  };

  return (
    <section className="batting-order">
      <div className="lu-section-head">
        <h3>Batting order</h3>
        <span className="faint">Drag or Alt+↑↓ to reorder</span>
      </div>
      <div className="table-wrap">
        <table className="data order" aria-label="Batting order" tabIndex={0} onKeyDown={onKey}>
          <thead>
            <tr>
              <th className="center">#</th>
              <th>Pos</th>
              <th>Hitter</th>
              {[...BATTING_LABELS, "Glv", "Arm"].map((h) => (
                <th key={h} className="right">
                  {h}
                </th>
              ))}
              {withStats &&
                ["AVG", "OPS", "HR"].map((h) => (
                  <th key={h} className="right">
                    {h}
                  </th>
                ))}
              <th className="right">OVR</th>
              <th />
            </tr>
          </thead>
          <tbody>
            {card.order.map((s, i) => {
              const h = hitters.get(s.player_id);
              const marker = drag && drag.over === i && drag.from !== i ? (drag.after ? " drop-after" : " drop-before") : "";
              return (
                <tr
                  key={s.player_id}
                  className={`clickable${i === selected ? " selected" : ""}${drag?.from === i ? " dragging" : ""}${marker}`}
                  aria-selected={i === selected}
                  draggable
                  onDragStart={(e) => {
                    e.dataTransfer.effectAllowed = "move";
                    e.dataTransfer.setData("text/plain", String(s.player_id));
                    setDrag({ from: i, over: null, after: false });
                  }}
                  onDragOver={(e) => over(e, i)}
                  onDrop={drop}
                  onDragEnd={() => setDrag(null)}
                  onClick={(e) => {
                    onSelect(i);
                    (e.currentTarget.closest("table") as HTMLElement | null)?.focus();
                  }}
                >
                  <td className="center num">{i + 1}</td>
                  <td>
                    <PositionTag position={s.position} />
                  </td>
                  <td>{h ? <HitterCell hitter={h} position={s.position} /> : "?"}</td>
                  {h ? <RatingCells hitter={h} position={s.position} /> : <td colSpan={6} />}
                  {withStats && <StatCells hitter={h} />}
                  <td className="right">{h && <RatingChip value={ovrAt(h, s.position)} />}</td>
                  <td className="moves">
                    <Button
                      size="small"
                      variant="quiet"
                      aria-label={`Move ${h?.name ?? ""} up`}
                      disabled={i === 0}
                      onClick={(e) => (e.stopPropagation(), move(i, i - 1))}
                    >
                      ▴
                    </Button>
                    <Button
                      size="small"
                      variant="quiet"
                      aria-label={`Move ${h?.name ?? ""} down`}
                      disabled={i === card.order.length - 1}
                      onClick={(e) => (e.stopPropagation(), move(i, i + 1))}
                    >
                      ▾
                    </Button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      </div>
    </section>
  );
}

function HitterCell({ hitter, position }: { hitter: HitterEntry; position: string }) {
  return (
    <span className="hitter-cell">
      <PlayerLink playerId={hitter.player_id}>{hitter.name}</PlayerLink> <Hand bats={hitter.bats} /> <ConditionChip condition={hitter.condition} />
      {position !== "DH" && hitter.listed !== position && (
        <span className="listed faint" title={`Listed ${hitter.listed}`}>
          {hitter.listed}
        </span>
      )}
    </span>
  );
}

function RatingCells({ hitter, position }: { hitter: HitterEntry; position: string }) {
  const g = gloveAndArm(hitter, position);
  return (
    <>
      {hitter.batting.map((v, i) => (
        <td key={i} className="right">
          <RatingChip value={v} />
        </td>
      ))}
      <td className="right">
        <RatingChip value={g.glove} off={g.gloveOff} />
      </td>
      <td className="right">
        <RatingChip value={g.arm} off={g.armOff} />
      </td>
    </>
  );
}

function StatCells({ hitter }: { hitter: HitterEntry | undefined }) {
  const line = hitter?.stats;
  return (
    <>
      <td className="right num">{line ? avg(line) : ""}</td>
      <td className="right num">{line ? ops(line) : ""}</td>
      <td className="right num">{line ? line.hr : ""}</td>
    </>
  );
}

// The bench for the selected slot: a click subs a hitter in at the slot.
function Bench({ view, card, slot, onChange }: { view: LineupView; card: CardEdit["card"]; slot: number; onChange: CardEdit["onChange"] }) {
  const target = card.order[slot]!;
  const current = hitterById(view.hitters).get(target.player_id);
  const position = target.position;
  const rows = byOvrAt(bench(card, view.hitters), position);
  const g = gloveIndex(position);
  const sub = (h: HitterEntry) => onChange(putHitter(card, slot, h.player_id));
  const columns: Column<HitterEntry>[] = [
    { key: "pos", label: "Pos", width: 48, render: (h) => <PositionTag position={h.listed} /> },
    {
      key: "hitter",
      label: "Hitter",
      render: (h) => (
        <>
          {h.name} <Hand bats={h.bats} /> <ConditionChip condition={h.condition} />
        </>
      ),
    },
    { key: "at", label: position, title: `OVR at ${position}`, width: 48, align: "right", render: (h) => <RatingChip value={ovrAt(h, position)} /> },
    {
      key: "delta",
      label: "+/\u2212",
      title: current ? `Against ${current.name} at ${position}` : undefined,
      width: 48,
      align: "right",
      render: (h) => <Delta value={current ? ovrAt(h, position) - ovrAt(current, position) : null} />,
    },
    ...BATTING_LABELS.map((label, i): Column<HitterEntry> => ({
      key: label,
      label,
      width: 44,
      align: "right",
      render: (h) => <RatingChip value={h.batting[i]} />,
    })),
    ...(g === null
      ? []
      : [
          {
            key: "glv",
            label: "Glv",
            title: GLOVE_LABELS[g],
            width: 44,
            align: "right" as const,
            render: (h: HitterEntry) => <RatingChip value={h.fielding[g]} />,
          },
        ]),
    ...(armCounts(position)
      ? [{ key: "arm", label: "Arm", width: 44, align: "right" as const, render: (h: HitterEntry) => <RatingChip value={h.fielding[3]} /> }]
      : []),
    { key: "pa", label: "PA", width: 40, align: "right", hide: 2, render: (h) => h.stats?.pa ?? "" },
    { key: "avg", label: "AVG", width: 48, align: "right", hide: 1, render: (h) => (h.stats ? avg(h.stats) : "") },
    { key: "ops", label: "OPS", width: 48, align: "right", hide: 1, render: (h) => (h.stats ? ops(h.stats) : "") },
    { key: "hr", label: "HR", width: 40, align: "right", hide: 2, render: (h) => h.stats?.hr ?? "" },
  ];
  return (
    <section className="bench" aria-label="Bench">
      <div className="lu-section-head">
        <h3>
          Bench <span className="lu-count">{rows.length}</span>
        </h3>
        {current && (
          <span className="faint">
            Click to sub in at {position} for {lastName(current.name)}
          </span>
        )}
      </div>
      {rows.length === 0 ? (
        <p className="faint">No one on the bench</p>
      ) : (
        <DataTable label="Bench" rows={rows} columns={columns} rowKey={(h) => h.player_id} onActivate={sub} />
      )}
    </section>
  );
}

// The selected slot's panel: positions, ratings, season and fielding lines, and the swaps with the
// other starters.
export function SlotPanel({ view, card, onChange, slot }: CardEdit & { slot: number }) {
  const hitters = hitterById(view.hitters);
  const target = card.order[slot]!;
  const hitter = hitters.get(target.player_id);
  if (!hitter) return null;
  const position = target.position;
  const here = ovrAt(hitter, position);
  const g = gloveAndArm(hitter, position);
  const line = hitter.stats;
  const fld = fieldingAt(hitter, position);
  const others = card.order
    .map((s, i) => ({ slot: s, index: i, hitter: hitters.get(s.player_id) }))
    .filter((o): o is { slot: typeof o.slot; index: number; hitter: HitterEntry } => o.index !== slot && o.hitter !== undefined)
    .sort((a, b) => ovrAt(b.hitter, position) - ovrAt(a.hitter, position) || a.hitter.player_id - b.hitter.player_id);
  const fielding = [...hitter.fielding_stats].sort((a, b) => b.outs - a.outs);
  return (
    <section className="slot-panel" aria-label="Slot">
      <p className="eyebrow">
        Batting {ordinal(slot + 1)} · {position}
      </p>
      <h2>
        <PlayerLink playerId={hitter.player_id}>{hitter.name}</PlayerLink>
      </h2>
      <p className="muted">
        Listed {hitter.listed}
        {hitter.condition < 100 && ` · ${hitter.condition}% condition`}
      </p>
      <h3>Position</h3>
      <div className="position-buttons" role="group" aria-label="Position">
        {LINEUP_POSITIONS.map((p) => {
          const holder = card.order.find((s) => s.position === p);
          const other = holder && holder.player_id !== hitter.player_id ? hitters.get(holder.player_id) : undefined;
          return (
            <Button
              key={p}
              size="small"
              aria-pressed={p === position}
              title={other ? `${lastName(other.name)} moves to ${position}` : undefined}
              onClick={() => onChange(setPosition(card, slot, p))}
            >
              <span className="pos">{p}</span> <RatingChip value={ovrAt(hitter, p)} off={p !== position} />
            </Button>
          );
        })}
      </div>
      <TileGrid columns={4}>
        {BATTING_LABELS.map((label, i) => (
          <StatTile key={label} label={label} value={hitter.batting[i]} numeric rating={hitter.batting[i]} />
        ))}
        <StatTile label="Glv" value={g.glove} numeric rating={g.glove} off={g.gloveOff} />
        <StatTile label="Arm" value={g.arm} numeric rating={g.arm} off={g.armOff} />
        <StatTile label={`At ${position}`} value={here} numeric rating={here} />
      </TileGrid>
      <h3>Season stats</h3>
      {line ? (
        <TileGrid columns={4}>
          <StatTile label="PA" value={line.pa} numeric />
          <StatTile label="AVG" value={avg(line)} numeric />
          <StatTile label="OPS" value={ops(line)} numeric />
          <StatTile label="HR" value={line.hr} numeric />
          <StatTile label="OBP" value={obp(line)} numeric />
          <StatTile label="SLG" value={slg(line)} numeric />
          <StatTile label="RBI" value={line.rbi} numeric />
          <StatTile label="SB" value={line.sb} numeric />
          {fld && <StatTile label="Fld" value={fieldingRuns(fld.fld)} numeric />}
        </TileGrid>
      ) : (
        <p className="faint">No games this season</p>
      )}
      <h3>Defense</h3>
      <TileGrid columns={4}>
        {["C Glove", "IF Glove", "OF Glove", "Arm"].map((label, i) => {
          const counts = i === 3 ? armCounts(position) : gloveIndex(position) === i;
          return <StatTile key={label} label={label} value={hitter.fielding[i]} numeric rating={hitter.fielding[i]} off={!counts} />;
        })}
      </TileGrid>
      {fielding.length === 0 ? (
        <p className="faint">No innings in the field</p>
      ) : (
        <table className="data compact" aria-label="Fielding">
          <thead>
            <tr>
              <th>Pos</th>
              <th className="right" title="Games">
                G
              </th>
              <th className="right" title="Innings in the field">
                Inn
              </th>
              <th className="right" title="Errors">
                E
              </th>
              <th className="right" title="Fielding pct">
                FPct
              </th>
              <th className="right" title="Outs above average at the position">
                OAA
              </th>
              <th className="right" title="Fielding runs above average at the position">
                Fld
              </th>
            </tr>
          </thead>
          <tbody>
            {fielding.map((f) => (
              <tr key={f.position}>
                <td>{f.position}</td>
                <td className="right num">{f.g}</td>
                <td className="right num">{inningsFromOuts(f.outs)}</td>
                <td className="right num">{f.e}</td>
                <td className="right num">{fieldingPct(f)}</td>
                <td className="right num">{fieldingRuns(f.oaa)}</td>
                <td className="right num">{fieldingRuns(f.fld)}</td>
              </tr>
            ))}
          </tbody>
        </table>
      )}
      <div className="lu-section-head">
        <h3>In the lineup</h3>
        <span className="faint">Swap spots</span>
      </div>
      <ul className="lu-pick-list">
        {others.map((o) => (
          <li key={o.hitter.player_id}>
            <button type="button" className="lu-pick" onClick={() => onChange(putHitter(card, slot, o.hitter.player_id))}>
              <span className="who">
                {o.hitter.name}
                <span className="faint">
                  {" "}
                  {o.hitter.listed} · Bats {ordinal(o.index + 1)} at {o.slot.position}
                  {o.hitter.condition < 100 && ` · ${o.hitter.condition}%`}
                </span>
              </span>
              <RatingChip value={ovrAt(o.hitter, position)} />
              <Delta value={ovrAt(o.hitter, position) - here} />
            </button>
          </li>
        ))}
      </ul>
    </section>
  );
}
