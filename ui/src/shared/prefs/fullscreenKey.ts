// F11 inverts the stored fullscreen flag; the backend applies it to the window.
import type { CommandClient } from "../api/client";
import { setMotionAttribute } from "./motion";

let installed = false;

export async function toggleFullscreen(client: CommandClient): Promise<void> {
  const settings = await client.getSettings();
  await client.setSettings({ settings: { ...settings, fullscreen: !settings.fullscreen } });
}

// Installed once by the interface's root: reads the settings to set the motion attribute, then
// handles F11. Failures are ignored.
export function installFullscreenKeyHandler(client: CommandClient): void {
  if (installed) return;
  installed = true;
  client.getSettings().then(
    (s) => setMotionAttribute(s.reduce_motion),
    () => {},
  );
  window.addEventListener("keydown", (event) => {
    if (event.key !== "F11") return;
    event.preventDefault();
    toggleFullscreen(client).catch(() => {});
  });
}
