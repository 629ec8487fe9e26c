// Confirms the deletion of one save; it cannot be closed while the deletion runs.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { SaveSummary } from "../../shared/api/saveAnswers";
import { Button } from "../../shared/widgets/Button";
import { Modal } from "../../shared/widgets/Modal";
import { ErrorText } from "../../shared/widgets/States";

export function DeleteSaveDialog({
  save,
  onDeleted,
  onClose,
  onBusy,
}: {
  save: SaveSummary;
  onDeleted: () => void;
  onClose: () => void;
  onBusy: (busy: boolean) => void;
}) {
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<unknown>(null);
  const remove = () => {
    setBusy(true);
    onBusy(true);
    setError(null);
    api()
      .deleteSave({ id: save.id })
      .then(
        () => {
          onBusy(false);
          onDeleted();
        },
        (e: unknown) => {
          setError(e);
          setBusy(false);
          onBusy(false);
        },
      );
  };
  return (
    <Modal label="Delete save" onClose={onClose} closable={!busy} className="narrow-dialog">
      <h2 className="title">Delete “{save.name}”?</h2>
      <p className="muted">This will permanently delete this save and all its progress. This cannot be undone.</p>
      <ErrorText error={error} />
      <div className="row dialog-actions">
        <Button onClick={onClose} disabled={busy}>
          Cancel
        </Button>
        <Button variant="danger" busy={busy} onClick={remove}>
          Delete save
        </Button>
      </div>
    </Modal>
  );
}
