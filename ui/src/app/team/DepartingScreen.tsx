// Departing Players, the roster turnover phase's own screen: the seniors who graduate, each with
// his college career and honours.
import { api } from "../../api/client";
import type { RosterPlayer } from "../../api/types";
import { LoadError, Skeleton } from "../../components/States";
import { StatTile, TileGrid } from "../../components/Tiles";
import { isPitcher } from "../../format/ratings";
import { useLoad } from "../../components/useLoad";
import { careerSummary, honorsNewestFirst, honorText, type PlayerProfile } from "../../team/career";
import { useGame } from "../gameContext";
import { PlayerCard } from "./PlayerCard";
import { TurnoverScreen, useTurnover } from "./Turnover";

export function DepartingScreen() {
  const turnover = useTurnover("departing");
  return (
    <TurnoverScreen
      title="Departing Players"
      text="These seniors are graduating. Next, review your returning players before recruiting."
      empty="No departing players"
      turnover={turnover}
      panel={(player) => (
        <PlayerCard player={player} status="Graduating">
          <Career player={player} />
        </PlayerCard>
      )}
    />
  );
}

function Career({ player }: { player: RosterPlayer }) {
  const game = useGame();
  const profile = useLoad(() => api().playerProfile({ playerId: player.id }) as Promise<PlayerProfile>, [player.id, game.version]);
  if (profile.error) return <LoadError error={profile.error} onRetry={profile.retry} />;
  if (!profile.data) return <Skeleton rows={3} />;

  const summary = careerSummary(profile.data, isPitcher(player.position));
  if (!summary) return <p className="muted">No college games.</p>;
  const honors = honorsNewestFirst(profile.data.honors);
  return (
    <>
      <h3>
        Career · {summary.seasons} {summary.seasons === 1 ? "season" : "seasons"}
      </h3>
      <TileGrid columns={3}>
        {summary.tiles.map(([label, value]) => (
          <StatTile key={label} label={label} value={value} numeric />
        ))}
      </TileGrid>
      {honors.length > 0 && (
        <>
          <h3>
            Honors <span className="muted">{honors.length}</span>
          </h3>
          <ul className="honors">
            {honors.map((h, i) => (
              <li key={i}>
                <span className="num">{h.year}</span> {honorText(h)}
              </li>
            ))}
          </ul>
        </>
      )}
    </>
  );
}
