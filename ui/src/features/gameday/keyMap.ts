// The keys of the live game: P plays on or pauses, D takes the staff's advice, Enter or Space
// pauses auto-play, skips the animation or sends the next batter, and Enter closes a finished game.
// Keys with Ctrl, Alt or Meta, and keys typed into a control, are the page's own.

export type LiveCommand = "done" | "pause" | "play" | "advice" | "skip" | "next";

export interface KeyPress {
  key: string;
  modified: boolean; // Ctrl, Alt or Meta held
  typing: boolean; // the key went to a button, a field, a list or a dialog
}

export interface KeySituation {
  over: boolean;
  playing: boolean; // auto-play runs
  animating: boolean;
  busy: boolean; // a step, the animation or auto-play runs
}

export interface KeyAnswer {
  command: LiveCommand | null;
  // The key's own effect (scrolling, clicking the focused button) is stopped.
  preventDefault: boolean;
}

const NOTHING: KeyAnswer = { command: null, preventDefault: false };

export function liveKey(press: KeyPress, s: KeySituation): KeyAnswer {
  if (press.modified || press.typing) return NOTHING;
  const key = press.key.length === 1 ? press.key.toLowerCase() : press.key;
  const enter = key === "Enter" || key === " ";
  if (s.over) return key === "Enter" ? { command: "done", preventDefault: true } : NOTHING;
  if (key === "p") return { command: s.playing ? "pause" : s.busy ? null : "play", preventDefault: false };
  if (key === "d") return { command: s.busy ? null : "advice", preventDefault: false };
  if (enter) return { command: s.playing ? "pause" : s.animating ? "skip" : s.busy ? null : "next", preventDefault: true };
  return NOTHING;
}

// Whether a key went to a control of the page rather than to the game.
export function typingTarget(target: EventTarget | null): boolean {
  if (!(target instanceof Element)) return false;
  return target.closest("button, input, select, textarea, [role=listbox], [role=dialog], dialog") !== null;
}
