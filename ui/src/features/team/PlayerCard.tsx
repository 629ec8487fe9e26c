// The player card beside the team tables: portrait, position, name, the card line, OVR and
// potential, and (unless left out) his ratings with those his position does not use marked off.
import "./team.css";
import type { ReactNode } from "react";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { GradeChip, PositionTag } from "../../shared/widgets/Chips";
import { PlayerLink } from "../../shared/widgets/Links";
import { Portrait } from "../../shared/portrait/Portrait";
import { RatingTiles, StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { classYear, playerSeed } from "../../shared/portrait/traits";
import { cardLine, playerName, ratingTiles } from "./roster";
import { useUserTeam } from "../../shared/game/gameContext";

export function PlayerCard({
  player,
  status,
  ratings = true,
  children,
}: {
  player: RosterPlayer;
  status?: ReactNode;
  ratings?: boolean;
  children?: ReactNode;
}) {
  const { program } = useUserTeam();
  const { tiles, off } = ratingTiles(player);
  return (
    <section className="player-card" aria-label="Player card">
      <div className="row">
        <Portrait seed={playerSeed(player)} colors={program?.colors} school={program?.school} year={classYear(player.class)} size={92} />
        <div>
          <PositionTag position={player.position} />
          {status && <span className="chip">{status}</span>}
          <h2>
            <PlayerLink playerId={player.id}>{playerName(player)}</PlayerLink>
          </h2>
          <p className="muted">{cardLine(player)}</p>
        </div>
      </div>
      <TileGrid columns={2}>
        <StatTile label="OVR" value={player.ovr} numeric rating={player.ovr} />
        <StatTile label="Potential" value={<GradeChip grade={player.potential} />} />
      </TileGrid>
      {ratings && (
        <>
          <h3>Ratings</h3>
          <RatingTiles ratings={tiles} off={off} />
        </>
      )}
      {children}
    </section>
  );
}
