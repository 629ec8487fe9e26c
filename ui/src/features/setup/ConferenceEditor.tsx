// Realigning a universe's conferences: the side list of conferences, and for the selected one its
// abbreviation, name, programs, additions, moves, edits and removal.
import { useState } from "react";
import { Button } from "../../shared/widgets/Button";
import { DataTable } from "../../shared/widgets/DataTable";
import { Field } from "../../shared/widgets/Inputs";
import { SchoolSwatch } from "../../shared/widgets/Links";
import { Select } from "../../shared/widgets/Select";
import { EmptyState } from "../../shared/widgets/States";
import { LevelBar } from "../../shared/widgets/Tiles";
import { byPrestige } from "../choose/programFilter";
import { isNewConference, MAX_ABBREV, MIN_MEMBERS, memberCounts, newConference, type WorkingConference, type WorkingProgram } from "./working";

// Added conferences are numbered for the page's life.
let serial = 0;

export interface ConferenceEditorProps {
  conferences: readonly WorkingConference[];
  programs: readonly WorkingProgram[];
  onChange: (conferences: WorkingConference[], programs: WorkingProgram[]) => void;
  onEdit?: (programKey: string) => void;
  readOnly?: boolean;
  canRemove?: (conference: WorkingConference) => boolean;
}

export function ConferenceEditor({ conferences, programs, onChange, onEdit, readOnly = false, canRemove = () => false }: ConferenceEditorProps) {
  const counts = memberCounts(programs);
  const count = (c: WorkingConference) => counts.get(c.key) ?? 0;
  const listed = conferences.filter((c) => count(c) > 0 || isNewConference(c.key));
  const unlisted = conferences.filter((c) => !(count(c) > 0 || isNewConference(c.key)));
  const [picked, setPicked] = useState<string | null>(null);
  const selected = conferences.find((c) => c.key === picked) ?? listed[0] ?? unlisted[0];
  const byKey = new Map(conferences.map((c) => [c.key, c]));

  const setConference = (key: string, change: Partial<WorkingConference>) =>
    onChange(
      conferences.map((c) => (c.key === key ? { ...c, ...change } : c)),
      [...programs],
    );
  const move = (programKey: string, to: string) =>
    onChange(
      [...conferences],
      programs.map((p) => (p.key === programKey ? { ...p, conference: to } : p)),
    );
  const add = () => {
    const fresh = newConference(conferences, ++serial);
    onChange([...conferences, fresh], [...programs]);
    setPicked(fresh.key);
  };
  const remove = (key: string) => {
    onChange(
      conferences.filter((c) => c.key !== key),
      [...programs],
    );
    setPicked(null);
  };

  const entry = (c: WorkingConference) => {
    const n = count(c);
    return (
      <li key={c.key}>
        <button type="button" className="conf-entry" aria-pressed={c.key === selected?.key} onClick={() => setPicked(c.key)}>
          <strong>{c.abbrev || "\u2014"}</strong>
          <span className="muted">{c.name}</span>
          <span className={`num${n >= 1 && n < MIN_MEMBERS ? " bad" : ""}`}>{n}</span>
        </button>
      </li>
    );
  };

  if (conferences.length === 0) {
    return (
      <div className="conf-editor">
        {!readOnly && <Button onClick={add}>New Conference</Button>}
        <EmptyState title="No conferences" />
      </div>
    );
  }

  const members = selected ? byPrestige(programs.filter((p) => p.conference === selected.key).map((p, id) => ({ ...p, id }))) : [];
  const others = programs
    .filter((p) => p.conference !== selected?.key)
    .sort((a, b) => a.school.localeCompare(b.school))
    .map((p) => ({ value: p.key, label: p.school, sub: byKey.get(p.conference)?.abbrev ?? p.conference }));
  const moveOptions = conferences.map((c) => ({ value: c.key, label: c.abbrev || "\u2014", sub: String(count(c)) }));

  return (
    <div className="conf-editor">
      <nav className="conf-list" aria-label="Conferences">
        <ul>{listed.map(entry)}</ul>
        {unlisted.length > 0 && (
          <>
            <p className="eyebrow">No members</p>
            <ul>{unlisted.map(entry)}</ul>
          </>
        )}
        {!readOnly && (
          <Button size="small" onClick={add}>
            New Conference
          </Button>
        )}
      </nav>
      {selected && (
        <section className="conf-body">
          <div className="row">
            <Field label="Abbreviation">
              <input
                className="input"
                maxLength={MAX_ABBREV}
                value={selected.abbrev}
                disabled={readOnly}
                onChange={(e) => setConference(selected.key, { abbrev: e.target.value })}
              />
            </Field>
            <Field label="Name">
              <input className="input" value={selected.name} disabled={readOnly} onChange={(e) => setConference(selected.key, { name: e.target.value })} />
            </Field>
            {!readOnly && (
              <Field label="Add program">
                <Select label="Add program" placeholder="Choose…" value={null} options={others} onChange={(key: string) => move(key, selected.key)} />
              </Field>
            )}
            {!readOnly && count(selected) === 0 && canRemove(selected) && (
              <Button variant="danger" onClick={() => remove(selected.key)}>
                Remove
              </Button>
            )}
          </div>
          {members.length === 0 ? (
            <EmptyState title="No programs" />
          ) : (
            <DataTable
              label={`${selected.abbrev} programs`}
              rows={members}
              rowKey={(p) => p.key}
              columns={[
                {
                  key: "program",
                  label: "Program",
                  render: (p) => (
                    <span className="row">
                      <SchoolSwatch colors={{ primary: p.primary, secondary: p.secondary }} />
                      <strong>{p.school}</strong> <span className="muted">{p.nickname}</span>
                    </span>
                  ),
                },
                { key: "prestige", label: "Prestige", render: (p) => <LevelBar value={p.prestige} /> },
                ...(readOnly
                  ? []
                  : [
                      {
                        key: "conference",
                        label: "Conference",
                        render: (p: (typeof members)[number]) => (
                          <Select compact label={`Move ${p.school}`} value={p.conference} options={moveOptions} onChange={(to: string) => move(p.key, to)} />
                        ),
                      },
                    ]),
                ...(onEdit && !readOnly
                  ? [
                      {
                        key: "edit",
                        label: "",
                        align: "right" as const,
                        render: (p: (typeof members)[number]) => (
                          <Button size="small" aria-label={`Edit ${p.school}`} onClick={() => onEdit(p.key)}>
                            Edit
                          </Button>
                        ),
                      },
                    ]
                  : []),
              ]}
            />
          )}
        </section>
      )}
    </div>
  );
}
