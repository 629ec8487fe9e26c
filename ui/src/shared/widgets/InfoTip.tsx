import { useEffect, useLayoutEffect, useRef, useState, type ReactNode } from "react";
import { createPortal } from "react-dom";
import { UI_SCALE_EVENT } from "../prefs/uiScale";
import { measure } from "./popupPosition";

// An info button opening a small panel with a title and a body.
export function InfoTip({ title, children }: { title: string; children: ReactNode }) {
  const [open, setOpen] = useState(false);
  const [pos, setPos] = useState<{ left: number; top: number } | null>(null);
  const button = useRef<HTMLButtonElement>(null);
  const panel = useRef<HTMLDivElement>(null);

  const reposition = () => {
    if (!button.current || !panel.current) return;
    const { box: b, viewWidth, viewHeight } = measure(button.current);
    const { box: p } = measure(panel.current);
    const margin = 12;
    let top = b.bottom + 8;
    if (top + p.height > viewHeight - margin) top = b.top - 8 - p.height;
    const left = Math.min(Math.max(margin, b.left), viewWidth - p.width - margin);
    setPos({ left, top: Math.max(margin, top) });
  };

  useLayoutEffect(() => {
    if (open) reposition();
  }, [open]);

  useEffect(() => {
    if (!open) return;
    const onPress = (e: MouseEvent) => {
      const t = e.target as Node;
      if (!panel.current?.contains(t) && !button.current?.contains(t)) setOpen(false);
    };
    const onKey = (e: KeyboardEvent) => e.key === "Escape" && setOpen(false);
    window.addEventListener("resize", reposition);
    window.addEventListener("scroll", reposition, true);
    window.addEventListener(UI_SCALE_EVENT, reposition);
    window.addEventListener("mousedown", onPress);
    window.addEventListener("keydown", onKey);
    return () => {
      window.removeEventListener("resize", reposition);
      window.removeEventListener("scroll", reposition, true);
      window.removeEventListener(UI_SCALE_EVENT, reposition);
      window.removeEventListener("mousedown", onPress);
      window.removeEventListener("keydown", onKey);
    };
  }, [open]);

  return (
    <>
      <button ref={button} type="button" className="info-button" aria-label={title} aria-expanded={open} onClick={() => setOpen(!open)}>
        i
      </button>
      {open &&
        createPortal(
          <div ref={panel} className="info-tip-panel" role="dialog" aria-label={title} style={pos ?? { visibility: "hidden" }}>
            <div className="row" style={{ justifyContent: "space-between" }}>
              <strong>{title}</strong>
              <button type="button" className="btn quiet small" aria-label="Close rules" title="Close rules" onClick={() => setOpen(false)}>
                ×
              </button>
            </div>
            <div className="muted">{children}</div>
          </div>,
          document.body,
        )}
    </>
  );
}
