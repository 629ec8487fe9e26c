// A new save's program choice: pick a program, name the coach and take it over. The page's
// colours follow the selected program.
import { useMemo, useState } from "react";
import { api, type CoachRatings } from "../api/client";
import type { GameState, ProgramListEntry } from "../api/types";
import { Button } from "../components/Button";
import { DataTable } from "../components/DataTable";
import { Field } from "../components/Inputs";
import { RatingChip } from "../components/Chips";
import { SchoolSwatch } from "../components/Links";
import { LoadError, ErrorText, Skeleton } from "../components/States";
import { useLoad } from "../components/useLoad";
import { useTeamTheme } from "../theme/useTeamTheme";

const START_RATINGS: CoachRatings = [34, 33, 33];

export function ChooseProgram({ state, onState, onMainMenu }: { state: GameState; onState: (s: GameState) => void; onMainMenu: () => void }) {
  const programs = useLoad<ProgramListEntry[]>(() => api().listPrograms(), []);
  const [picked, setPicked] = useState<number | null>(null);
  const [first, setFirst] = useState("");
  const [last, setLast] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<unknown>(null);

  const byPrestige = useMemo(() => [...(programs.data ?? [])].sort((a, b) => b.prestige - a.prestige || a.id - b.id), [programs.data]);
  const selected = byPrestige.find((p) => p.id === picked) ?? byPrestige[0];
  useTeamTheme(selected?.colors);

  const takeOver = () => {
    if (!selected) return;
    setBusy(true);
    setError(null);
    api()
      .chooseProgram({ programId: selected.id, firstName: first.trim(), lastName: last.trim() }, START_RATINGS)
      .then(onState, (e: unknown) => {
        setError(e);
        setBusy(false);
      });
  };

  return (
    <div className="frame bare">
      <main className="screen">
        <header className="screen-head">
          <div className="titles">
            <p className="eyebrow">{state.name}</p>
            <h1 className="title">Choose a Program</h1>
          </div>
          <Button onClick={onMainMenu}>Main Menu</Button>
        </header>
        {programs.error !== undefined ? (
          <LoadError error={programs.error} onRetry={programs.retry} />
        ) : !programs.data ? (
          <Skeleton />
        ) : (
          <DataTable
            label="Programs"
            rows={byPrestige}
            rowKey={(p) => p.id}
            selected={selected?.id ?? null}
            onSelect={(p) => setPicked(p.id)}
            columns={[
              {
                key: "program",
                label: "Program",
                sort: (p) => p.school,
                render: (p) => (
                  <span className="row">
                    <SchoolSwatch colors={p.colors} />
                    <strong>{p.school}</strong> <span className="muted">{p.nickname}</span>
                  </span>
                ),
              },
              { key: "conf", label: "Conf", sort: (p) => p.conference, render: (p) => p.conference },
              { key: "prestige", label: "Prestige", align: "right", sort: (p) => p.prestige, render: (p) => <span className="num">{p.prestige}</span> },
              { key: "ovr", label: "Team OVR", align: "center", sort: (p) => p.team_ovr, render: (p) => <RatingChip value={p.team_ovr} /> },
            ]}
          />
        )}
        {selected && (
          <form
            className="row"
            style={{ marginTop: 16, alignItems: "flex-end" }}
            onSubmit={(e) => {
              e.preventDefault();
              takeOver();
            }}
          >
            <Field label="First name">
              <input className="input" value={first} onChange={(e) => setFirst(e.target.value)} />
            </Field>
            <Field label="Last name">
              <input className="input" value={last} onChange={(e) => setLast(e.target.value)} />
            </Field>
            <Button type="submit" variant="primary" size="large" busy={busy} disabled={first.trim() === "" || last.trim() === ""}>
              Take Over {selected.school}
            </Button>
          </form>
        )}
        <ErrorText error={error} />
      </main>
    </div>
  );
}
