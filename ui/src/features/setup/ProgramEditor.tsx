// Editing one program of the working universe: every field, its problems, and Save or Cancel.
import { useState } from "react";
import type { UniverseProgram } from "../../shared/api/leagueAnswers";
import { Button } from "../../shared/widgets/Button";
import { Field } from "../../shared/widgets/Inputs";
import { SchoolSwatch } from "../../shared/widgets/Links";
import { Modal } from "../../shared/widgets/Modal";
import { ProblemList } from "../../shared/widgets/States";
import { formFrom, formProblems, isColor, programFromForm, swatchColors, type ProgramForm } from "./programForm";

function ColorField({ label, value, onChange }: { label: string; value: string; onChange: (value: string) => void }) {
  return (
    <Field label={label}>
      <span className="row color-field">
        <input
          type="color"
          aria-label={`${label} picker`}
          value={isColor(value) ? value.toLowerCase() : "#000000"}
          onChange={(e) => onChange(e.target.value)}
        />
        <input className="input" maxLength={7} value={value} onChange={(e) => onChange(e.target.value)} />
      </span>
    </Field>
  );
}

export function ProgramEditor({
  program,
  otherSchools,
  onSave,
  onClose,
}: {
  program: UniverseProgram;
  otherSchools: readonly string[];
  onSave: (program: UniverseProgram) => void;
  onClose: () => void;
}) {
  const [form, setForm] = useState<ProgramForm>(() => formFrom(program));
  const problems = formProblems(form, otherSchools);
  const set = (key: keyof ProgramForm) => (value: string) => setForm((f) => ({ ...f, [key]: value }));
  const text = (key: keyof ProgramForm, label: string, extra: { inputMode?: "decimal" | "numeric"; maxLength?: number } = {}) => (
    <Field label={label}>
      <input className="input" value={form[key]} onChange={(e) => set(key)(e.target.value)} {...extra} />
    </Field>
  );
  return (
    <Modal label={`Edit ${program.school}`} onClose={onClose} className="narrow-dialog">
      <h2 className="title row">
        <SchoolSwatch colors={swatchColors(form, { primary: program.primary, secondary: program.secondary })} />
        Edit {program.school}
      </h2>
      <form
        className="program-form"
        onSubmit={(e) => {
          e.preventDefault();
          if (problems.length === 0) onSave(programFromForm(form, program.conference));
        }}
      >
        {text("school", "School")}
        {text("nickname", "Nickname")}
        {text("city", "City")}
        {text("state", "State")}
        {text("lat", "Latitude", { inputMode: "decimal" })}
        {text("lon", "Longitude", { inputMode: "decimal" })}
        {text("prestige", "Prestige", { inputMode: "numeric", maxLength: 2 })}
        <ColorField label="Primary" value={form.primary} onChange={set("primary")} />
        <ColorField label="Secondary" value={form.secondary} onChange={set("secondary")} />
        <ProblemList problems={problems} />
        <div className="row dialog-actions">
          <Button onClick={onClose}>Cancel</Button>
          <Button type="submit" variant="primary" disabled={problems.length > 0}>
            Save
          </Button>
        </div>
      </form>
    </Modal>
  );
}
