// The controls of the leaders in their two modes (the Leaderboards screen and the History screen's
// record book): span, season, scope and group, then the boards of the group, one category's full
// ranking, or the ratings board.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { LeaderScope } from "../../shared/api/commandTypes";
import type { RecordTables } from "../../shared/api/historyAnswers";
import type { RecordsMeta } from "../../shared/api/leagueAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { Button } from "../../shared/widgets/Button";
import { Stepper } from "../../shared/widgets/Inputs";
import { ConferenceLink } from "../../shared/widgets/Links";
import { Segmented } from "../../shared/widgets/Segmented";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { BoardCard } from "./BoardCard";
import { FullRanking } from "./FullRanking";
import {
  categories,
  categoryAfterGroup,
  inCategoryOrder,
  ratesNote,
  scopeFromKey,
  scopeKey,
  shownYear,
  spanFor,
  type Mode,
  type SpanKind,
  type StatGroup,
} from "./leaders";
import { RatingsBoard } from "./RatingsBoard";
import "./leaders.css";

export interface LeaderControlsProps {
  meta: RecordsMeta;
  userProgram: number | null;
  userConference: number | null;
  mode: Mode;
  fixedScope?: LeaderScope;
}

const NO_GAMES = <EmptyState title="No games played" />;

function ScopeControls({
  meta,
  scope,
  userProgram,
  userConference,
  onScope,
}: {
  meta: RecordsMeta;
  scope: LeaderScope;
  userProgram: number | null;
  userConference: number | null;
  onScope: (key: string) => void;
}) {
  const firstConference = userConference ?? meta.conferences[0]?.id;
  const conference = scope.kind === "conference" ? meta.conferences.find((c) => c.id === scope.id) : undefined;
  return (
    <>
      <Segmented
        label="Scope"
        value={scope.kind}
        options={[
          { value: "national", label: "National" },
          { value: "conference", label: "Conference" },
          { value: "program", label: "Program" },
        ]}
        onChange={(kind) => {
          if (kind === "national") onScope("n");
          else if (kind === "conference" && firstConference !== undefined) onScope(`c:${firstConference}`);
          else if (kind === "program") onScope(`p:${userProgram ?? meta.programs[0]?.id ?? 0}`);
        }}
      />
      {scope.kind === "conference" && (
        <>
          <Select
            label="Conference"
            value={scope.id}
            options={meta.conferences.map((c) => ({ value: c.id, label: c.id === userConference ? `${c.name ?? c.abbrev} (Yours)` : (c.name ?? c.abbrev) }))}
            onChange={(id) => onScope(`c:${id}`)}
          />
          {conference && (
            <ConferenceLink conference={conference.abbrev} name={conference.name}>
              Conference page
            </ConferenceLink>
          )}
        </>
      )}
      {scope.kind === "program" && (
        <Select
          label="Program"
          search
          value={scope.id}
          options={[...meta.programs]
            .sort((a, b) => a.school.localeCompare(b.school))
            .map((p) => ({ value: p.id, label: p.id === userProgram ? `${p.school} (Yours)` : p.school }))}
          onChange={(id) => onScope(`p:${id}`)}
        />
      )}
    </>
  );
}

export function LeaderControls({ meta, userProgram, userConference, mode, fixedScope }: LeaderControlsProps) {
  const version = useVersion();
  const [spanKind, setSpanKind] = useState<SpanKind>(mode === "records" ? "best_seasons" : "season");
  const [chosenYear, setYear] = useState<number | null>(null);
  const [chosenScope, setScope] = useState("n");
  const [group, setGroup] = useState<StatGroup>("batting");
  const [category, setCategory] = useState<string | null>(null);

  const year = shownYear(meta.years, chosenYear);
  const span = spanFor(mode, spanKind, year);
  const scope = fixedScope ?? scopeFromKey(chosenScope);
  const pitching = group === "pitching";
  const asking = group !== "ratings" && span !== null && meta.years.length > 0;
  const spanText = JSON.stringify(span);
  const key = scopeKey(scope);
  const boards = useLoad<RecordTables | null>(() => {
    if (!asking || span === null) return Promise.resolve(null);
    if (category === null) return api().leaders({ span, scope });
    return api().leaderboard({ span, scope, stat: category, pitching });
  }, [asking, spanText, key, version, category, pitching]);

  if (mode === "records" && meta.years.length === 0) return NO_GAMES;

  const note = ratesNote(group, span?.kind ?? "season");
  const years = span !== null && span.kind !== "season";
  const groupOptions = [
    { value: "batting" as StatGroup, label: "Batting" },
    { value: "pitching" as StatGroup, label: "Pitching" },
    ...(mode === "leaderboards" ? [{ value: "ratings" as StatGroup, label: "Ratings" }] : []),
  ];

  let content;
  if (group === "ratings") content = <RatingsBoard scope={scope} userProgram={userProgram} />;
  else if (meta.years.length === 0) content = NO_GAMES;
  else if (boards.error !== undefined) content = <LoadError error={boards.error} onRetry={boards.retry} label="Retry rankings" />;
  else if (!boards.data) content = <Skeleton rows={8} />;
  else {
    const list = pitching ? boards.data.pitching : boards.data.batting;
    if (category !== null) {
      const board = list[0];
      content = (
        <>
          <div className="toolbar">
            <Button size="small" onClick={() => setCategory(null)}>
              All categories
            </Button>
            <Select label="Category" value={category} options={categories(group).map((c) => ({ value: c, label: c }))} onChange={setCategory} />
          </div>
          {board ? (
            <FullRanking key={`${category}-${spanText}-${key}`} board={board} pitching={pitching} years={years} userProgram={userProgram} />
          ) : (
            <EmptyState title="No qualifiers" />
          )}
        </>
      );
    } else
      content = (
        <div className="board-grid">
          {inCategoryOrder(list, group).map((b) => (
            <BoardCard key={b.stat} board={b} limit={mode === "records" ? 10 : 5} years={years} userProgram={userProgram} onOpen={() => setCategory(b.stat)} />
          ))}
        </div>
      );
  }

  return (
    <div className="leader-controls">
      <div className="toolbar">
        {mode === "records" && (
          <Segmented
            label="Span"
            value={spanKind}
            options={[
              { value: "best_seasons", label: "Single season" },
              { value: "career", label: "Career" },
            ]}
            onChange={setSpanKind}
          />
        )}
        {span?.kind === "season" && group !== "ratings" && year !== null && (
          <Stepper label="Season" items={meta.years.map((y) => ({ value: y, label: String(y) }))} value={year} onChange={setYear} />
        )}
        {!fixedScope && <ScopeControls meta={meta} scope={scope} userProgram={userProgram} userConference={userConference} onScope={setScope} />}
        <Segmented
          label="Stat group"
          value={group}
          options={groupOptions}
          onChange={(g) => {
            setCategory(categoryAfterGroup(category, g));
            setGroup(g);
          }}
        />
        <span className="muted rates-note" title={note.title}>
          {note.text}
        </span>
      </div>
      {content}
    </div>
  );
}
