import { useEffect, useState } from "react";
import { navigationPosition, NAVIGATION_EVENT, NAVIGATION_KEY, rereadNavigationPosition } from "./navigation";

// The navigation position, re-read on its event and when another page changes or clears storage.
export function useNavigationPosition() {
  const [position, setPosition] = useState(navigationPosition);
  useEffect(() => {
    const onChange = () => setPosition(navigationPosition());
    const onStorage = (e: StorageEvent) => {
      if (e.key === null || e.key === NAVIGATION_KEY) {
        rereadNavigationPosition();
        onChange();
      }
    };
    window.addEventListener(NAVIGATION_EVENT, onChange);
    window.addEventListener("storage", onStorage);
    return () => {
      window.removeEventListener(NAVIGATION_EVENT, onChange);
      window.removeEventListener("storage", onStorage);
    };
  }, []);
  return position;
}
