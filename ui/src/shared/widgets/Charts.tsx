import { useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { placeLabels, thinLabels } from "./chartMath";

function useWidth(initial = 480) {
  const ref = useRef<HTMLDivElement>(null);
  const [width, setWidth] = useState(initial);
  useLayoutEffect(() => {
    const el = ref.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    const observer = new ResizeObserver(() => setWidth(el.clientWidth || initial));
    observer.observe(el);
    return () => observer.disconnect();
  }, [initial]);
  return [ref, width] as const;
}

// One bar per season, held within 20 to 80, a dashed line at 50, the last bar in the accent.
export function OvrBySeason({ seasons }: { seasons: { season: string | number; ovr: number }[] }) {
  const height = 120;
  const barW = 28;
  const gap = 10;
  const width = Math.max(1, seasons.length * (barW + gap));
  const y = (v: number) => 18 + (1 - (Math.min(80, Math.max(20, v)) - 20) / 60) * (height - 36);
  return (
    <svg className="chart" viewBox={`0 0 ${width} ${height}`} role="img" aria-label={`OVR by season: ${seasons.map((s) => Math.round(s.ovr)).join(", ")}`}>
      <line x1={0} x2={width} y1={y(50)} y2={y(50)} stroke="var(--border-strong)" strokeDasharray="3 3" />
      {seasons.map((s, i) => {
        const x = i * (barW + gap) + gap / 2;
        const top = y(s.ovr);
        const last = i === seasons.length - 1;
        return (
          <g key={String(s.season)}>
            <rect x={x} y={top} width={barW} height={height - 18 - top} rx={2} fill={last ? "var(--team-accent)" : "var(--surface-3)"} />
            <text className="value" x={x + barW / 2} y={top - 4} textAnchor="middle">
              {Math.round(s.ovr)}
            </text>
            <text x={x + barW / 2} y={height - 4} textAnchor="middle">
              {s.season}
            </text>
          </g>
        );
      })}
    </svg>
  );
}

export interface TrendPoint {
  label: string;
  value: number | null;
  note?: string;
}

// A line over seasons; seasons without a value break it; an inverted domain puts the lowest
// value (rank 1) at the top.
export function TrendLine({
  points,
  domain,
  invert,
  ticks = [],
  format = String,
  height = 160,
}: {
  points: TrendPoint[];
  domain: [number, number];
  invert?: boolean;
  ticks?: number[];
  format?: (v: number) => string;
  height?: number;
}) {
  const [ref, width] = useWidth();
  const [hover, setHover] = useState<number | null>(null);
  const pad = { l: ticks.length > 0 && format(ticks[ticks.length - 1]!).length > 4 ? 48 : 32, r: 12, t: 10, b: 22 };
  const innerW = Math.max(1, width - pad.l - pad.r);
  const x = (i: number) => pad.l + (points.length <= 1 ? innerW / 2 : (i / (points.length - 1)) * innerW);
  const y = (v: number) => {
    const t = (v - domain[0]) / (domain[1] - domain[0] || 1);
    return pad.t + (invert ? t : 1 - t) * (height - pad.t - pad.b);
  };
  const segments: string[] = [];
  let current = "";
  points.forEach((p, i) => {
    if (p.value === null) {
      if (current) segments.push(current);
      current = "";
      return;
    }
    current += `${current ? "L" : "M"}${x(i)},${y(p.value)}`;
  });
  if (current) segments.push(current);
  const labels = new Set(thinLabels(points.length, innerW));
  const hovered = hover !== null ? points[hover] : undefined;

  return (
    <div ref={ref} style={{ position: "relative" }}>
      <svg
        className="chart"
        width={width}
        height={height}
        onMouseMove={(e) => {
          const box = e.currentTarget.getBoundingClientRect();
          const scale = box.width / width || 1; // screen pixels per chart unit under the page zoom
          const rel = ((e.clientX - box.left) / scale - pad.l) / innerW;
          setHover(Math.min(points.length - 1, Math.max(0, Math.round(rel * (points.length - 1)))));
        }}
        onMouseLeave={() => setHover(null)}
      >
        {ticks.map((t) => (
          <g key={t}>
            <line x1={pad.l} x2={width - pad.r} y1={y(t)} y2={y(t)} stroke="var(--border)" />
            <text x={pad.l - 6} y={y(t) + 3} textAnchor="end">
              {format(t)}
            </text>
          </g>
        ))}
        {segments.map((d, i) => (
          <path key={i} d={d} fill="none" stroke="var(--team-accent)" strokeWidth={2} />
        ))}
        {points.map((p, i) => (p.value === null ? null : <circle key={i} cx={x(i)} cy={y(p.value)} r={hover === i ? 5 : 3} fill="var(--team-accent)" />))}
        {points.map((p, i) =>
          labels.has(i) ? (
            <text key={`l${i}`} x={x(i)} y={height - 6} textAnchor="middle">
              {p.label}
            </text>
          ) : null,
        )}
        {hover !== null && <line x1={x(hover)} x2={x(hover)} y1={pad.t} y2={height - pad.b} stroke="var(--border-strong)" />}
      </svg>
      {hovered && (
        <div className="chart-tip" style={{ left: Math.min(width - 120, x(hover!) + 8), top: 4 }}>
          <strong>{hovered.label}</strong> {hovered.value === null ? "--" : format(hovered.value)}
          {hovered.note && <div className="faint">{hovered.note}</div>}
        </div>
      )}
    </div>
  );
}

export interface StackPart {
  key: string;
  value: number;
}

export interface StackSeason {
  label: string;
  parts: StackPart[];
}

// Per season a stack of positive parts above zero and negative parts below it; optional ticks (with
// their labels in `tickFormat`) and a note per season shown in the tip.
export function StackedSeasons({
  seasons,
  legend,
  format = String,
  height = 220,
  ticks = [],
  tickFormat = format,
  notes,
}: {
  seasons: StackSeason[];
  legend: { key: string; name: string; color: string }[];
  format?: (v: number) => string;
  height?: number;
  ticks?: number[];
  tickFormat?: (v: number) => string;
  notes?: string[];
}) {
  const [ref, width] = useWidth();
  const [hover, setHover] = useState<{ season: number; part: string } | null>(null);
  const pad = { l: ticks.length > 0 ? 48 : 8, r: 96, t: 8, b: 22 };
  const sums = seasons.map((s) => ({
    up: s.parts.filter((p) => p.value > 0).reduce((a, p) => a + p.value, 0),
    down: s.parts.filter((p) => p.value < 0).reduce((a, p) => a + p.value, 0),
  }));
  const top = Math.max(1, ...sums.map((s) => s.up));
  const bottom = Math.min(0, ...sums.map((s) => s.down));
  const scale = (height - pad.t - pad.b) / (top - bottom);
  const zero = pad.t + top * scale;
  const slot = (width - pad.l - pad.r) / Math.max(1, seasons.length);
  const barW = Math.max(4, slot * 0.6);
  const color = (key: string) => legend.find((l) => l.key === key)?.color ?? "var(--series-neutral)";
  const name = (key: string) => legend.find((l) => l.key === key)?.name ?? key;
  const labels = new Set(thinLabels(seasons.length, width - pad.l - pad.r));

  const bars: ReactNode[] = [];
  const lastParts: { name: string; center: number; height: number }[] = [];
  seasons.forEach((s, i) => {
    const x = pad.l + i * slot + (slot - barW) / 2;
    let up = zero;
    let down = zero;
    const positives = s.parts.filter((p) => p.value > 0);
    const negatives = s.parts.filter((p) => p.value < 0);
    positives.forEach((p, j) => {
      const h = p.value * scale;
      up -= h;
      const isTop = j === positives.length - 1;
      bars.push(
        <rect
          key={`${i}+${p.key}`}
          x={x}
          y={up}
          width={barW}
          height={h}
          rx={isTop ? 3 : 0}
          fill={color(p.key)}
          opacity={hover && hover.season !== i ? 0.5 : 1}
          onMouseEnter={() => setHover({ season: i, part: p.key })}
        />,
      );
      if (i === seasons.length - 1) lastParts.push({ name: name(p.key), center: up + h / 2, height: h });
    });
    negatives.forEach((p, j) => {
      const h = -p.value * scale;
      const isTop = j === negatives.length - 1;
      bars.push(
        <rect
          key={`${i}-${p.key}`}
          x={x}
          y={down}
          width={barW}
          height={h}
          rx={isTop ? 3 : 0}
          fill={color(p.key)}
          opacity={hover && hover.season !== i ? 0.5 : 1}
          onMouseEnter={() => setHover({ season: i, part: p.key })}
        />,
      );
      if (i === seasons.length - 1) lastParts.push({ name: name(p.key), center: down + h / 2, height: h });
      down += h;
    });
  });
  const hoveredSeason = hover ? seasons[hover.season] : undefined;
  const hoveredPart = hoveredSeason?.parts.find((p) => p.key === hover?.part);

  return (
    <div ref={ref} style={{ position: "relative" }} onMouseLeave={() => setHover(null)}>
      <svg className="chart" width={width} height={height}>
        {ticks.map((t) => (
          <g key={t}>
            <line x1={pad.l} x2={width - pad.r} y1={zero - t * scale} y2={zero - t * scale} stroke="var(--border)" />
            <text x={pad.l - 6} y={zero - t * scale + 3} textAnchor="end">
              {tickFormat(t)}
            </text>
          </g>
        ))}
        <line x1={pad.l} x2={width - pad.r} y1={zero} y2={zero} stroke="var(--border-strong)" />
        {bars}
        {placeLabels(lastParts).map((l) => (
          <text key={l.name} x={width - pad.r + 6} y={l.y + 3}>
            {l.name}
          </text>
        ))}
        {seasons.map((s, i) =>
          labels.has(i) ? (
            <text key={s.label} x={pad.l + i * slot + slot / 2} y={height - 6} textAnchor="middle">
              {s.label}
            </text>
          ) : null,
        )}
      </svg>
      {hoveredSeason && hoveredPart && (
        <div className="chart-tip" style={{ left: Math.min(width - 160, pad.l + hover!.season * slot + slot), top: 4 }}>
          <strong>{hoveredSeason.label}</strong> {name(hoveredPart.key)} {format(hoveredPart.value)}
          {notes?.[hover!.season] && <div className="faint">{notes[hover!.season]}</div>}
        </div>
      )}
    </div>
  );
}
