// The "OVR by season" chart under a player's card: shown once he has two seasons or more; a failed
// load shows nothing.
import { api } from "../../shared/api/client";
import { OvrBySeason } from "../../shared/widgets/Charts";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";

export function OvrHistory({ playerId }: { playerId: number }) {
  const version = useVersion();
  const history = useLoad(() => api().playerHistory({ playerId }), [playerId, version]);
  const seasons = history.data ?? [];
  if (seasons.length < 2) return null;
  return (
    <>
      <h3>OVR by season</h3>
      <OvrBySeason seasons={seasons.map((s) => ({ season: s.year, ovr: s.ovr }))} />
    </>
  );
}
