// The distribution of the projected win total: the normal curve, its likely band, a line at the
// mean and one at last season's wins; pointing at a total reads the line on winning that many.
import { useState, type CSSProperties } from "react";
import { atLeastReading, type WinCurve } from "./preview";

const WIDTH = 480;
const HEIGHT = 140;
const PAD = 8;

// A caption under its line: centred on it, or kept inside the chart at either end.
function under(x: number): CSSProperties {
  const share = (x / WIDTH) * 100;
  const shift = share < 15 ? "0" : share > 85 ? "-100%" : "-50%";
  return { left: `${share}%`, transform: `translateX(${shift})` };
}

export function WinCurveChart({ curve }: { curve: WinCurve }) {
  const [pointed, setPointed] = useState<number | null>(null);
  const span = Math.max(curve.end - curve.start, 1);
  const top = Math.max(...curve.points.map(([, y]) => y), 1e-9);
  const x = (wins: number) => PAD + ((wins - curve.start) / span) * (WIDTH - 2 * PAD);
  const y = (density: number) => HEIGHT - PAD - (density / top) * (HEIGHT - 2 * PAD);
  const path = curve.points.map(([w, d], i) => `${i === 0 ? "M" : "L"}${x(w).toFixed(1)},${y(d).toFixed(1)}`).join(" ");
  const bandFrom = x(Math.max(curve.start, curve.mean - curve.spread));
  const bandTo = x(Math.min(curve.end, curve.mean + curve.spread));
  const reading = pointed === null ? null : atLeastReading(curve, pointed);
  const point = (clientX: number, box: DOMRect) => {
    const share = box.width > 0 ? (clientX - box.left) / box.width : 0;
    const wins = Math.round(curve.start + ((share * WIDTH - PAD) / (WIDTH - 2 * PAD)) * span);
    setPointed(Math.min(curve.end, Math.max(curve.start, wins)));
  };
  return (
    <figure className="win-curve" aria-label="Win total">
      <div className="win-reading" data-testid="win-reading">
        {reading ? (
          <>
            <strong className="num">{reading.title}</strong> <span className="num">{reading.line}</span>
          </>
        ) : (
          <>
            <strong className="num">{curve.title}</strong> <span className="muted">{curve.likely}</span>
          </>
        )}
      </div>
      <svg
        viewBox={`0 0 ${WIDTH} ${HEIGHT}`}
        role="img"
        aria-label={`${curve.title}, ${curve.likely}`}
        onMouseMove={(e) => point(e.clientX, e.currentTarget.getBoundingClientRect())}
        onMouseLeave={() => setPointed(null)}
      >
        <rect className="band" x={bandFrom} y={PAD} width={Math.max(bandTo - bandFrom, 0)} height={HEIGHT - 2 * PAD} />
        <path className="curve" d={`${path} L${x(curve.end)},${HEIGHT - PAD} L${x(curve.start)},${HEIGHT - PAD} Z`} />
        <line className="mean" x1={x(curve.mean)} x2={x(curve.mean)} y1={PAD} y2={HEIGHT - PAD} />
        {curve.last !== null && <line className="last" x1={x(curve.last)} x2={x(curve.last)} y1={PAD} y2={HEIGHT - PAD} />}
        {pointed !== null && <line className="pointed" x1={x(pointed)} x2={x(pointed)} y1={PAD} y2={HEIGHT - PAD} />}
      </svg>
      <figcaption className="win-axis">
        <span className="num">{curve.start}</span>
        <span className="num">{curve.end}</span>
        <span className="key mean" style={under(x(curve.mean))}>
          Projection
        </span>
        {curve.last !== null && (
          <span className="key last" style={under(x(curve.last))}>
            Last season ({curve.last})
          </span>
        )}
      </figcaption>
    </figure>
  );
}
