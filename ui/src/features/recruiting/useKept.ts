// The last answer of a load kept on screen while the next one is asked (after each change the
// board reloads; the table, its scroll and the panel stay in place meanwhile).
import { useRef } from "react";

export function useKept<T>(data: T | undefined): T | undefined {
  const kept = useRef<T | undefined>(data);
  if (data !== undefined) kept.current = data;
  return data ?? kept.current;
}
