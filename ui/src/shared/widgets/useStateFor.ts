import { useCallback, useState } from "react";

// State that starts again from `initial()` whenever `key` changes, in the render that sees the new
// key (so the old value is never shown with it). The setter keeps its identity.
export function useStateFor<T>(key: string | number | null, initial: () => T): [T, (value: T) => void] {
  const [held, setHeld] = useState(() => ({ key, value: initial() }));
  const set = useCallback((value: T) => setHeld((h) => ({ key: h.key, value })), []);
  if (held.key !== key) {
    const next = { key, value: initial() };
    setHeld(next);
    return [next.value, set];
  }
  return [held.value, set];
}
