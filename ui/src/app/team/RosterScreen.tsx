// The Roster screen: the user's hitters or pitchers with their ratings, and the selected player's
// card beside the table.
import { useState } from "react";
import type { RosterPlayer } from "../../api/types";
import { type Column, DataTable } from "../../components/DataTable";
import { GradeChip, PositionTag, RatingChip } from "../../components/Chips";
import { PlayerLink } from "../../components/Links";
import { Segmented } from "../../components/Segmented";
import { EmptyState, Skeleton } from "../../components/States";
import { StatTile, TileGrid } from "../../components/Tiles";
import { HITTER_RATINGS, PITCHER_RATINGS } from "../../format/ratings";
import { groupPlayers, playerName, positionOrder, potentialOrder, ratingOff, selectedPlayer, type RosterGroup } from "../../team/roster";
import { useGame } from "../gameContext";
import { useShellLinks } from "../shellContext";
import { Screen } from "../Screen";
import { PlayerCard } from "./PlayerCard";

function columns(group: RosterGroup): Column<RosterPlayer>[] {
  const ratings = group === "pitchers" ? PITCHER_RATINGS : HITTER_RATINGS;
  return [
    { key: "pos", label: "Pos", width: 52, sort: (p) => positionOrder(p.position), render: (p) => <PositionTag position={p.position} /> },
    {
      key: "name",
      label: "Name",
      sort: (p) => `${p.last_name} ${p.first_name}`,
      render: (p) => (
        <>
          <PlayerLink playerId={p.id}>{playerName(p)}</PlayerLink>
          <div className="faint">{[p.hometown, p.home_state].filter(Boolean).join(", ")}</div>
        </>
      ),
    },
    { key: "yr", label: "Yr", width: 44, sort: (p) => p.class, render: (p) => p.class },
    { key: "bt", label: "B/T", width: 52, hide: 1, render: (p) => `${p.bats}/${p.throws}` },
    { key: "ovr", label: "OVR", width: 56, align: "right", sort: (p) => p.ovr, render: (p) => <RatingChip value={p.ovr} /> },
    { key: "pot", label: "Pot", title: "Potential", width: 52, align: "center", sort: (p) => potentialOrder(p.potential), render: (p) => <GradeChip grade={p.potential} /> },
    ...ratings.map(([key, short, long], i): Column<RosterPlayer> => ({
      key,
      label: short,
      title: long,
      width: 52,
      align: "right",
      sort: (p) => p.ratings[i] ?? 0,
      render: (p) => <RatingChip value={p.ratings[i]} off={ratingOff(p.position, i)} />,
    })),
  ];
}

export function RosterScreen() {
  const game = useGame();
  const nationally = useShellLinks().schools.size;
  const [group, setGroup] = useState<RosterGroup>("hitters");
  // The player clicked in each group, kept while the other group is shown.
  const [clicked, setClicked] = useState<Record<RosterGroup, number | null>>({ hitters: null, pitchers: null });
  const roster = game.roster;
  const shown = roster ? groupPlayers(roster, group) : [];
  const player = selectedPlayer(shown, clicked[group]);

  let body;
  if (!roster) body = <Skeleton />;
  else if (shown.length === 0) body = <EmptyState title="No players" />;
  else
    body = (
      <DataTable
        key={group}
        label={group === "pitchers" ? "Pitchers" : "Hitters"}
        rows={shown}
        columns={columns(group)}
        rowKey={(p) => p.id}
        defaultSort={{ key: "pos", dir: "asc" }}
        selected={player?.id ?? null}
        onSelect={(p) => setClicked((c) => ({ ...c, [group]: p.id }))}
      />
    );

  return (
    <Screen title="Roster" detail={player && <PlayerCard player={player} />}>
      <div className="toolbar">
        <Segmented<RosterGroup>
          label="Roster group"
          value={group}
          onChange={setGroup}
          options={[
            { value: "hitters", label: "Hitters", count: roster ? groupPlayers(roster, "hitters").length : undefined },
            { value: "pitchers", label: "Pitchers", count: roster ? groupPlayers(roster, "pitchers").length : undefined },
          ]}
        />
      </div>
      {game.program && (
        <TileGrid columns={3}>
          <StatTile
            label="Prestige"
            value={game.program.prestige}
            numeric
            sub={game.prestigeRank !== null ? `No. ${game.prestigeRank} of ${nationally} nationally` : undefined}
          />
        </TileGrid>
      )}
      {body}
    </Screen>
  );
}
