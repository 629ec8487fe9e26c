// The New Game screen: choose a universe, set the league rules, realign or edit its conferences and
// programs for this save only, name the save and start the game.
import "./setup.css";
import { useEffect, useMemo, useRef, useState } from "react";
import { api } from "../../shared/api/client";
import type { Rules, Universe, UniverseRow } from "../../shared/api/leagueAnswers";
import type { GameState } from "../../shared/api/saveAnswers";
import { BareScreen } from "../../shared/widgets/BareScreen";
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { DataTable } from "../../shared/widgets/DataTable";
import { Field } from "../../shared/widgets/Inputs";
import { Segmented } from "../../shared/widgets/Segmented";
import { ErrorText, ProblemList, Skeleton } from "../../shared/widgets/States";
import { useToast } from "../../shared/widgets/Toasts";
import { useLoad } from "../../shared/api/useLoad";
import { DEFAULT_RULES, fitField, seasonGames } from "../../shared/season/leagueRules";
import { applyEdit, buildUniverse, changeState, conferenceProblems, memberCounts, programToEdit, workingFrom, type Working } from "./working";
import { installNaming } from "../../shared/season/naming";
import { ConferenceEditor } from "./ConferenceEditor";
import { ImportDialog } from "./ImportDialog";
import { ProgramEditor } from "./ProgramEditor";
import { RulesForm } from "./RulesForm";
import { SaveAsDialog } from "./SaveAsDialog";
import { plural } from "../../shared/format/format";

const BUILTIN = "builtin";
type Tab = "universe" | "rules" | "conferences";

// The universes listed and the one chosen: after a reload the given id is chosen, else the chosen
// one if still listed, else the built-in; its detail is read while it is usable.
function useUniverses() {
  const [listVersion, setListVersion] = useState(0);
  const universes = useLoad<UniverseRow[]>(() => api().listUniverses(), [listVersion]);
  const [chosen, setChosen] = useState(BUILTIN);
  const chooseAfterReload = useRef<string | null>(null);
  const row = universes.data?.find((u) => u.id === chosen);
  const usable = chosen === BUILTIN || (row !== undefined && row.error === null);
  const detail = useLoad<Universe | null>(() => (usable ? api().universeDetail({ id: chosen }) : Promise.resolve(null)), [chosen, usable]);

  useEffect(() => {
    const list = universes.data;
    if (!list) return;
    const wanted = chooseAfterReload.current;
    chooseAfterReload.current = null;
    setChosen((current) => {
      if (wanted !== null && list.some((u) => u.id === wanted)) return wanted;
      return list.some((u) => u.id === current) ? current : BUILTIN;
    });
  }, [universes.data]);

  const reload = (choose: string | null = null) => {
    chooseAfterReload.current = choose;
    setListVersion((v) => v + 1);
  };
  return { universes, chosen, setChosen, row, detail, reload };
}

// The working copy of the chosen universe and the league rules: a newly loaded universe rebuilds
// the copy and lowers the field to fit it.
function useWorkingCopy(detail: Universe | null | undefined) {
  const [rules, setRules] = useState<Rules>(DEFAULT_RULES);
  const [copy, setCopy] = useState<{ detail: Universe; working: Working } | null>(null);

  useEffect(() => {
    if (!detail) return;
    setCopy({ detail, working: workingFrom(detail) });
    setRules((r) => ({ ...r, field: fitField(r.field, detail.programs.length) }));
    installNaming(detail.naming);
  }, [detail]);

  const current = copy && detail && copy.detail === detail ? copy : null;
  const setWorking = (working: Working) => current && setCopy({ detail: current.detail, working });
  return { rules, setRules, current, working: current?.working, setWorking };
}

// Starting the game: the save's name, and the create_save under way or refused.
function useStart(onState: (state: GameState) => void) {
  const [saveName, setSaveName] = useState("");
  const [starting, setStarting] = useState(false);
  const [startError, setStartError] = useState<unknown>(null);
  const start = (universe: Universe, rules: Rules) => {
    setStarting(true);
    setStartError(null);
    api()
      .createSave({ name: saveName.trim(), universe, rules })
      .then(onState, (e: unknown) => {
        setStartError(e);
        setStarting(false);
      });
  };
  return { saveName, setSaveName, starting, startError, start };
}

