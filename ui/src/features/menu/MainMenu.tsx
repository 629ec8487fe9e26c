// The first screen while no save is open: continue the newest save, start a new game in League
// Setup, load or delete a save, the achievements, the crash notice, settings and quit.
import "./menu.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { Pennant } from "../../shared/api/careerAnswers";
import type { GameState, SaveListEntry, SaveSummary, UnreadableSave } from "../../shared/api/saveAnswers";
import { Button } from "../../shared/widgets/Button";
import { ErrorText, Skeleton } from "../../shared/widgets/States";
import { ToastArea } from "../../shared/widgets/Toasts";
import { UiScaleControl } from "../../shared/widgets/UiScaleControl";
import { useLoad } from "../../shared/api/useLoad";
import { longDateTime } from "../../shared/format/format";
import { isUnreadable, newestFirst, saveLine } from "./saves";
import { phaseLabel } from "../../shared/season/phases";
import { AchievementsDialog } from "./AchievementsDialog";
import { CrashNotice } from "./CrashNotice";
import { DeleteSaveDialog } from "./DeleteSaveDialog";
import { Ballpark, PennantWall } from "./PennantWall";
import { SettingsDialog } from "../settings/SettingsDialog";
import { LeagueSetup } from "../setup/LeagueSetup";

function SavePreview({ save }: { save: SaveSummary }) {
  const rows: [string, string][] = [
    ["School", save.school ? `${save.school} ${save.nickname ?? ""}`.trim() : "Not chosen yet"],
    ...(save.conference ? [["Conference", save.conference] as [string, string]] : []),
    ...(save.universe ? [["Universe", save.universe] as [string, string]] : []),
    ["Season", String(save.year)],
    ["Current phase", phaseLabel(save.phase)],
    ["Last played", longDateTime(save.last_played)],
  ];
  return (
    <dl className="facts">
      {rows.map(([label, value]) => (
        <div key={label}>
          <dt>{label}</dt>
          <dd>{value}</dd>
        </div>
      ))}
    </dl>
  );
}

