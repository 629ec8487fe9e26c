// The board's filters, kept while the application runs (not stored): every Recruiting screen
// reads and sets the same filters until "Clear".
import { useSyncExternalStore } from "react";
import { NO_FILTERS, type BoardFilters } from "./board";

let filters: BoardFilters = NO_FILTERS;
const listeners = new Set<() => void>();

export function setFilters(next: BoardFilters): void {
  filters = next;
  for (const listener of listeners) listener();
}

function subscribe(listener: () => void): () => void {
  listeners.add(listener);
  return () => listeners.delete(listener);
}

export function useFilters(): BoardFilters {
  return useSyncExternalStore(
    subscribe,
    () => filters,
    () => filters,
  );
}
