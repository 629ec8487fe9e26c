// Home's tiles: the record with its form and run differential, the RPI with its weekly path, and
// the athletic director's mandate.
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { StandingsRow } from "../../shared/api/standingsAnswers";
import { signedNumber } from "../../shared/format/format";
import { mandateTile } from "./mandateTile";
import { formText, recordForm } from "./record";
import { rpiTile, sparkPath, sparkPoints } from "./rpi";
import type { Mandate } from "../../shared/api/careerAnswers";
import type { RpiMove, RpiPoint } from "../../shared/api/homeAnswers";

export function RecordTile({ row, schedule }: { row: StandingsRow | null; schedule: readonly ScheduleGame[] }) {
  const form = recordForm(schedule);
  const text = formText(form);
  const tone = form.streak?.kind === "W" ? "good" : form.streak ? "bad" : "";
  return (
    <div className="tile home-record">
      <div className="label">Record</div>
      <div className="value num">{row ? `${row.w}-${row.l}` : "0-0"}</div>
      {text && <div className={`sub ${tone}`}>{text}</div>}
      {form.bars.length > 0 && (
        <>
          <div className="diff-bars" aria-hidden="true">
            {form.bars.map((b) => (
              <span key={b.id} title={b.title}>
                <i className={b.won ? "up" : "down"} style={{ height: `${b.height / 2}%` }} />
              </span>
            ))}
          </div>
          <div className="sub">
            Run differential <span className="num">{signedNumber(form.differential)}</span>
          </div>
        </>
      )}
    </div>
  );
}

const SPARK_W = 120;
const SPARK_H = 44;

export function RpiTile({ rank, userMove, points }: { rank: number | null | undefined; userMove: RpiMove | undefined; points: readonly RpiPoint[] }) {
  const tile = rpiTile(rank, userMove, points);
  const xy = sparkPoints(points, SPARK_W, SPARK_H);
  const end = xy.at(-1);
  return (
    <div className="tile home-rpi">
      <div className="label">RPI</div>
      <div className="row">
        <div>
          <div className="value num">{tile.rank}</div>
          {tile.move && <div className={`sub ${tile.moveTone ?? ""}`}>{tile.move}</div>}
        </div>
        {end && (
          <svg
            className={`sparkline ${tile.lineTone ?? "muted"}`}
            width={SPARK_W}
            height={SPARK_H}
            viewBox={`0 0 ${SPARK_W} ${SPARK_H}`}
            role="img"
            aria-label={`RPI by week: ${points.map((p) => p.rank).join(", ")}`}
          >
            <path d={sparkPath(xy)} fill="none" stroke="currentColor" strokeWidth={2} />
            <circle cx={end[0]} cy={end[1]} r={3} fill="currentColor" />
          </svg>
        )}
      </div>
    </div>
  );
}

export function MandateTile({ mandate, programs }: { mandate: Mandate; programs: number }) {
  const tile = mandateTile(mandate, programs);
  return (
    <div className="tile home-mandate">
      <div className="label">{tile.title}</div>
      <div className={`value ${tile.paceTone ?? ""}`}>{tile.pace}</div>
      <div className="sub">{tile.need}</div>
      <div className="mandate-track" role="img" aria-label={tile.need}>
        {tile.fill !== null && <span style={{ width: `${tile.fill}%` }} />}
        <i style={{ left: `${tile.marker}%` }} />
      </div>
      <div className="sub">
        Job security <span className={tile.securityTone ?? ""}>{tile.security}</span>
      </div>
    </div>
  );
}