// A save file that could not be read shows by its file name and the reason, and cannot be played.
function UnreadableSaves({ files }: { files: readonly UnreadableSave[] }) {
  return (
    <section className="menu-section">
      <h2 className="eyebrow">Could not be read</h2>
      <ul className="save-list" aria-label="Unreadable saves">
        {files.map((f) => (
          <li key={f.id} className="save-row">
            <strong>{f.file}</strong>
            <span className="muted">{f.error}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}

// The saves listed (newest first, less those deleted here), the one selected, the files that could not
// be read, and the pennants of every save, read again after a delete.
function useSaves() {
  const saves = useLoad<SaveListEntry[]>(() => api().listSaves(), []);
  const [pennantVersion, setPennantVersion] = useState(0);
  const pennants = useLoad<Pennant[]>(() => api().careerPennants(), [pennantVersion]);
  const [removed, setRemoved] = useState<ReadonlySet<string>>(new Set());
  const [selected, setSelected] = useState<string | null>(null);
  const entries = saves.data ?? [];
  const readable = entries.filter((s): s is SaveSummary => !isUnreadable(s));
  const list = newestFirst(readable.filter((s) => !removed.has(s.id)));
  return {
    saves,
    unreadable: entries.filter(isUnreadable),
    pennants,
    list,
    selected,
    select: setSelected,
    chosen: list.find((s) => s.id === selected),
    deleted: (id: string) => {
      setRemoved((r) => new Set(r).add(id));
      if (selected === id) setSelected(null);
      setPennantVersion((v) => v + 1);
    },
  };
}

// Opening a save: the one being opened, and the refusal of the last try.
function useOpening(onState: (state: GameState) => void) {
  const [opening, setOpening] = useState<string | null>(null);
  const [error, setError] = useState<unknown>(null);
  const open = (id: string) => {
    setOpening(id);
    setError(null);
    api()
      .openSave({ id })
      .then(onState, (e: unknown) => {
        setError(e);
        setOpening(null);
      });
  };
  return { opening, error, setError, open };
}

export function MainMenu({ onState }: { onState: (state: GameState) => void }) {
  const { saves, unreadable, pennants, list, selected, select, chosen, deleted } = useSaves();
  const { opening, error, setError, open } = useOpening(onState);
  const [deleting, setDeleting] = useState<SaveSummary | null>(null);
  const [deleteBusy, setDeleteBusy] = useState(false);
  const [dialog, setDialog] = useState<"settings" | "achievements" | null>(null);
  const [setup, setSetup] = useState(false);

  if (setup) {
    return (
      <ToastArea>
        <LeagueSetup onState={onState} onMainMenu={() => setSetup(false)} />
      </ToastArea>
    );
  }

  const newest = list[0];
  const busy = opening !== null || deleteBusy;
  const now = new Date();

  return (
    <div className="frame bare main-menu">
      <Ballpark />
      <PennantWall pennants={pennants.error !== undefined ? [] : pennants.data} />
      <main className="menu-panel">
        <header>
          <p className="eyebrow">College Baseball</p>
          <h1 className="display">
            Brenlow <em>Tambrel</em>
          </h1>
        </header>
        <CrashNotice />
        {saves.data === undefined && saves.error === undefined && <Skeleton rows={3} />}
        {newest && (
          <section className="menu-section">
            <h2 className="eyebrow">Continue</h2>
            <p>
              <strong>{newest.name}</strong>
            </p>
            <p className="muted">{saveLine(newest, now)}</p>
            <Button variant="primary" size="large" busy={opening === newest.id} disabled={busy} onClick={() => open(newest.id)}>
              Continue
            </Button>
          </section>
        )}
        <section className="menu-section">
          <h2 className="eyebrow">New game</h2>
          <Button variant={newest ? "default" : "primary"} disabled={busy} onClick={() => setSetup(true)}>
            New Game
          </Button>
        </section>
        {list.length > 0 && (
          <section className="menu-section">
            <h2 className="eyebrow">
              Load <span className="count">{list.length}</span>
            </h2>
            <ul className="save-list" aria-label="Saves">
              {list.map((s) => (
                <li key={s.id}>
                  <button
                    type="button"
                    className="save-row"
                    aria-pressed={s.id === selected}
                    disabled={busy}
                    onClick={() => {
                      select(s.id);
                      setError(null);
                    }}
                  >
                    <strong>{s.name}</strong>
                    <span className="muted">{saveLine(s, now)}</span>
                  </button>
                </li>
              ))}
            </ul>
            {chosen && (
              <section className="save-preview" aria-label="Save preview">
                <p className="eyebrow">Save preview</p>
                <h3>{chosen.name}</h3>
                <SavePreview save={chosen} />
                <div className="row">
                  <Button variant="primary" busy={opening === chosen.id} disabled={busy} onClick={() => open(chosen.id)}>
                    Load game
                  </Button>
                  <Button disabled={busy} onClick={() => setDeleting(chosen)}>
                    Delete save
                  </Button>
                </div>
              </section>
            )}
          </section>
        )}
        {unreadable.length > 0 && <UnreadableSaves files={unreadable} />}
        <ErrorText error={saves.error} />
        <ErrorText error={error} />
        <footer className="menu-foot row">
          <span className="faint">UI scale</span>
          <UiScaleControl />
          <Button disabled={busy} onClick={() => setDialog("achievements")}>
            Achievements
          </Button>
          <Button disabled={busy} onClick={() => setDialog("settings")}>
            Settings
          </Button>
          <Button
            disabled={busy}
            onClick={() =>
              api()
                .quitApp()
                .catch((e: unknown) => setError(e))
            }
          >
            Quit
          </Button>
        </footer>
      </main>
      {dialog === "settings" && <SettingsDialog onClose={() => setDialog(null)} />}
      {dialog === "achievements" && <AchievementsDialog onClose={() => setDialog(null)} />}
      {deleting && (
        <DeleteSaveDialog
          save={deleting}
          onBusy={setDeleteBusy}
          onClose={() => setDeleting(null)}
          onDeleted={() => {
            deleted(deleting.id);
            setDeleting(null);
          }}
        />
      )}
    </div>
  );
}
