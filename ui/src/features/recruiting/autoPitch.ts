// The Auto-pitch switch, kept in local storage ("1" on, "0" off).
import { useState } from "react";
import { readKey, writeKey } from "../../shared/prefs/storage";

export const AUTO_PITCH_KEY = "autoPitch";

export function useAutoPitch(): [boolean, (on: boolean) => void] {
  const [on, setOn] = useState(() => readKey(AUTO_PITCH_KEY) === "1");
  const set = (next: boolean) => {
    writeKey(AUTO_PITCH_KEY, next ? "1" : "0");
    setOn(next);
  };
  return [on, set];
}
