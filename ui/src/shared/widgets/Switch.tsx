export interface SwitchProps {
  checked: boolean;
  onChange: (on: boolean) => void;
  label: string;
  disabled?: boolean;
}

// A toggle switch reading "On" or "Off".
export function Switch({ checked, onChange, label, disabled }: SwitchProps) {
  return (
    <button type="button" role="switch" className="switch" aria-checked={checked} aria-label={label} disabled={disabled} onClick={() => onChange(!checked)}>
      <span className="track">
        <span className="thumb" />
      </span>
      <span>{checked ? "On" : "Off"}</span>
    </button>
  );
}
