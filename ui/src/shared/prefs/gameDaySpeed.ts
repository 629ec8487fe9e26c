// How Game Day stages its plays.
import { readKey, writeKey } from "./storage";

export type GameDaySpeed = "normal" | "fast" | "instant";
export const GAME_DAY_SPEED_KEY = "gameday.speed";

export function readGameDaySpeed(): GameDaySpeed {
  const stored = readKey(GAME_DAY_SPEED_KEY);
  return stored === "fast" || stored === "instant" ? stored : "normal";
}

export function setGameDaySpeed(speed: GameDaySpeed): void {
  writeKey(GAME_DAY_SPEED_KEY, speed);
}
