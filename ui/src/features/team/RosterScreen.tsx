// The Roster screen: the user's hitters or pitchers with their ratings, or the hometown map of the
// roster, and the selected player's card beside them.
import "./team.css";
import { useState } from "react";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import type { Column } from "../../shared/widgets/DataTable";
import { EmptyState, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { groupPlayers, selectedPlayer, type RosterGroup } from "./roster";
import { OVR_COLUMN, POS_COLUMN, POT_COLUMN, ratingColumns, WHOLE_NAME_COLUMN, YR_COLUMN } from "./playerColumns";
import { useUserTeam } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { Screen } from "../frame/Screen";
import { prestigeRank } from "./prestigeRank";
import { GroupSwitch, GroupTable, useGroups } from "./rosterGroups";
import { OvrHistory } from "./OvrHistory";
import { PlayerCard } from "./PlayerCard";
import { RosterMap } from "./RosterMap";
import { Segmented } from "../../shared/widgets/Segmented";

type RosterView = "table" | "map";

function columns(group: RosterGroup): Column<RosterPlayer>[] {
  return [
    POS_COLUMN,
    WHOLE_NAME_COLUMN,
    YR_COLUMN,
    { key: "bt", label: "B/T", width: 52, hide: 1, render: (p) => `${p.bats}/${p.throws}` },
    OVR_COLUMN,
    POT_COLUMN,
    ...ratingColumns(group),
  ];
}

export function RosterScreen() {
  const { program, roster } = useUserTeam();
  const { schools } = useShellLinks();
  const { group, setGroup, clicked, click } = useGroups();
  const [view, setView] = useState<RosterView>("table");
  const [mapClicked, setMapClicked] = useState<number | null>(null);
  const shown = roster ? groupPlayers(roster, group) : [];
  const onMap = view === "map" ? roster?.find((p) => p.id === mapClicked) : undefined;
  const player = onMap ?? selectedPlayer(shown, clicked);
  const prestige = program && (
    <StatTile label="Prestige" value={program.prestige} numeric sub={`No. ${prestigeRank(program.prestige, schools.values())} of ${schools.size} nationally`} />
  );

  let body;
  if (!roster) body = <Skeleton />;
  else if (shown.length === 0) body = <EmptyState title="No players" />;
  else
    body = (
      <GroupTable group={group} rows={shown} columns={columns(group)} defaultSort={{ key: "pos", dir: "asc" }} selected={player?.id ?? null} onSelect={click} />
    );

  return (
    <Screen
      title="Roster"
      detail={
        player && (
          <PlayerCard player={player}>
            <OvrHistory playerId={player.id} />
          </PlayerCard>
        )
      }
    >
      <div className="toolbar">
        <Segmented<RosterView>
          label="Roster view"
          value={view}
          onChange={setView}
          options={[
            { value: "table", label: "Table" },
            { value: "map", label: "Map" },
          ]}
        />
      </div>
      {view === "map" ? (
        program && (
          <RosterMap
            programId={program.id}
            school={program.school}
            rosterSize={roster?.length ?? 0}
            lead={prestige}
            selected={player?.id ?? null}
            onSelect={setMapClicked}
          />
        )
      ) : (
        <>
          <GroupSwitch
            group={group}
            onChange={setGroup}
            counts={roster ? [groupPlayers(roster, "hitters").length, groupPlayers(roster, "pitchers").length] : undefined}
          />
          {prestige && <TileGrid columns={3}>{prestige}</TileGrid>}
          {body}
        </>
      )}
    </Screen>
  );
}
