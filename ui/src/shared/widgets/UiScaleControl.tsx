import { useEffect, useState } from "react";
import { percent, readUiScale, stepUiScale, UI_SCALE_EVENT, UI_SCALE_STEPS } from "../prefs/uiScale";

// A− / 100% / A+; the compact form leaves out the percentage.
export function UiScaleControl({ compact }: { compact?: boolean }) {
  const [scale, setScale] = useState(readUiScale);
  useEffect(() => {
    const onChange = () => setScale(readUiScale());
    window.addEventListener(UI_SCALE_EVENT, onChange);
    return () => window.removeEventListener(UI_SCALE_EVENT, onChange);
  }, []);
  const pct = percent(scale);
  return (
    <div className="ui-scale" role="group" aria-label="UI scale" title={`UI scale ${pct}% · Ctrl+0 resets`}>
      <button type="button" className="btn small" aria-label="Smaller" disabled={scale <= UI_SCALE_STEPS[0]} onClick={() => stepUiScale(-1)}>
        A−
      </button>
      {!compact && (
        <button type="button" className="btn small" title="Reset (Ctrl+0)" onClick={() => stepUiScale(0)}>
          {pct}%
        </button>
      )}
      <button type="button" className="btn small" aria-label="Larger" disabled={scale >= UI_SCALE_STEPS[3]} onClick={() => stepUiScale(1)}>
        A+
      </button>
    </div>
  );
}
