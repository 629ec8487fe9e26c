// Reduced motion: the root's data-motion attribute, or the system's preference.

export function setMotionAttribute(reduce: boolean): void {
  if (reduce) document.documentElement.setAttribute("data-motion", "reduce");
  else document.documentElement.removeAttribute("data-motion");
}

export function motionReduced(): boolean {
  if (document.documentElement.getAttribute("data-motion") === "reduce") return true;
  try {
    return window.matchMedia?.("(prefers-reduced-motion: reduce)").matches ?? false;
  } catch {
    return false;
  }
}
