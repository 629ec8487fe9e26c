// The frame of the roster turnover screens: the Departing, Returning and Open Slots tiles, the
// screen's line of text, the table of its group and the selected player's panel beside it.
import "./team.css";
import { useState, type ReactNode } from "react";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { DataTable } from "../../shared/widgets/DataTable";
import { EmptyState, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { turnoverCounts, turnoverPlayers, type TurnoverGroup } from "./turnover";
import { useUserTeam } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { NAME_COLUMN, OVR_COLUMN, POS_COLUMN, POT_COLUMN, YR_COLUMN } from "./playerColumns";

const COLUMNS = [POS_COLUMN, NAME_COLUMN, YR_COLUMN, OVR_COLUMN, POT_COLUMN];

// The group's players and the selected one: the one clicked, else the first.
export function useTurnover(group: TurnoverGroup) {
  const { roster } = useUserTeam();
  const [clicked, setClicked] = useState<number | null>(null);
  const players = roster ? turnoverPlayers(roster, group) : [];
  const player = players.find((p) => p.id === clicked) ?? players[0] ?? null;
  return { roster, players, player, click: setClicked, clear: () => setClicked(null) };
}

export function TurnoverScreen(props: {
  title: string;
  text: string;
  empty: string;
  turnover: ReturnType<typeof useTurnover>;
  onSelect?: (player: RosterPlayer) => void;
  panel: (player: RosterPlayer) => ReactNode;
}) {
  const { title, text, empty, turnover, onSelect, panel } = props;
  const { roster, players, player, click } = turnover;
  const counts = roster ? turnoverCounts(roster) : null;

  let body;
  if (!roster) body = <Skeleton />;
  else if (players.length > 0)
    body = (
      <DataTable
        label={title}
        rows={players}
        columns={COLUMNS}
        rowKey={(p) => p.id}
        defaultSort={{ key: "pos", dir: "asc" }}
        selected={player?.id ?? null}
        onSelect={(p) => {
          click(p.id);
          onSelect?.(p);
        }}
      />
    );

  return (
    <Screen title={title} detail={roster && (player ? panel(player) : <EmptyState title={empty} />)}>
      {counts && (
        <TileGrid columns={3}>
          <StatTile label="Departing" value={counts.departing} numeric />
          <StatTile label="Returning" value={counts.returning} numeric />
          <StatTile label="Open Slots" value={counts.open} numeric />
        </TileGrid>
      )}
      <p className="muted turnover-text">{text}</p>
      {body}
    </Screen>
  );
}