export function LeagueSetup({ onState, onMainMenu }: { onState: (state: GameState) => void; onMainMenu: () => void }) {
  const notify = useToast();
  const [tab, setTab] = useState<Tab>("universe");
  const { universes, chosen, setChosen, row, detail, reload } = useUniverses();
  const { rules, setRules, current, working, setWorking } = useWorkingCopy(detail.data);
  const { saveName, setSaveName, starting, startError, start: startGame } = useStart(onState);
  const [editing, setEditing] = useState<string | null>(null);
  const [dialog, setDialog] = useState<"import" | "save" | null>(null);
  const [toolError, setToolError] = useState<unknown>(null);

  const problems = useMemo(() => (working ? conferenceProblems(working) : []), [working]);
  const changed = current ? changeState(current.detail, current.working) : null;
  const counts = working ? memberCounts(working.programs) : new Map<string, number>();
  const liveConferences = working ? working.conferences.filter((c) => (counts.get(c.key) ?? 0) > 0).length : 0;

  const start = () => {
    if (!current || saveName.trim() === "" || problems.length > 0) return;
    startGame(buildUniverse(current.detail, current.working), rules);
  };

  const universeTab = (
    <>
      <div className="toolbar row">
        <Button onClick={() => setDialog("import")}>Import</Button>
        <Button
          onClick={() => {
            setToolError(null);
            api()
              .showUniverseFiles({ id: chosen })
              .catch((e: unknown) => setToolError(e));
          }}
        >
          Show Files
        </Button>
        {row && !row.builtin && (
          <ConfirmButton
            confirm={`Delete ${row.name}`}
            confirmVariant="danger"
            onConfirm={() => {
              setToolError(null);
              api()
                .deleteUniverse({ id: row.id })
                .then(
                  () => {
                    notify({ title: "Universe deleted", body: row.name });
                    reload();
                  },
                  (e: unknown) => setToolError(e),
                );
            }}
          >
            Delete
          </ConfirmButton>
        )}
        <span className="faint">{universes.data ? plural(universes.data.length, "universe", "universes") : ""}</span>
      </div>
      <ErrorText error={toolError} />
      <ErrorText error={universes.error} />
      {!universes.data && universes.error === undefined ? (
        <Skeleton rows={3} />
      ) : (
        universes.data && (
          <DataTable
            label="Universes"
            rows={universes.data}
            rowKey={(u) => u.id}
            selected={chosen}
            onSelect={(u) => setChosen(u.id)}
            columns={[
              {
                key: "name",
                label: "Universe",
                render: (u) => (
                  <span className="stack">
                    <strong>{u.name}</strong>
                    {u.error !== null ? <span className="error">{u.error}</span> : <span className="faint">{u.builtin ? "Built-in" : "Your files"}</span>}
                  </span>
                ),
              },
              { key: "schools", label: "Schools", align: "right", render: (u) => <span className="num">{u.error !== null ? "\u2014" : u.programs}</span> },
              {
                key: "conferences",
                label: "Conferences",
                align: "right",
                render: (u) => <span className="num">{u.error !== null ? "\u2014" : u.conferences}</span>,
              },
            ]}
          />
        )
      )}
    </>
  );

  const conferencesTab = current && working && (
    <>
      <div className="toolbar row">
        {changed && (
          <>
            <Button disabled={problems.length > 0} onClick={() => setDialog("save")}>
              Save as Universe
            </Button>
            <Button onClick={() => setWorking(workingFrom(current.detail))}>Reset</Button>
          </>
        )}
        <span className="faint">{plural(working.conferences.length, "conference", "conferences")}</span>
      </div>
      <ConferenceEditor
        conferences={working.conferences}
        programs={working.programs}
        onChange={(conferences, programs) => setWorking({ ...working, conferences, programs })}
        onEdit={setEditing}
        canRemove={() => true}
      />
    </>
  );

  const editedProgram = editing !== null && current ? programToEdit(current.detail, current.working, editing) : undefined;

  const side = (
    <aside className="detail">
      <section className="summary">
        <p className="eyebrow">League</p>
        {row?.error ? (
          <ErrorText error={row.error} />
        ) : detail.error !== undefined ? (
          <ErrorText error={detail.error} />
        ) : !current || !working ? (
          <Skeleton rows={5} />
        ) : (
          <dl className="facts">
            <div>
              <dt>Universe</dt>
              <dd>
                {current.detail.name}
                {changed && ` \u00b7 ${changed}`}
              </dd>
            </div>
            <div>
              <dt>Schools</dt>
              <dd>{working.programs.length}</dd>
            </div>
            <div>
              <dt>Conferences</dt>
              <dd>{liveConferences}</dd>
            </div>
            <div>
              <dt>Field</dt>
              <dd>{rules.field}</dd>
            </div>
            <div>
              <dt>Season</dt>
              <dd>{seasonGames(rules.midweek_games)} games</dd>
            </div>
            <div>
              <dt>Coach firing</dt>
              <dd>{rules.coach_firing ? "On" : "Off"}</dd>
            </div>
          </dl>
        )}
        <ProblemList problems={problems} />
      </section>
      <form
        className="start-form"
        onSubmit={(e) => {
          e.preventDefault();
          start();
        }}
      >
        <Field label="Save name">
          <input className="input" autoFocus value={saveName} onChange={(e) => setSaveName(e.target.value)} />
        </Field>
        <Button type="submit" variant="primary" size="large" busy={starting} disabled={!current || saveName.trim() === "" || problems.length > 0}>
          Start Game
        </Button>
        <ErrorText error={startError} />
      </form>
    </aside>
  );

  return (
    <>
      <BareScreen
        eyebrow="New Game"
        title="League Setup"
        controls={
          <>
            <Segmented<Tab>
              label="Setup"
              value={tab}
              options={[
                { value: "universe", label: "Universe" },
                { value: "rules", label: "Rules" },
                { value: "conferences", label: "Conferences" },
              ]}
              onChange={setTab}
            />
            <Button onClick={onMainMenu}>Main Menu</Button>
          </>
        }
        side={side}
      >
        {tab === "universe" && universeTab}
        {tab === "rules" &&
          (current ? (
            <RulesForm rules={rules} programs={current.detail.programs.length} conferences={liveConferences} onChange={setRules} />
          ) : row?.error ? (
            <ErrorText error={row.error} />
          ) : (
            <Skeleton rows={7} />
          ))}
        {tab === "conferences" && (conferencesTab || (row?.error ? <ErrorText error={row.error} /> : <Skeleton rows={5} />))}
      </BareScreen>
      {dialog === "import" && (
        <ImportDialog
          onClose={() => setDialog(null)}
          onImported={(imported) => {
            setDialog(null);
            notify({ title: "Universe imported", body: `${imported.name} \u00b7 ${imported.programs} schools` });
            reload(imported.id);
          }}
        />
      )}
      {dialog === "save" && current && (
        <SaveAsDialog
          initialName={`${current.detail.name} ${changed === "edited" ? "Edited" : "Realigned"}`}
          onClose={() => setDialog(null)}
          onSave={(name) =>
            api()
              .saveUniverse({ universe: buildUniverse(current.detail, current.working, name) })
              .then((saved) => {
                setDialog(null);
                notify({ title: "Universe saved", body: saved.name });
                reload(saved.id);
              })
          }
        />
      )}
      {editedProgram && current && editing !== null && (
        <ProgramEditor
          program={editedProgram}
          otherSchools={current.working.programs.filter((p) => p.key !== editing).map((p) => p.school)}
          onClose={() => setEditing(null)}
          onSave={(program) => {
            setWorking(applyEdit(current.detail, current.working, editing, program));
            setEditing(null);
          }}
        />
      )}
    </>
  );
}
