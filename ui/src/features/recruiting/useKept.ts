// The last answer of a load kept on screen while the next one is asked (after each change the
// board reloads; the table, its scroll and the panel stay in place meanwhile). An answer is kept
// only for its own stage, named by `stage`: when the stage moves on (a new recruiting week, a
// signing wave) the old answer no longer describes the board and nothing is kept.
import { useRef } from "react";

export function useKept<T>(data: T | undefined, stage: string | number = ""): T | undefined {
  const kept = useRef<{ stage: string | number; data: T | undefined }>({ stage, data });
  if (kept.current.stage !== stage) kept.current = { stage, data: undefined };
  if (data !== undefined) kept.current.data = data;
  return data ?? kept.current.data;
}
