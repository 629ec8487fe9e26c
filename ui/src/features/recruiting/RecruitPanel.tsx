// The side panel of the recruiting board: the selected recruit's page with his ratings as scouted,
// the schools' interest, the user's pitches to him, the receipt of the last scout or pitch, and in
// the pitching weeks the Scout and Pitch buttons.
import { useEffect, type ReactNode } from "react";
import { api } from "../../shared/api/client";
import type { RecruitDetail, RecruitingState, RecruitRow, StaffPitchRow, SuitorEntry } from "../../shared/api/recruitingAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { ordinal, range, shortSchool } from "../../shared/format/format";
import { ratingSet } from "../../shared/format/ratings";
import { useUserTeam, useVersion } from "../../shared/game/gameContext";
import { Portrait } from "../../shared/portrait/Portrait";
import { playerSeed } from "../../shared/portrait/traits";
import { Button } from "../../shared/widgets/Button";
import { GradeChip, PositionTag, Stars } from "../../shared/widgets/Chips";
import { SchoolLink } from "../../shared/widgets/Links";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { Switch } from "../../shared/widgets/Switch";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { coachesByRating, GAIN_SCALE, ovrText, pitchingWeek } from "./board";
import { LineChain } from "./LineChain";
import type { PitchReceipt } from "./pitch";
import { useKept } from "./useKept";

export type Receipt = { kind: "scout"; left: number; max: number } | ({ kind: "pitch" } & PitchReceipt);

function Bar({ value, max }: { value: number; max: number }) {
  return (
    <span className="bar minibar">
      <span style={{ width: `${Math.min(100, Math.max(0, (value / max) * 100))}%` }} />
    </span>
  );
}

function ReceiptCard({ receipt }: { receipt: Receipt }) {
  if (receipt.kind === "scout")
    return (
      <section className="receipt" aria-label="Receipt">
        <strong>Scouted</strong> <span>Report in</span>
        <div className="muted">{`${receipt.left} of ${receipt.max} scoutings left`}</div>
      </section>
    );
  return (
    <section className="receipt" aria-label="Receipt">
      <div className="eyebrow">{receipt.coach}</div>
      <strong className={receipt.lost ? "bad" : undefined}>{receipt.head}</strong> <span>{receipt.move}</span>
      <div className="receipt-bar">
        <span>Effect</span> <Bar value={receipt.gain} max={GAIN_SCALE} /> <span className="num">{`+${receipt.gain}${receipt.lost ? " lost" : ""}`}</span>
      </div>
      <div className="receipt-bar">
        <span>Cost</span> <Bar value={receipt.spent} max={receipt.budget} /> <span className="num">{`${receipt.spent}/${receipt.budget}`}</span>
      </div>
      <div className="muted">{receipt.left}</div>
    </section>
  );
}

function InterestTable({ detail }: { detail: RecruitDetail }) {
  const { program } = useUserTeam();
  const rows: SuitorEntry[] = detail.mine ? [...detail.top, detail.mine] : detail.top;
  const heads: [string, string][] = [
    ["Pr", "Prestige"],
    ["Loc", "Location"],
    ["PT", "Playing time"],
    ["Fit", "Fit"],
    ["Fac", "Clubhouse"],
    ["Pit", "Pitches"],
    ["Tot", "Total"],
  ];
  return (
    <table className="interest-table" aria-label="Interest">
      <thead>
        <tr>
          <th>School</th>
          {heads.map(([short, long]) => (
            <th key={short} title={long} className="num">
              {short}
            </th>
          ))}
        </tr>
      </thead>
      <tbody>
        {rows.map((s) => {
          const p = s.parts;
          return (
            <tr key={s.program_id} className={s.program_id === program?.id ? "mine" : undefined}>
              <td className="suitor">
                <span className="name-line">
                  <span className="num">{s.rank}</span>
                  <SchoolLink programId={s.program_id} short={shortSchool(s.school)}>
                    {s.school}
                  </SchoolLink>
                </span>
              </td>
              {[p.prestige, p.location, p.playing_time, p.fit, p.facilities, p.pitches, p.total].map((v, i) => (
                <td key={i} className="num">
                  {v}
                </td>
              ))}
            </tr>
          );
        })}
      </tbody>
    </table>
  );
}

function CoachButton({ coach, index, disabled, onPitch }: { coach: StaffPitchRow; index: number; disabled: boolean; onPitch: () => void }) {
  const left = Math.max(0, coach.max - coach.used);
  return (
    <Button className="coach-button" disabled={disabled || left === 0} onClick={onPitch}>
      <span>{`${index + 1}. ${coach.name}`}</span>
      <span className="muted">{coach.role === "head" ? "Head coach" : "Assistant"}</span>
      <span className="num" title="Recruiting: bigger budget, better cards">
        {coach.recruiting}
      </span>
      <span className="pips" role="img" title={`${left} of ${coach.max} pitches left`} aria-label={`${left} of ${coach.max} pitches left`}>
        {Array.from({ length: coach.max }, (_, i) => (
          <i key={i} className={i < coach.used ? undefined : "lit"} />
        ))}
      </span>
    </Button>
  );
}

export interface PanelActions {
  busy: boolean;
  pitchOpen: boolean;
  autoPitch: boolean;
  setAutoPitch: (on: boolean) => void;
  onFavorite: (row: RecruitRow) => void;
  onScout: (row: RecruitRow) => void;
  onPitch: (row: RecruitRow, coach: StaffPitchRow, detail: RecruitDetail) => void;
}

