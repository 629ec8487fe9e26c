// The depth chart tab: a backup and a rest line per lineup position, the bench to pick backups
// from, and the sits the working card predicts for the next game; and the selected position's panel.
import { useState, type DragEvent } from "react";
import { Button } from "../../shared/widgets/Button";
import { RatingChip } from "../../shared/widgets/Chips";
import { Slider } from "../../shared/widgets/Inputs";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { ordinal } from "../../shared/format/format";
import { LINEUP_POSITIONS } from "../../shared/format/ratings";
import { depthEntry, setBackup, setRestLine } from "./card";
import { benchStarts, conditionOf, expectedStarts, POSITION_NAMES, predictSits, restLineText, restMarks, startPips, startsText } from "./depth";
import { bench, byOvrAt, fieldingAt, fieldingRuns, gameDay, GLOVE_LABELS, gloveAndArm, gloveIndex, lastName, ovrAt } from "./display";
import { ConditionChip, Delta, hitterById, type CardEdit } from "./parts";
import type { Depth, HitterEntry } from "../../shared/api/lineupAnswers";

interface PositionSelection {
  staff: readonly Depth[] | null;
  selected: string;
  onSelect: (position: string) => void;
}

// The field drawing's rows, top to bottom.
const FIELD_ROWS = [
  ["LF", "CF", "RF"],
  ["SS", "2B"],
  ["3B", "1B"],
  ["C", "DH"],
] as const;

const DRAG_TYPE = "application/x-bench-hitter";

export function DepthChartTab({ view, card, onChange, staff, selected, onSelect }: CardEdit & PositionSelection) {
  const hitters = hitterById(view.hitters);
  const sits = predictSits(card, conditionOf(view.hitters));
  const backups = LINEUP_POSITIONS.filter((p) => depthEntry(card, p).backup !== null).length;
  const [pointed, setPointed] = useState<number | null>(null);
  const day = view.next_game_day !== null ? gameDay(view.next_game_day) : null;
  const choose = (position: string, backup: number | null) => onChange(setBackup(card, position, backup, staff));

  const drop = (e: DragEvent<HTMLButtonElement>, position: string) => {
    const id = Number(e.dataTransfer.getData(DRAG_TYPE));
    if (!id) return;
    e.preventDefault();
    onSelect(position);
    choose(position, id);
  };

  return (
    <div className="lineup-depth">
      <TileGrid columns={3}>
        <StatTile label="Backups" value={`${backups}/9`} numeric />
        <StatTile label="Bench starts / wk" value={startsText(benchStarts(card, view.weekly_starts))} numeric />
        <StatTile
          label={day ? `Next game · ${day.weekday}` : "Next game"}
          value={sits.length === 0 ? "Full lineup" : `${sits.length} ${sits.length === 1 ? "sits" : "sit"}`}
          sub={sits.map((s) => lastName(hitters.get(s.player_id)?.name ?? "")).join(", ") || undefined}
        />
      </TileGrid>
      <h3>Depth chart</h3>
      <div className="depth-field">
        {FIELD_ROWS.map((row) => (
          <div key={row.join()} className="depth-row">
            {row.map((position) => {
              const slot = card.order.find((s) => s.position === position);
              const starter = slot ? hitters.get(slot.player_id) : undefined;
              const entry = depthEntry(card, position);
              const backup = entry.backup !== null ? hitters.get(entry.backup) : undefined;
              const sits_ = sits.some((s) => s.position === position);
              const lit = pointed !== null && entry.backup === pointed;
              return (
                <button
                  key={position}
                  type="button"
                  className={`depth-card${position === selected ? " selected" : ""}${sits_ ? " sits" : ""}${lit ? " lit" : ""}`}
                  aria-label={`${POSITION_NAMES[position]}: ${starter?.name ?? "none"}, backup ${backup?.name ?? "none"}`}
                  aria-pressed={position === selected}
                  onClick={() => onSelect(position)}
                  onDragOver={(e) => e.dataTransfer.types.includes(DRAG_TYPE) && e.preventDefault()}
                  onDrop={(e) => drop(e, position)}
                >
                  <span className="head">
                    <span className="pos">{position}</span>
                    {sits_ && <span className="flag">Sits</span>}
                    {starter && <ConditionChip condition={starter.condition} />}
                  </span>
                  <span className="line">
                    <span className="name">{starter ? lastName(starter.name) : "—"}</span>
                    {starter && <RatingChip value={ovrAt(starter, position)} />}
                  </span>
                  {backup ? (
                    <span className="line backup">
                      <span className="name faint">{lastName(backup.name)}</span>
                      <ConditionChip condition={backup.condition} />
                      <RatingChip value={ovrAt(backup, position)} />
                    </span>
                  ) : (
                    <span className="line backup faint">No backup</span>
                  )}
                  {backup && starter && starter.condition < 100 && (
                    <span className="rest-bar" title={`Condition ${starter.condition}% · rests below ${entry.rest_below}`}>
                      <span className="fill" style={{ width: `${starter.condition}%` }} />
                      <span className="line-mark" style={{ left: `${entry.rest_below}%` }} />
                    </span>
                  )}
                </button>
              );
            })}
          </div>
        ))}
      </div>
      <DepthBench view={view} card={card} position={selected} onChoose={(id) => choose(selected, id)} onPoint={setPointed} />
    </div>
  );
}

