// The first screen while no save is open: continue the newest save, start a new one, settings.
// A fuller menu (loading and deleting saves, achievements, the crash notice) builds on this one.
import { useState } from "react";
import { api } from "../api/client";
import type { GameState, SaveSummary } from "../api/types";
import { Button } from "../components/Button";
import { Field } from "../components/Inputs";
import { ErrorText, Skeleton } from "../components/States";
import { UiScaleControl } from "../components/UiScaleControl";
import { useLoad } from "../components/useLoad";
import { phaseLabel } from "../shell/phases";
import { SettingsDialog } from "./SettingsDialog";

export function MainMenu({ onState }: { onState: (state: GameState) => void }) {
  const saves = useLoad<SaveSummary[]>(() => api().listSaves(), []);
  const [busy, setBusy] = useState<string | null>(null);
  const [error, setError] = useState<unknown>(null);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [newName, setNewName] = useState("");

  const run = (key: string, work: () => Promise<GameState>) => {
    setBusy(key);
    setError(null);
    work().then(onState, (e: unknown) => {
      setError(e);
      setBusy(null);
    });
  };
  const newest = [...(saves.data ?? [])].sort((a, b) => b.last_played - a.last_played)[0];

  return (
    <div className="frame bare">
      <main className="screen" style={{ maxWidth: 560, margin: "0 auto", width: "100%" }}>
        <p className="eyebrow">College Baseball</p>
        <h1 className="display">
          Brenlow <em>Tambrel</em>
        </h1>
        <div style={{ display: "flex", flexDirection: "column", gap: 16, marginTop: 24 }}>
          {saves.data === undefined && !saves.error && <Skeleton rows={3} />}
          {saves.error !== undefined && <ErrorText error={saves.error} />}
          {newest && (
            <section>
              <h2 className="eyebrow">Continue</h2>
              <p>
                <strong>{newest.name}</strong>
              </p>
              <p className="muted">
                {newest.year} · {phaseLabel(newest.phase)}
              </p>
              <Button variant="primary" size="large" busy={busy === newest.id} disabled={busy !== null} onClick={() => run(newest.id, () => api().openSave({ id: newest.id }))}>
                Continue
              </Button>
            </section>
          )}
          <section>
            <h2 className="eyebrow">New game</h2>
            <form
              className="row"
              onSubmit={(e) => {
                e.preventDefault();
                run("new", () => api().createSave({ name: newName, universe: null, rules: null }));
              }}
            >
              <Field label="Save name">
                <input className="input" value={newName} onChange={(e) => setNewName(e.target.value)} />
              </Field>
              <Button type="submit" variant={newest ? "default" : "primary"} busy={busy === "new"} disabled={busy !== null || newName.trim() === ""}>
                New Game
              </Button>
            </form>
          </section>
          <ErrorText error={error} />
          <footer className="row" style={{ marginTop: 16 }}>
            <span className="faint">UI scale</span>
            <UiScaleControl />
            <Button onClick={() => setSettingsOpen(true)}>Settings</Button>
            <Button onClick={() => api().quitApp().catch((e: unknown) => setError(e))}>Quit</Button>
          </footer>
        </div>
      </main>
      {settingsOpen && <SettingsDialog onClose={() => setSettingsOpen(false)} />}
    </div>
  );
}