export function RecruitPanel({
  row,
  state,
  receipt,
  actions,
}: {
  row: RecruitRow;
  state: RecruitingState;
  receipt: Receipt | undefined;
  actions: PanelActions;
}) {
  const version = useVersion();
  const { program } = useUserTeam();
  const page = useLoad(() => api().recruit({ id: row.id }), [row.id, version]);
  const mine = row.signed_with !== null && row.signed_with === program?.school;
  const week = state.week;
  const unsigned = row.signed_with === null;
  const kept = useKept(page.data);
  // A kept page of another recruit is not shown.
  const detail = kept?.recruit.id === row.id ? kept : undefined;
  const coaches = coachesByRating(state.coaches);

  // "1" to "9" pitch with that coach, when no dialog is open, no field has the focus and nothing
  // runs.
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const n = Number(e.key);
      if (!detail || !Number.isInteger(n) || n < 1 || n > 9 || actions.busy || actions.pitchOpen) return;
      if (!pitchingWeek(week) || !unsigned || row.pitched_this_week || document.querySelector(".backdrop")) return;
      const el = document.activeElement;
      if (el instanceof HTMLInputElement || el instanceof HTMLTextAreaElement || el instanceof HTMLSelectElement) return;
      const coach = coaches[n - 1];
      if (!coach || coach.used >= coach.max) return;
      e.preventDefault();
      actions.onPitch(row, coach, detail);
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  });

  let body: ReactNode;
  if (page.error) body = <LoadError error={page.error} onRetry={page.retry} />;
  else if (!detail) body = <Skeleton rows={6} />;
  else {
    const labels = ratingSet(row.position);
    const scouted = detail.ratings !== null;
    body = (
      <>
        <p className="muted">{`Bats / Throws: ${detail.bats} / ${detail.throws}`}</p>
        {week === 5 && unsigned && row.line && (
          <>
            <h3>His line</h3>
            <LineChain line={row.line} />
          </>
        )}
        <h3>Scouting</h3>
        {/* Scouted ranges ("47–52") need wider tiles than a "?": as many to a row as fit whole. */}
        <div
          className={`tiles rating-tiles${scouted ? " range-tiles" : ""}`}
          style={scouted ? undefined : { gridTemplateColumns: `repeat(${labels.length <= 5 ? labels.length : 4}, minmax(0, 1fr))` }}
        >
          {labels.map(([key, short, long], i) => {
            const r = detail.ratings?.[i];
            return <StatTile key={key} label={short} title={long} value={r ? range(r.lo, r.hi) : "?"} numeric />;
          })}
        </div>
        {receipt && <ReceiptCard receipt={receipt} />}
        <h3>Interest</h3>
        <InterestTable detail={detail} />
        <h3>Your pitches</h3>
        {detail.pitches.length === 0 ? (
          <p className="muted">None yet</p>
        ) : (
          <ul className="pitch-log">
            {detail.pitches.map((p, i) => (
              <li key={i}>
                <span>{`Wk ${p.week}`}</span> <span>{p.coach}</span> <Bar value={p.busted ? 0 : p.gain} max={GAIN_SCALE} />{" "}
                <span className="num">{p.busted ? "Busted" : `+${p.gain}`}</span>
              </li>
            ))}
            <li className="banked">{`Banked +${row.gained}`}</li>
          </ul>
        )}
        {pitchingWeek(week) && unsigned && (
          <footer className="panel-foot">
            {!row.scouted && (
              <Button disabled={actions.busy || state.scouts_used >= state.scouts_max} onClick={() => actions.onScout(row)}>
                Scout (S)
              </Button>
            )}
            {row.pitched_this_week ? (
              <span className="chip">Pitched this week</span>
            ) : (
              <>
                <div className="pitch-with">
                  <span>Pitch with</span> <Switch label="Auto-pitch" checked={actions.autoPitch} onChange={actions.setAutoPitch} />
                  <span className="muted">Auto-pitch</span>
                </div>
                {coaches.map((coach, i) => (
                  <CoachButton
                    key={coach.coach_id}
                    coach={coach}
                    index={i}
                    disabled={actions.busy || actions.pitchOpen}
                    onPitch={() => actions.onPitch(row, coach, detail)}
                  />
                ))}
              </>
            )}
          </footer>
        )}
      </>
    );
  }

  const inLine = week === 5 && unsigned;
  return (
    <section className="recruit-panel" aria-label="Recruit">
      <div className="row">
        <Portrait seed={playerSeed(row)} colors={mine ? program?.colors : null} school={mine ? program?.school : null} year={0} size={92} />
        <div>
          <PositionTag position={row.position} /> <Stars n={row.stars} />{" "}
          <button
            type="button"
            className="fav-star"
            aria-pressed={row.favorite}
            title={row.favorite ? "Remove from favorites" : "Add to favorites"}
            onClick={() => actions.onFavorite(row)}
          >
            {row.favorite ? "\u2605" : "\u2606"}
          </button>
          <h2>{`${row.first_name} ${row.last_name}`}</h2>
          <p className="muted">{`${row.hometown}, ${row.home_state}${row.signed_with ? ` \u00b7 Signed with ${row.signed_with}` : ""}`}</p>
        </div>
      </div>
      <TileGrid columns={3}>
        <StatTile label="OVR" value={ovrText(row.ovr)} numeric />
        <StatTile label="Potential" value={<GradeChip grade={row.potential} />} />
        {inLine ? (
          <StatTile label="In line" value={row.line ? ordinal(row.line.place) : "Out"} sub={`${ordinal(row.rank)} in interest`} />
        ) : (
          <StatTile label="Interest" value={ordinal(row.rank)} numeric />
        )}
      </TileGrid>
      {body}
    </section>
  );
}
