// Pop-ups are placed with fixed positions inside the zoomed page, while element boxes and the
// window's size are measured in screen pixels. A probe measures how one CSS pixel of a fixed
// position shows on screen, so the conversion holds whatever the engine does with the zoom.

function screenPerCss(): number {
  const probe = document.createElement("div");
  probe.style.cssText = "position:fixed;left:100px;top:0;width:0;height:0;visibility:hidden";
  document.body.appendChild(probe);
  const left = probe.getBoundingClientRect().left;
  probe.remove();
  return left > 0 ? left / 100 : 1;
}

export interface Box {
  left: number;
  top: number;
  right: number;
  bottom: number;
  width: number;
  height: number;
}

// The element's box and the window's size, both in the CSS pixels of fixed positions.
export function measure(element: Element): { box: Box; viewWidth: number; viewHeight: number } {
  const z = screenPerCss();
  const r = element.getBoundingClientRect();
  return {
    box: { left: r.left / z, top: r.top / z, right: r.right / z, bottom: r.bottom / z, width: r.width / z, height: r.height / z },
    viewWidth: window.innerWidth / z,
    viewHeight: window.innerHeight / z,
  };
}
