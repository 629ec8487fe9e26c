// The Mount Rushmore view: the mountain of the nation, a conference or a program, with its faces,
// the next in line and every carving; on the user's own school's mountain he picks and resets faces.
import "./rushmore.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { LeaderScope } from "../../shared/api/commandTypes";
import type { RushmoreFace, RushmoreView as Mountain } from "../../shared/api/awardsAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { PositionTag } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { ConferenceLink, PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { FacePicker } from "./FacePicker";
import { FaceCard, VacantCard } from "./MountainCards";
import { LEGACY_TIP, legacy, mountainSlots, summaryLine, yearsText } from "./rushmoreText";

type Level = "national" | "conference" | "program";

const LEVELS = [
  { value: "national", label: "National" },
  { value: "conference", label: "Conference" },
  { value: "program", label: "Program" },
] as const;

// The picker's place: a face to replace, or an empty place (null).
type PickerTarget = { replacing: RushmoreFace | null };

function nextColumns(showSchool: boolean): Column<RushmoreFace & { place: number }>[] {
  return [
    { key: "place", label: "#", align: "right", width: 40, render: (r) => <span className="num">{r.place}</span> },
    {
      key: "player",
      label: "Player",
      clip: true,
      render: (r) => (
        <span className="clip-lines">
          <PlayerLink playerId={r.player_id}>{r.name}</PlayerLink>
          <span className="muted">{summaryLine(r)}</span>
        </span>
      ),
    },
    { key: "pos", label: "Pos", render: (r) => <PositionTag position={r.position} /> },
    ...(showSchool
      ? [{ key: "school", label: "School", hide: 1 as const, render: (r: RushmoreFace) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> }]
      : []),
    { key: "years", label: "Years", render: (r) => yearsText(r.first, r.last) },
    { key: "legacy", label: "Legacy", title: LEGACY_TIP, align: "right", render: (r) => <span className="num">{legacy(r.score)}</span> },
  ];
}

function MountainBody({ mountain, title, showSchool, onChanged }: { mountain: Mountain; title: string; showSchool: boolean; onChanged: () => void }) {
  const [picker, setPicker] = useState<PickerTarget | null>(null);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<unknown>(null);

  const reset = (face: RushmoreFace) => {
    setBusy(true);
    setError(null);
    api()
      .rushmoreUnpick({ playerId: face.player_id })
      .then(
        () => onChanged(),
        (e: unknown) => setError(e),
      )
      .finally(() => setBusy(false));
  };
  const actions = mountain.editable ? { busy, onReplace: (face: RushmoreFace) => setPicker({ replacing: face }), onReset: reset } : undefined;
  const next = mountain.next.map((face, i) => ({ ...face, place: i + 1 }));

  return (
    <>
      <section className="mountain">
        <h2>{title} · Mount Rushmore</h2>
        <ErrorText error={error} />
        <div className="mountain-faces">
          {mountainSlots(mountain.faces).map((face, i) =>
            face ? (
              <FaceCard key={face.player_id} face={face} rank={i + 1} showSchool={showSchool} actions={actions} />
            ) : (
              <VacantCard key={`vacant-${i}`} rank={i + 1} busy={busy} onPick={mountain.editable ? () => setPicker({ replacing: null }) : undefined} />
            ),
          )}
        </div>
        {mountain.faces.length === 0 && mountain.seasons < 2 && (
          <p className="muted">Faces are carved from finished careers. The first arrive after two seasons.</p>
        )}
      </section>
      <section className="mountain-next">
        <h3>
          Next in line <span className="count">{next.length}</span>
        </h3>
        {next.length === 0 ? (
          <EmptyState title="Nobody else has met the bar" />
        ) : (
          <DataTable rows={next} columns={nextColumns(showSchool)} rowKey={(r) => r.player_id} label="Next in line" />
        )}
      </section>
      <section className="mountain-events">
        <h3>
          Carvings <span className="count">{mountain.events.length}</span>
        </h3>
        {mountain.events.length === 0 ? (
          <EmptyState title="Nothing carved yet" />
        ) : (
          <ul className="carving-log">
            {mountain.events.map((e, i) => (
              <li key={`${e.year}-${e.player_id}-${i}`}>
                <span className="num">{e.year}</span> <PlayerLink playerId={e.player_id}>{e.name}</PlayerLink>
                {e.school && <span> · {e.school}</span>}
                {e.replaced_id !== null && e.replaced && (
                  <span>
                    {" "}
                    replaces <PlayerLink playerId={e.replaced_id}>{e.replaced}</PlayerLink>
                  </span>
                )}
                {e.picked_by && <span className="muted"> Coach's pick · {e.picked_by}</span>}
              </li>
            ))}
          </ul>
        )}
      </section>
      {picker && (
        <FacePicker
          replacing={picker.replacing}
          faces={mountain.faces}
          onClose={() => setPicker(null)}
          onCarved={() => {
            setPicker(null);
            onChanged();
          }}
        />
      )}
    </>
  );
}

export function RushmoreView() {
  const version = useVersion();
  const game = useGameState();
  const { schools } = useShellLinks();
  const [level, setLevel] = useState<Level>("national");
  const [conferenceId, setConferenceId] = useState<number | null>(null);
  const [programId, setProgramId] = useState<number | null>(game.user_program_id);
  const [changes, setChanges] = useState(0);
  const standings = useLoad(() => api().standings(), [version]);

  const conferences = standings.data ?? [];
  const userConference = conferences.find((c) => c.rows.some((r) => r.program_id === game.user_program_id));
  const conference = conferences.find((c) => c.conference_id === conferenceId) ?? userConference ?? conferences[0];
  const scope: LeaderScope | null =
    level === "national"
      ? { kind: "national" }
      : level === "conference"
        ? conference
          ? { kind: "conference", id: conference.conference_id }
          : null
        : programId !== null
          ? { kind: "program", id: programId }
          : null;
  const scopeKey = scope ? `${scope.kind}:${"id" in scope ? scope.id : 0}` : "none";
  const mountain = useLoad(() => (scope ? api().rushmore({ scope }) : Promise.resolve(null)), [scopeKey, version, changes]);

  const school = programId !== null ? schools.get(programId)?.school : undefined;
  const title = level === "national" ? "National" : level === "conference" ? (conference?.name ?? "Conference") : (school ?? "Program");
  const programOptions = [...schools.values()]
    .map((p) => ({ value: p.id, label: p.id === game.user_program_id ? `${p.school} (Yours)` : p.school, sub: p.conference }))
    .sort((a, b) => a.label.localeCompare(b.label));

  return (
    <div className="rushmore">
      <div className="toolbar">
        <Segmented label="Mountain" value={level} options={LEVELS} onChange={setLevel} />
        {level === "conference" && conference && (
          <>
            <Select
              label="Conference"
              value={conference.conference_id}
              options={conferences.map((c) => ({
                value: c.conference_id,
                label: c.conference_id === userConference?.conference_id ? `${c.name} (Yours)` : c.name,
              }))}
              onChange={setConferenceId}
            />
            <ConferenceLink conference={conference.abbrev} name={conference.name} />
          </>
        )}
        {level === "program" && <Select label="Program" value={programId} options={programOptions} onChange={setProgramId} search />}
      </div>
      {mountain.error !== undefined ? (
        <LoadError error={mountain.error} onRetry={mountain.retry} />
      ) : !mountain.data ? (
        <Skeleton rows={6} />
      ) : (
        <MountainBody mountain={mountain.data} title={title} showSchool={level !== "program"} onChanged={() => setChanges((n) => n + 1)} />
      )}
    </div>
  );
}
