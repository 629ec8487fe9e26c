import type { ReactNode } from "react";
import { Select } from "./Select";

export function Field({ label, children }: { label: string; children: ReactNode }) {
  return (
    <label className="field">
      <span>{label}</span>
      {children}
    </label>
  );
}

export function SearchInput({ value, onChange, placeholder }: { value: string; onChange: (value: string) => void; placeholder: string }) {
  return (
    <span className="search">
      <input className="input" value={value} placeholder={placeholder} aria-label={placeholder} onChange={(e) => onChange(e.target.value)} />
      {value && (
        <button type="button" className="clear" aria-label="Clear" title="Clear" onClick={() => onChange("")}>
          ×
        </button>
      )}
    </span>
  );
}

export interface SliderProps {
  label: string;
  value: number;
  min: number;
  max: number;
  step?: number;
  format?: (value: number) => string;
  marks?: { value: number; label: string }[];
  sub?: string;
  saved?: number;
  disabled?: boolean;
  onChange: (value: number) => void;
}

export function Slider({ label, value, min, max, step = 1, format = String, marks, sub, saved, disabled, onChange }: SliderProps) {
  const at = (v: number) => `${((v - min) / (max - min || 1)) * 100}%`;
  return (
    <div className="slider">
      <div className="head">
        <span className="label">{label}</span>
        <span className="num">{format(value)}</span>
      </div>
      {sub && <span className="faint">{sub}</span>}
      <div className="rail">
        <input
          type="range"
          aria-label={label}
          min={min}
          max={max}
          step={step}
          value={value}
          disabled={disabled}
          onChange={(e) => onChange(Number(e.target.value))}
        />
        {saved !== undefined && saved !== value && <span className="saved" style={{ left: at(saved) }} title={`Now ${format(saved)}`} />}
      </div>
      {marks && (
        <div className="marks">
          {marks.map((m) => (
            <span key={m.value} style={{ left: at(m.value) }}>
              {m.label}
            </span>
          ))}
        </div>
      )}
    </div>
  );
}

// Previous and next around a compact select of every item, listed from last to first.
export function Stepper<T>({
  label,
  items,
  value,
  onChange,
}: {
  label: string;
  items: readonly { value: T; label: string }[];
  value: T;
  onChange: (value: T) => void;
}) {
  const index = items.findIndex((i) => Object.is(i.value, value));
  return (
    <span className="stepper">
      <button
        type="button"
        className="btn small"
        aria-label={`Previous ${label}`}
        title={`Previous ${label}`}
        disabled={index <= 0}
        onClick={() => index > 0 && onChange(items[index - 1]!.value)}
      >
        ‹
      </button>
      <Select compact label={label} value={value} options={[...items].reverse()} onChange={onChange} />
      <button
        type="button"
        className="btn small"
        aria-label={`Next ${label}`}
        title={`Next ${label}`}
        disabled={index < 0 || index >= items.length - 1}
        onClick={() => index < items.length - 1 && onChange(items[index + 1]!.value)}
      >
        ›
      </button>
    </span>
  );
}
