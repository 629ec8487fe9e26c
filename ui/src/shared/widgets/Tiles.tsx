import type { ReactNode } from "react";
import { heatClass } from "../format/ratings";

export interface StatTileProps {
  label: string;
  value: ReactNode;
  numeric?: boolean;
  sub?: ReactNode;
  tone?: "good" | "bad";
  rating?: number;
  off?: boolean;
  title?: string;
}

export function StatTile({ label, value, numeric, sub, tone, rating, off, title }: StatTileProps) {
  const heat = rating !== undefined && !off ? heatClass(rating) : "";
  return (
    <div className={["tile", heat, off ? "off" : ""].filter(Boolean).join(" ")} title={title}>
      <div className="label">{label}</div>
      <div className={["value", numeric ? "num" : "", tone ?? ""].filter(Boolean).join(" ")}>{value}</div>
      {sub && <div className="sub">{sub}</div>}
    </div>
  );
}

export function TileGrid({ columns, children }: { columns: number; children: ReactNode }) {
  return (
    <div className="tiles" style={{ gridTemplateColumns: `repeat(${columns}, minmax(0, 1fr))` }}>
      {children}
    </div>
  );
}

// Rating tiles sit in one row of at most five; a hitter's eight make two rows of four, so that each
// label and value reads in full in a side column.
function ratingTileColumns(count: number): number {
  return count <= 5 ? count : Math.ceil(count / 2);
}

// One tile per rating, coloured by its heat, with the long label as its tooltip; some may be
// marked off.
export function RatingTiles({ ratings, off = [] }: { ratings: { key: string; label: string; long?: string; value: number }[]; off?: string[] }) {
  return (
    <div className="tiles rating-tiles" style={{ gridTemplateColumns: `repeat(${ratingTileColumns(ratings.length)}, minmax(0, 1fr))` }}>
      {ratings.map((r) => (
        <StatTile key={r.key} label={r.label} title={r.long} value={Math.round(r.value)} numeric rating={r.value} off={off.includes(r.key)} />
      ))}
    </div>
  );
}

const clamp01 = (v: number) => Math.min(1, Math.max(0, v));

export function Meter({ label, value, max, ticks }: { label: string; value: number; max: number; ticks?: boolean }) {
  const over = value > max;
  return (
    <div className="meter">
      <div className="head">
        <span>{label}</span>
        <span className="num">
          {value}/{max}
        </span>
      </div>
      <div className={`bar${over ? " over" : ""}`}>
        <span style={{ width: `${clamp01(max > 0 ? value / max : 0) * 100}%` }} />
        {ticks && max <= 24 && Array.from({ length: max - 1 }, (_, i) => <i key={i} className="tick" style={{ left: `${((i + 1) / max) * 100}%` }} />)}
      </div>
    </div>
  );
}

export function LevelBar({ value, max = 100 }: { value: number; max?: number }) {
  return (
    <span className="level-bar">
      <span className="num">{value}</span>
      <span className="bar">
        <span style={{ width: `${clamp01(value / max) * 100}%` }} />
      </span>
    </span>
  );
}

export function Pips({ value, max = 5, next, label = "Level" }: { value: number; max?: number; next?: number; label?: string }) {
  const spoken = `${label} ${value} of ${max}${next !== undefined && next > value ? `, ${next} building` : ""}`;
  return (
    <span className="pips" role="img" aria-label={spoken}>
      {Array.from({ length: max }, (_, i) => (
        <i key={i} className={i < value ? "lit" : next !== undefined && i < next ? "building" : undefined} />
      ))}
    </span>
  );
}

export function Minibar({ percent, tone }: { percent: number; tone?: "good" | "bad" }) {
  return (
    <span className={`bar minibar${tone ? ` ${tone}` : ""}`}>
      <span style={{ width: `${Math.min(100, Math.max(0, percent))}%` }} />
    </span>
  );
}
