// Where the main navigation sits: "top", or "left" for anything else.
import { readKey, writeKey } from "./storage";

export type NavigationPosition = "left" | "top";
export const NAVIGATION_KEY = "brenlow.navigationPosition";
export const NAVIGATION_EVENT = "brenlow-navigation-position";

export function readNavigationPosition(): NavigationPosition {
  return readKey(NAVIGATION_KEY) === "top" ? "top" : "left";
}

let current: NavigationPosition | null = null;

// Read once when the script starts and kept in memory.
export function navigationPosition(): NavigationPosition {
  if (current === null) current = readNavigationPosition();
  return current;
}

export function setNavigationPosition(position: NavigationPosition): void {
  current = position;
  writeKey(NAVIGATION_KEY, position);
  window.dispatchEvent(new Event(NAVIGATION_EVENT));
}

// The storage event of another page reports a change of this key or a cleared storage.
export function rereadNavigationPosition(): void {
  current = readNavigationPosition();
}
