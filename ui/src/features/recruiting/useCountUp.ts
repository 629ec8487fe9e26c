// A number that counts from where it was to its new value over the given time (at once with
// reduced motion).
import { useEffect, useRef, useState } from "react";
import { motionReduced } from "../../shared/prefs/motion";

export function useCountUp(target: number, ms: number, from?: number): number {
  const [shown, setShown] = useState(from ?? target);
  const start = useRef(from ?? target);
  useEffect(() => {
    const begin = start.current;
    if (motionReduced() || begin === target) {
      start.current = target;
      setShown(target);
      return;
    }
    let frame = 0;
    const t0 = performance.now();
    const step = (now: number) => {
      const t = Math.min(1, (now - t0) / ms);
      const value = Math.round(begin + (target - begin) * t);
      start.current = value;
      setShown(value);
      if (t < 1) frame = requestAnimationFrame(step);
    };
    frame = requestAnimationFrame(step);
    return () => cancelAnimationFrame(frame);
  }, [target, ms]);
  return shown;
}