function DepthBench(props: {
  view: CardEdit["view"];
  card: CardEdit["card"];
  position: string;
  onChoose: (backup: number | null) => void;
  onPoint: (id: number | null) => void;
}) {
  const { view, card, position, onChoose, onPoint } = props;
  const hitters = hitterById(view.hitters);
  const slot = card.order.find((s) => s.position === position);
  const starter = slot ? hitters.get(slot.player_id) : undefined;
  const entry = depthEntry(card, position);
  const rows = byOvrAt(bench(card, view.hitters), position);
  return (
    <section className="depth-bench" aria-label="Depth bench">
      <div className="lu-section-head">
        <h3>
          Bench · at {position} <span className="lu-count">{rows.length}</span>
        </h3>
        {entry.backup !== null ? (
          <Button size="small" variant="quiet" onClick={() => onChoose(null)}>
            No Backup
          </Button>
        ) : (
          <span className="faint">Click or drag to set a backup</span>
        )}
      </div>
      {rows.length === 0 ? (
        <p className="faint">No one on the bench</p>
      ) : (
        <ul className="lu-pick-list">
          {rows.map((h) => (
            <li key={h.player_id}>
              <button
                type="button"
                className={`lu-pick${entry.backup === h.player_id ? " lu-chosen" : ""}`}
                draggable
                onDragStart={(e) => {
                  e.dataTransfer.effectAllowed = "copy";
                  e.dataTransfer.setData(DRAG_TYPE, String(h.player_id));
                }}
                onMouseEnter={() => onPoint(h.player_id)}
                onMouseLeave={() => onPoint(null)}
                onClick={() => onChoose(h.player_id)}
              >
                <span className="who">
                  {h.name} <ConditionChip condition={h.condition} />
                  <span className="faint">
                    {" "}
                    {h.listed} · Bats {h.bats}
                  </span>
                  {LINEUP_POSITIONS.filter((p) => depthEntry(card, p).backup === h.player_id).map((p) => (
                    <span key={p} className={`lu-badge${p === position ? " on" : ""}`} title={`Backs up ${p}`}>
                      {p}
                    </span>
                  ))}
                </span>
                <BenchRatings hitter={h} position={position} />
                <RatingChip value={ovrAt(h, position)} />
                <Delta value={starter ? ovrAt(h, position) - ovrAt(starter, position) : null} />
              </button>
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

function BenchRatings({ hitter, position }: { hitter: HitterEntry; position: string }) {
  const g = gloveAndArm(hitter, position);
  return (
    <span className="ratings">
      {hitter.batting.map((v, i) => (
        <RatingChip key={i} value={v} />
      ))}
      <RatingChip value={g.glove} off={g.gloveOff} />
      <RatingChip value={g.arm} off={g.armOff} />
    </span>
  );
}

// The selected position's panel: the starter against his backup, the rest line and the starts a
// week it gives.
export function PositionPanel({ view, card, onChange, staff, position }: CardEdit & { staff: readonly Depth[] | null; position: string }) {
  const hitters = hitterById(view.hitters);
  const at = card.order.findIndex((s) => s.position === position);
  const starter = at >= 0 ? hitters.get(card.order[at]!.player_id) : undefined;
  const entry = depthEntry(card, position);
  const backup = entry.backup !== null ? hitters.get(entry.backup) : undefined;
  const sit = predictSits(card, conditionOf(view.hitters)).find((s) => s.position === position);
  const saved = depthEntry(view.card, position).rest_below;
  const suggested = staff?.find((d) => d.position === position);
  const now = backup && starter && starter.condition < 100 ? starter.condition : null;
  const staffLine = suggested && suggested.backup !== null && suggested.backup === entry.backup ? suggested.rest_below : null;
  const starts = expectedStarts(card, position, view.weekly_starts);
  let note = "No backup: plays every game";
  if (sit && starter && backup) note = `${lastName(starter.name)} sits next game · ${lastName(backup.name)} starts`;
  else if (backup) note = "Plays next game";
  return (
    <section className="position-panel" aria-label="Position">
      <p className="eyebrow">
        {position}
        {at >= 0 && ` · Batting ${ordinal(at + 1)}`}
      </p>
      <h2>{POSITION_NAMES[position]}</h2>
      <p className="muted">{note}</p>
      <div className="lu-versus">
        <Compare title="Starter" hitter={starter} position={position} />
        <Compare title="Backup" hitter={backup} position={position} />
      </div>
      <Slider
        label="Rest below"
        value={entry.rest_below}
        min={0}
        max={100}
        format={restLineText}
        saved={saved}
        marks={restMarks(now, staffLine)}
        disabled={!backup}
        onChange={(v) => onChange(setRestLine(card, position, v))}
      />
      <div className="lu-starts">
        <span
          className="pips"
          role="img"
          aria-label={`Estimated ${startsText(starts)} starts per 4-game week`}
          title={`Estimated ${startsText(starts)} starts per 4-game week`}
        >
          {startPips(starts).map((p, i) => (
            <i key={i} className={p === "dark" ? undefined : p} />
          ))}
        </span>
        <span className="faint">
          {backup && starter ? `${lastName(starter.name)} averages ${startsText(starts)} starts per 4-game week` : "Starts every game"}
        </span>
      </div>
    </section>
  );
}

function Compare({ title, hitter, position }: { title: string; hitter: HitterEntry | undefined; position: string }) {
  const g = gloveIndex(position);
  const ga = hitter ? gloveAndArm(hitter, position) : null;
  const fld = hitter ? fieldingAt(hitter, position) : undefined;
  return (
    <div className="lu-compare">
      <h3>{title}</h3>
      {!hitter ? (
        <p className="faint">None</p>
      ) : (
        <>
          <p className="name">{hitter.name}</p>
          <p>
            At {position} <RatingChip value={ovrAt(hitter, position)} />
          </p>
          <dl>
            <dt>Condition</dt>
            <dd>{hitter.condition}%</dd>
            {["Contact", "Power", "Eye", "Speed"].map((label, i) => (
              <Row key={label} label={label} value={hitter.batting[i]} />
            ))}
            {g !== null && ga && (
              <>
                <Row label={GLOVE_LABELS[g]} value={ga.glove} />
                <Row label="Arm" value={ga.arm} />
                <dt title={`Fielding runs at ${position} this season`}>Fld at {position}</dt>
                <dd>{fld ? fieldingRuns(fld.fld) : "\u2014"}</dd>
              </>
            )}
          </dl>
        </>
      )}
    </div>
  );
}

function Row({ label, value }: { label: string; value: number | undefined }) {
  return (
    <>
      <dt>{label}</dt>
      <dd>
        <RatingChip value={value} />
      </dd>
    </>
  );
}
