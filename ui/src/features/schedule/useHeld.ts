import { useState } from "react";

// The last answer of a load, kept on screen while the next load runs, and replaceable by the
// answer of a change until the next load arrives.
export function useHeld<T>(loaded: T | undefined): [T | undefined, (update: (held: T) => T) => void, (value: T) => void] {
  const [held, setHeld] = useState<T | undefined>(loaded);
  const [seen, setSeen] = useState<T | undefined>(loaded);
  let shown = held;
  if (loaded !== undefined && loaded !== seen) {
    setSeen(loaded);
    setHeld(loaded);
    shown = loaded;
  }
  const update = (change: (value: T) => T) => setHeld((h) => (h === undefined ? h : change(h)));
  return [shown, update, setHeld];
}
