import { useEffect, useRef, useState, type ButtonHTMLAttributes, type ReactNode, type Ref } from "react";

export type ButtonVariant = "default" | "primary" | "team" | "quiet" | "danger";

export interface ButtonProps extends ButtonHTMLAttributes<HTMLButtonElement> {
  variant?: ButtonVariant;
  size?: "small" | "large";
  busy?: boolean;
  icon?: ReactNode;
  ref?: Ref<HTMLButtonElement>;
}

export function buttonClass(variant: ButtonVariant = "default", size?: "small" | "large", extra?: string): string {
  return ["btn", variant === "default" ? "" : variant, size ?? "", extra ?? ""].filter(Boolean).join(" ");
}

// A busy button shows a spinner and is disabled.
export function Button({ variant, size, busy, icon, className, disabled, children, type, ...rest }: ButtonProps) {
  return (
    <button type={type ?? "button"} className={buttonClass(variant, size, className)} disabled={disabled || busy} aria-busy={busy || undefined} {...rest}>
      {busy ? <span className="spinner" aria-hidden="true" /> : icon ? <span className="icon">{icon}</span> : null}
      {children}
    </button>
  );
}

export const CONFIRM_TIMEOUT_MS = 6000;

export interface ConfirmButtonProps extends Omit<ButtonProps, "onClick"> {
  confirm: string;
  confirmVariant?: ButtonVariant;
  onConfirm: () => void;
}

// A first click arms it; armed, it shows the confirming button and "Cancel". It disarms after six
// seconds, on Escape, on a press outside it and when it becomes disabled.
export function ConfirmButton({ confirm, confirmVariant, onConfirm, disabled, busy, ...rest }: ConfirmButtonProps) {
  const [armed, setArmed] = useState(false);
  const group = useRef<HTMLSpanElement>(null);
  const confirmRef = useRef<HTMLButtonElement>(null);

  useEffect(() => {
    if (disabled || busy) setArmed(false);
  }, [disabled, busy]);

  useEffect(() => {
    if (!armed) return;
    confirmRef.current?.focus();
    const timer = window.setTimeout(() => setArmed(false), CONFIRM_TIMEOUT_MS);
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Escape") setArmed(false);
    };
    const onPress = (e: MouseEvent) => {
      if (group.current && !group.current.contains(e.target as Node)) setArmed(false);
    };
    window.addEventListener("keydown", onKey);
    window.addEventListener("mousedown", onPress);
    return () => {
      window.clearTimeout(timer);
      window.removeEventListener("keydown", onKey);
      window.removeEventListener("mousedown", onPress);
    };
  }, [armed]);

  if (!armed) return <Button {...rest} disabled={disabled} busy={busy} onClick={() => setArmed(true)} />;
  return (
    <span className="confirm-group" ref={group}>
      <Button
        ref={confirmRef}
        variant={confirmVariant ?? "primary"}
        size={rest.size}
        onClick={() => {
          setArmed(false);
          onConfirm();
        }}
      >
        {confirm}
      </Button>
      <Button variant="quiet" size={rest.size} aria-label="Cancel" title="Cancel" onClick={() => setArmed(false)}>
        ×
      </Button>
    </span>
  );
}
