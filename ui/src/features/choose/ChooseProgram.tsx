// A new save's program choice: find a program, preview it, name the head coach, split his 100
// rating points and take the program over. The page's colours follow the selected program.
import "./choose.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { ProgramListEntry, ProgramPreview } from "../../shared/api/programAnswers";
import type { GameState } from "../../shared/api/saveAnswers";
import { BareScreen } from "../../shared/widgets/BareScreen";
import { Button } from "../../shared/widgets/Button";
import { RatingChip } from "../../shared/widgets/Chips";
import { DataTable } from "../../shared/widgets/DataTable";
import { Field, SearchInput, Slider } from "../../shared/widgets/Inputs";
import { SchoolSwatch } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { LevelBar, Pips, StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { useLoad } from "../../shared/api/useLoad";
import { money, plural } from "../../shared/format/format";
import { useTeamTheme } from "../../shared/theme/useTeamTheme";
import { COACH_RATINGS, withRating, type Triple } from "../../shared/coach/coachPoints";
import {
  bandCounts,
  byPrestige,
  canTakeOver,
  conferenceOptions,
  filterPrograms,
  MAX_START_RATING,
  MIN_RATING,
  pointsToPlace,
  PRESTIGE_BANDS,
  takeOverBlock,
  START_RATINGS,
  type PrestigeBand,
} from "./programFilter";

function Preview({ program }: { program: ProgramListEntry }) {
  const preview = useLoad<ProgramPreview>(() => api().programPreview({ programId: program.id }), [program.id]);
  if (preview.error !== undefined) return <ErrorText error={preview.error} />;
  if (!preview.data) return <Skeleton rows={5} />;
  const p = preview.data;
  return (
    <>
      <dl className="facts">
        <div>
          <dt>Reserves</dt>
          <dd>{money(p.reserves)}</dd>
        </div>
        <div>
          <dt>Boosters</dt>
          <dd>
            {p.boosters} · up to {money(p.booster_capacity)} a year
          </dd>
        </div>
      </dl>
      <h3 className="eyebrow">Facilities</h3>
      <ul className="plain-list">
        {p.facilities.map((f) => (
          <li key={f.label} className="row spread">
            <span>{f.label}</span>
            <Pips value={f.level} />
          </li>
        ))}
      </ul>
      <h3 className="eyebrow">Best players</h3>
      <ul className="plain-list">
        {p.best.map((b) => (
          <li key={b.id} className="row spread">
            <span>
              <span className="pos-tag">{b.position}</span> {b.first_name} {b.last_name} <span className="faint">{b.class}</span>
            </span>
            <RatingChip value={b.ovr} />
          </li>
        ))}
      </ul>
      <h3 className="eyebrow">Assistants</h3>
      <ul className="plain-list">
        {p.assistants.map((a) => (
          <li key={a.id} className="row spread">
            <span>{a.name}</span>
            <span className="row">
              {(
                [
                  ["Rec", a.recruiting],
                  ["Sco", a.scouting],
                  ["Dev", a.development],
                ] as const
              ).map(([label, value]) => (
                <span key={label} className="stack center">
                  <span className="faint tiny">{label}</span>
                  <RatingChip value={value} />
                </span>
              ))}
            </span>
          </li>
        ))}
      </ul>
    </>
  );
}

// The head coach the user names and the split of his rating points, and the take-over itself.
function useTakeOver(onState: (state: GameState) => void) {
  const [ratings, setRatings] = useState<Triple>(START_RATINGS);
  const [first, setFirst] = useState("");
  const [last, setLast] = useState("");
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<unknown>(null);
  const takeOver = (program: ProgramListEntry | undefined) => {
    if (!program || !canTakeOver(first, last, ratings)) return;
    setBusy(true);
    setError(null);
    api()
      .chooseProgram({ programId: program.id, firstName: first.trim(), lastName: last.trim() }, ratings)
      .then(onState, (e: unknown) => {
        setError(e);
        setBusy(false);
      });
  };
  const setRating = (index: number, value: number) => setRatings((old) => withRating(old, index, value));
  return { ratings, setRating, first, setFirst, last, setLast, busy, error, takeOver };
}

export function ChooseProgram({ state, onState, onMainMenu }: { state: GameState; onState: (s: GameState) => void; onMainMenu: () => void }) {
  const programs = useLoad<ProgramListEntry[]>(() => api().listPrograms(), []);
  const [picked, setPicked] = useState<number | null>(null);
  const [search, setSearch] = useState("");
  const [conference, setConference] = useState("");
  const [band, setBand] = useState<PrestigeBand>("all");
  const { ratings, setRating, first, setFirst, last, setLast, busy, error, takeOver: takeOverProgram } = useTakeOver(onState);

  const all = programs.data ?? [];
  const selected = all.find((p) => p.id === picked) ?? byPrestige(all)[0];
  useTeamTheme(selected?.colors);
  const rows = filterPrograms(all, { search, conference, band });
  const counts = bandCounts(all, conference);
  const toPlace = pointsToPlace(ratings);
  const blocked = takeOverBlock(first, last, ratings);
  const takeOver = () => takeOverProgram(selected);

  const side = (
    <aside className="detail choose-side">
      {!selected ? (
        <EmptyState title="Pick a program" />
      ) : (
        <>
          <section className="school-band">
            <p className="eyebrow">{selected.conference}</p>
            <h2 className="title">{selected.school}</h2>
            <p className="nickname">{selected.nickname}</p>
          </section>
          <TileGrid columns={2}>
            <StatTile label="Prestige" value={selected.prestige} numeric />
            <StatTile label="Team OVR" value={selected.team_ovr} numeric rating={selected.team_ovr} />
          </TileGrid>
          <dl className="facts">
            <div>
              <dt>Location</dt>
              <dd>{[selected.city, selected.state].join(", ")}</dd>
            </div>
          </dl>
          <Preview key={selected.id} program={selected} />
          <form
            className="takeover"
            onSubmit={(e) => {
              e.preventDefault();
              takeOver();
            }}
          >
            <div className="row spread">
              <h3 className="eyebrow">Your ratings</h3>
              <span className={toPlace < 0 ? "bad" : undefined}>
                <strong className="num">{Math.abs(toPlace)}</strong> {toPlace < 0 ? "over" : "to place"}
              </span>
            </div>
            {COACH_RATINGS.map((r, i) => (
              <Slider
                key={r.key}
                label={r.label}
                sub={r.sub}
                value={ratings[i]!}
                min={MIN_RATING}
                max={MAX_START_RATING}
                disabled={busy}
                onChange={(v) => setRating(i, v)}
              />
            ))}
            <Field label="First name">
              <input className="input" value={first} disabled={busy} onChange={(e) => setFirst(e.target.value)} />
            </Field>
            <Field label="Last name">
              <input className="input" value={last} disabled={busy} onChange={(e) => setLast(e.target.value)} />
            </Field>
            <Button type="submit" variant="primary" size="large" busy={busy} disabled={blocked !== null} title={blocked ?? undefined}>
              Take Over {selected.school}
            </Button>
            {blocked && <p className={toPlace < 0 ? "bad" : "faint"}>{blocked}</p>}
            <ErrorText error={error} />
          </form>
        </>
      )}
    </aside>
  );

  return (
    <BareScreen eyebrow={state.name} title="Choose a Program" controls={<Button onClick={onMainMenu}>Main Menu</Button>} side={side}>
      <div className="toolbar row">
        <SearchInput value={search} onChange={setSearch} placeholder="Search schools" />
        <Select
          label="Conference"
          value={conference}
          options={conferenceOptions(all).map((o) => ({ value: o.value, label: o.label, sub: String(o.count) }))}
          onChange={setConference}
        />
        <Segmented<PrestigeBand>
          label="Prestige"
          value={band}
          options={PRESTIGE_BANDS.map((b) => ({ value: b.value, label: b.label, title: b.title, count: counts[b.value] }))}
          onChange={setBand}
        />
        <span className="faint">{plural(rows.length, "program", "programs")}</span>
      </div>
      {programs.error !== undefined ? (
        <LoadError error={programs.error} onRetry={programs.retry} />
      ) : !programs.data ? (
        <Skeleton />
      ) : rows.length === 0 ? (
        <EmptyState title="No programs match" />
      ) : (
        <DataTable
          label="Programs"
          rows={rows}
          rowKey={(p) => p.id}
          selected={selected?.id ?? null}
          onSelect={(p) => setPicked(p.id)}
          columns={[
            {
              key: "program",
              label: "Program",
              render: (p) => (
                <span className="row">
                  <SchoolSwatch colors={p.colors} />
                  <span className="stack">
                    <span>
                      <strong>{p.school}</strong> <span className="muted">{p.nickname}</span>
                    </span>
                    <span className="faint">{[p.city, p.state].join(", ")}</span>
                  </span>
                </span>
              ),
            },
            { key: "conf", label: "Conf", render: (p) => p.conference },
            { key: "prestige", label: "Prestige", render: (p) => <LevelBar value={p.prestige} /> },
            { key: "ovr", label: "Team OVR", align: "center", render: (p) => <RatingChip value={p.team_ovr} /> },
          ]}
        />
      )}
    </BareScreen>
  );
}
