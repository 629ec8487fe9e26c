// When Game Day's auto-play stops for the manager.
import { readKey, writeKey } from "./storage";

export type GameDayStops = "advice" | "chances" | "late";
export const GAME_DAY_STOPS_KEY = "gameday.stops";

export function readGameDayStops(): GameDayStops {
  const stored = readKey(GAME_DAY_STOPS_KEY);
  return stored === "advice" || stored === "late" ? stored : "chances";
}

export function setGameDayStops(stops: GameDayStops): void {
  writeKey(GAME_DAY_STOPS_KEY, stops);
}
