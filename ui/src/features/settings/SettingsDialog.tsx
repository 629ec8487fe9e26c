import { useEffect, useState, type ReactNode } from "react";
import { api } from "../../shared/api/client";
import type { Settings } from "../../shared/api/saveAnswers";
import { Button } from "../../shared/widgets/Button";
import { Modal } from "../../shared/widgets/Modal";
import { Segmented } from "../../shared/widgets/Segmented";
import { ErrorText } from "../../shared/widgets/States";
import { Switch } from "../../shared/widgets/Switch";
import { UiScaleControl } from "../../shared/widgets/UiScaleControl";
import { readGameDaySpeed, setGameDaySpeed, type GameDaySpeed } from "../../shared/prefs/gameDaySpeed";
import { hintsEnabled, setHintsEnabled } from "../../shared/prefs/hints";
import { setMotionAttribute } from "../../shared/prefs/motion";
import { navigationPosition, NAVIGATION_EVENT, setNavigationPosition, type NavigationPosition } from "../../shared/prefs/navigation";

function Row({ label, second, children }: { label: string; second?: string; children: ReactNode }) {
  return (
    <div className="settings-row">
      <div>
        <div className="label">{label}</div>
        {second && <div className="second">{second}</div>}
      </div>
      {children}
    </div>
  );
}

function Group({ name, children }: { name: string; children: ReactNode }) {
  return (
    <section className="settings-group">
      <h3 className="eyebrow">{name}</h3>
      {children}
    </section>
  );
}

const FolderIcon = () => (
  <svg width="14" height="14" viewBox="0 0 16 16" aria-hidden="true">
    <path d="M1.5 3.5h4l1.5 1.5h7.5v8h-13z" fill="none" stroke="currentColor" strokeWidth="1.4" />
  </svg>
);

// The settings the program keeps (fullscreen, reduced motion) and its version, read when the
// dialog opens; a change is stored at once, and a refusal shows under the dialog.
function useProgramSettings() {
  const [settings, setSettings] = useState<Settings | null>(null);
  const [version, setVersion] = useState<string | null>(null);
  const [error, setError] = useState<unknown>(null);

  useEffect(() => {
    api().getSettings().then(setSettings, setError);
    api()
      .appInfo()
      .then(
        (info) => setVersion(info.version),
        () => {},
      );
  }, []);

  const save = (change: Partial<Settings>) => {
    if (!settings) return;
    const next = { ...settings, ...change };
    setSettings(next);
    setError(null);
    api()
      .setSettings({ settings: next })
      .then(
        () => setMotionAttribute(next.reduce_motion),
        (e: unknown) => setError(e),
      );
  };

  const openFolder = (kind: "saves" | "logs") =>
    api()
      .openFolder({ kind })
      .catch((e: unknown) => setError(e));
  return { settings, version, error, save, openFolder };
}

export function SettingsDialog({ onClose }: { onClose: () => void }) {
  const { settings, version, error, save, openFolder } = useProgramSettings();
  const [nav, setNav] = useState<NavigationPosition>(navigationPosition);
  const [speed, setSpeed] = useState<GameDaySpeed>(readGameDaySpeed);
  const [hints, setHints] = useState(hintsEnabled);

  useEffect(() => {
    const onNav = () => setNav(navigationPosition());
    window.addEventListener(NAVIGATION_EVENT, onNav);
    return () => window.removeEventListener(NAVIGATION_EVENT, onNav);
  }, []);

  return (
    <Modal label="Settings" onClose={onClose} className="settings-dialog">
      <h2 className="title">Settings</h2>
      <Group name="Display">
        <Row label="Navigation position" second="Where the main navigation sits">
          <Segmented
            label="Navigation position"
            value={nav}
            options={[
              { value: "left", label: "Left" },
              { value: "top", label: "Top" },
            ]}
            onChange={(p) => {
              setNavigationPosition(p);
              setNav(p);
            }}
          />
        </Row>
        <Row label="Fullscreen" second="F11">
          <Switch label="Fullscreen" checked={settings?.fullscreen ?? false} onChange={(on) => save({ fullscreen: on })} />
        </Row>
        <Row label="UI scale" second="Ctrl + = / − / 0">
          <UiScaleControl />
        </Row>
        <Row label="Reduce motion" second={settings?.reduce_motion ? "Animations skip to the end" : "Follows your system"}>
          <Switch label="Reduce motion" checked={settings?.reduce_motion ?? false} onChange={(on) => save({ reduce_motion: on })} />
        </Row>
      </Group>
      <Group name="Play">
        <Row label="Game Day speed" second="How plays are staged">
          <Segmented
            label="Game Day speed"
            value={speed}
            options={[
              { value: "normal", label: "Normal" },
              { value: "fast", label: "Fast" },
              { value: "instant", label: "Instant" },
            ]}
            onChange={(s) => {
              setGameDaySpeed(s);
              setSpeed(s);
            }}
          />
        </Row>
        <Row label="Hints" second="A note the first time a phase opens">
          <Switch
            label="Hints"
            checked={hints}
            onChange={(on) => {
              setHintsEnabled(on);
              setHints(on);
            }}
          />
        </Row>
      </Group>
      <Group name="Files">
        <div className="row">
          <Button icon={<FolderIcon />} onClick={() => openFolder("saves")}>
            Open Saves Folder
          </Button>
          <Button icon={<FolderIcon />} onClick={() => openFolder("logs")}>
            Open Logs Folder
          </Button>
        </div>
      </Group>
      <ErrorText error={error} />
      <p className="settings-foot">Brenlow Tambrel {version ?? ""}</p>
    </Modal>
  );
}
