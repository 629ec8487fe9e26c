// The Roster's Map view: the hometown map of the players on the roster now, led by the Prestige
// tile.
import { useMemo, type ReactNode } from "react";
import { api } from "../../shared/api/client";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { HometownMap } from "../../shared/hometown/HometownMap";
import { LoadError, Skeleton } from "../../shared/widgets/States";

export function RosterMap(props: {
  programId: number;
  school: string;
  rosterSize: number;
  lead: ReactNode;
  selected: number | null;
  onSelect: (playerId: number) => void;
}) {
  const { programId, school, rosterSize, lead, selected, onSelect } = props;
  const version = useVersion();
  const map = useLoad(() => api().hometownMap({ programId }), [programId, version, rosterSize]);
  const players = useMemo(() => map.data?.players.filter((p) => p.current) ?? [], [map.data]);
  if (map.error) return <LoadError error={map.error} onRetry={map.retry} />;
  if (!map.data) return <Skeleton />;
  return <HometownMap map={map.data} players={players} school={school} selected={selected} onSelect={onSelect} lead={lead} />;
}
