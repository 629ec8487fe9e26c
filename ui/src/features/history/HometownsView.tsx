// The Hometowns view of the History screen: where any program's players came from, over all time,
// the last ten or five years, or the roster now.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { RecordsMeta } from "../../shared/api/leagueAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { HometownMap } from "../../shared/hometown/HometownMap";
import { playersInSpan, type MapSpan } from "../../shared/hometown/hometown";
import { Segmented } from "../../shared/widgets/Segmented";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { useProgramChoice } from "./useProgramChoice";

const SPANS: { value: MapSpan; label: string }[] = [
  { value: "all", label: "All-Time" },
  { value: "last10", label: "Last 10" },
  { value: "last5", label: "Last 5" },
  { value: "roster", label: "Roster" },
];

function ProgramMap({ programId, school, span, awardYear }: { programId: number; school: string; span: MapSpan; awardYear: number | null }) {
  const version = useVersion();
  const [selected, setSelected] = useState<number | null>(null);
  const map = useLoad(() => api().hometownMap({ programId }), [programId, version]);
  if (map.error !== undefined) return <LoadError error={map.error} onRetry={map.retry} />;
  if (!map.data) return <Skeleton rows={8} />;
  const players = playersInSpan(map.data.players, span, awardYear);
  return <HometownMap map={map.data} players={players} school={school} selected={selected} onSelect={setSelected} showYears states={20} />;
}

export function HometownsView({ meta }: { meta: RecordsMeta }) {
  const { program, select } = useProgramChoice(meta.programs);
  const [span, setSpan] = useState<MapSpan>("all");
  return (
    <div className="hometowns-view">
      <div className="toolbar">
        {select}
        <Segmented label="Span" value={span} options={SPANS} onChange={setSpan} />
      </div>
      {program && <ProgramMap key={program.id} programId={program.id} school={program.school} span={span} awardYear={meta.award_years[0] ?? null} />}
    </div>
  );
}
