// Saving the working copy as a new universe under a name.
import { useState } from "react";
import { Button } from "../../shared/widgets/Button";
import { Field } from "../../shared/widgets/Inputs";
import { Modal } from "../../shared/widgets/Modal";
import { ErrorText } from "../../shared/widgets/States";

export function SaveAsDialog({ initialName, onSave, onClose }: { initialName: string; onSave: (name: string) => Promise<void>; onClose: () => void }) {
  const [name, setName] = useState(initialName);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<unknown>(null);
  const submit = () => {
    setBusy(true);
    setError(null);
    onSave(name.trim()).catch((e: unknown) => {
      setError(e);
      setBusy(false);
    });
  };
  return (
    <Modal label="Save as Universe" onClose={onClose} className="narrow-dialog">
      <h2 className="title">Save as Universe</h2>
      <form
        onSubmit={(e) => {
          e.preventDefault();
          if (name.trim() !== "") submit();
        }}
      >
        <Field label="Name">
          <input className="input" autoFocus value={name} onChange={(e) => setName(e.target.value)} />
        </Field>
        <ErrorText error={error} />
        <div className="row dialog-actions">
          <Button onClick={onClose}>Cancel</Button>
          <Button type="submit" variant="primary" busy={busy} disabled={name.trim() === ""}>
            Save
          </Button>
        </div>
      </form>
    </Modal>
  );
}
