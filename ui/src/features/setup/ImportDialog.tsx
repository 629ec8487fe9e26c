// Importing a universe from files: a name and the chosen CSV and JSON files, read as text.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { ImportFile, UniverseRow } from "../../shared/api/leagueAnswers";
import { Button } from "../../shared/widgets/Button";
import { Field } from "../../shared/widgets/Inputs";
import { Modal } from "../../shared/widgets/Modal";
import { ErrorText } from "../../shared/widgets/States";

export function ImportDialog({ onImported, onClose }: { onImported: (row: UniverseRow) => void; onClose: () => void }) {
  const [name, setName] = useState("");
  const [files, setFiles] = useState<ImportFile[]>([]);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<unknown>(null);

  const choose = (list: FileList | null) => {
    const chosen = Array.from(list ?? []);
    Promise.all(chosen.map(async (f) => ({ name: f.name, text: await f.text() }))).then(setFiles, (e: unknown) => setError(e));
  };
  const submit = () => {
    setBusy(true);
    setError(null);
    api()
      .importUniverse({ name: name.trim(), files })
      .then(onImported, (e: unknown) => {
        setError(e);
        setBusy(false);
      });
  };

  return (
    <Modal label="Import Universe" onClose={onClose} className="narrow-dialog">
      <h2 className="title">Import Universe</h2>
      <form
        className="import-form"
        onSubmit={(e) => {
          e.preventDefault();
          if (name.trim() !== "" && files.length > 0) submit();
        }}
      >
        <Field label="Name">
          <input className="input" autoFocus value={name} onChange={(e) => setName(e.target.value)} />
        </Field>
        <div className="field">
          <span>Files</span>
          <label className="btn file-button">
            Choose Universe Files
            <input type="file" multiple accept=".csv,.json,text/csv,application/json" className="visually-hidden" onChange={(e) => choose(e.target.files)} />
          </label>
          {files.length > 0 && (
            <ul className="file-list">
              {files.map((f, i) => (
                <li key={i}>{f.name}</li>
              ))}
            </ul>
          )}
        </div>
        <div className="faint import-help">
          <p>
            <strong>programs.csv</strong>: conference, school, nickname, city, state, lat, lon; optional prestige, primary, secondary.
          </p>
          <p>
            <strong>conferences.csv</strong> (optional): abbrev, name.
          </p>
          <p>
            <strong>universe.json</strong> (optional): postseason and award names. Omitted names use generic defaults.
          </p>
        </div>
        <ErrorText error={error} />
        <div className="row dialog-actions">
          <Button onClick={onClose}>Cancel</Button>
          <Button type="submit" variant="primary" busy={busy} disabled={name.trim() === "" || files.length === 0}>
            Import
          </Button>
        </div>
      </form>
    </Modal>
  );
}
