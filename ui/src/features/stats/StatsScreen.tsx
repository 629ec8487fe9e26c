// The Stats screen: the user's program's season statistics.
import "./stats.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { StatsControls, StatsTable } from "./StatsTables";
import type { StatDetail, StatGroup } from "./StatsTables";

export function StatsScreen() {
  const state = useGameState();
  const version = useVersion();
  const programId = state.user_program_id;
  const [group, setGroup] = useState<StatGroup>("batting");
  const [detail, setDetail] = useState<StatDetail>("standard");
  const stats = useLoad(() => api().teamStats({ programId }), [programId, version]);

  let body;
  if (stats.error !== undefined) body = <LoadError error={stats.error} onRetry={stats.retry} />;
  else if (!stats.data) body = <Skeleton />;
  else if (stats.data.batting.length === 0) body = <EmptyState title="No games played" />;
  else body = <StatsTable stats={stats.data} group={group} detail={detail} />;

  return (
    <Screen title="Stats" tools={<StatsControls group={group} detail={detail} onGroup={setGroup} onDetail={setDetail} />}>
      {body}
    </Screen>
  );
}
