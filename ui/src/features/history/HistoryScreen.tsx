// The History screen: everything the league remembers, in views: the champions of every season,
// the all-time ledger, one program's history, hometowns, the Mount Rushmore, the record book and
// the awards.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { RecordsMeta } from "../../shared/api/leagueAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { Segmented } from "../../shared/widgets/Segmented";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { AwardsView } from "../awards/AwardsView";
import { Screen } from "../frame/Screen";
import { LeaderControls } from "../leaders/LeaderControls";
import { RushmoreView } from "../rushmore/RushmoreView";
import { HometownsView } from "./HometownsView";
import { LeagueView } from "./LeagueView";
import { ProgramHistoryBlock } from "./ProgramHistoryBlock";
import { useProgramChoice } from "./useProgramChoice";
import { TimelineView } from "./TimelineView";
import "./history.css";

export type HistoryView = "timeline" | "league" | "program" | "hometowns" | "rushmore" | "records" | "awards";

const VIEWS: { value: HistoryView; label: string }[] = [
  { value: "timeline", label: "Timeline" },
  { value: "league", label: "League" },
  { value: "program", label: "Program History" },
  { value: "hometowns", label: "Hometowns" },
  { value: "rushmore", label: "Rushmore" },
  { value: "records", label: "Record Book" },
  { value: "awards", label: "Awards" },
];

function ProgramHistoryView({ meta }: { meta: RecordsMeta }) {
  const { program, select } = useProgramChoice(meta.programs);
  return (
    <div className="program-history-view">
      <div className="toolbar">{select}</div>
      {program && <ProgramHistoryBlock key={program.id} programId={program.id} school={program.school} />}
    </div>
  );
}

function View({ view, meta }: { view: HistoryView; meta: RecordsMeta }) {
  const { program } = useUserTeam();
  const user = useGameState().user_program_id;
  const userConference = meta.conferences.find((c) => c.abbrev === program?.conference);
  switch (view) {
    case "timeline":
      return <TimelineView conferences={meta.conferences} userConference={userConference} />;
    case "league":
      return <LeagueView conferences={meta.conferences} />;
    case "program":
      return <ProgramHistoryView meta={meta} />;
    case "rushmore":
      return <RushmoreView />;
    case "awards":
      return <AwardsView />;
    case "hometowns":
      return <HometownsView meta={meta} />;
    case "records":
      return <LeaderControls meta={meta} userProgram={user} userConference={userConference?.id ?? null} mode="records" />;
  }
}

export function HistoryScreen() {
  const version = useVersion();
  const meta = useLoad(() => api().recordsMeta(), [version]);
  const [view, setView] = useState<HistoryView>("timeline");
  return (
    <Screen title="History" tools={<Segmented label="History view" value={view} options={VIEWS} onChange={setView} />}>
      {meta.error !== undefined ? (
        <LoadError error={meta.error} onRetry={meta.retry} />
      ) : !meta.data ? (
        <Skeleton rows={8} />
      ) : (
        <View view={view} meta={meta.data} />
      )}
    </Screen>
  );
}
