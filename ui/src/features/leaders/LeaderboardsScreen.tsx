// The Leaderboards screen: a season's statistical leaders and the board of current ratings.
import { api } from "../../shared/api/client";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { Screen } from "../frame/Screen";
import { LeaderControls } from "./LeaderControls";

export function LeaderboardsScreen() {
  const version = useVersion();
  const user = useGameState().user_program_id;
  const { program } = useUserTeam();
  const meta = useLoad(() => api().recordsMeta(), [version]);
  let body;
  if (meta.error !== undefined) body = <LoadError error={meta.error} onRetry={meta.retry} />;
  else if (!meta.data) body = <Skeleton rows={8} />;
  else {
    const conference = meta.data.conferences.find((c) => c.abbrev === program?.conference);
    body = <LeaderControls meta={meta.data} userProgram={user} userConference={conference?.id ?? null} mode="leaderboards" />;
  }
  return <Screen title="Leaderboards">{body}</Screen>;
}
