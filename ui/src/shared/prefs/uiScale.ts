// The UI scale preference: four steps kept in local storage and applied as the page zoom.
import { readKey, writeKey } from "./storage";

export const UI_SCALE_STEPS = [0.9, 1, 1.15, 1.3] as const;
export const UI_SCALE_KEY = "brenlow.uiScale";
export const UI_SCALE_EVENT = "hallard-ui-scale";

export function readUiScale(): number {
  const stored = readKey(UI_SCALE_KEY);
  if (stored === null) return 1;
  const value = Number(stored);
  return (UI_SCALE_STEPS as readonly number[]).includes(value) ? value : 1;
}

// The page zoom. The desktop window's web view and a browser both honour the CSS zoom of the
// root element (the style sheet sets it from --ui-zoom), so one way serves both.
export function applyUiZoom(scale: number): void {
  try {
    document.documentElement.style.setProperty("--ui-zoom", String(scale));
  } catch {
    // a zoom that cannot be set is ignored
  }
}

export function setUiScale(scale: number): void {
  writeKey(UI_SCALE_KEY, String(scale));
  applyUiZoom(scale);
  window.dispatchEvent(new Event(UI_SCALE_EVENT));
}

export function stepUiScale(step: -1 | 0 | 1): void {
  if (step === 0) {
    setUiScale(1);
    return;
  }
  const steps = UI_SCALE_STEPS as readonly number[];
  const index = steps.indexOf(readUiScale());
  const next = Math.min(steps.length - 1, Math.max(0, index + step));
  setUiScale(steps[next]!);
}

export function percent(scale: number): number {
  return Math.round(scale * 100);
}

// Ctrl or Cmd (without Alt) with "=" or "+" steps up, "-" down, "0" resets.
export function zoomKeyStep(event: Pick<KeyboardEvent, "key" | "ctrlKey" | "metaKey" | "altKey">): -1 | 0 | 1 | null {
  if (!(event.ctrlKey || event.metaKey) || event.altKey) return null;
  switch (event.key) {
    case "=":
    case "+":
      return 1;
    case "-":
      return -1;
    case "0":
      return 0;
    default:
      return null;
  }
}

let zoomKeysInstalled = false;

// Installed once by the interface's root: applies the stored scale, then handles the zoom keys.
export function installZoomKeyHandler(): void {
  if (zoomKeysInstalled) return;
  zoomKeysInstalled = true;
  applyUiZoom(readUiScale());
  window.addEventListener("keydown", (event) => {
    const step = zoomKeyStep(event);
    if (step === null) return;
    event.preventDefault();
    stepUiScale(step);
  });
}
