// Departing Players, the roster turnover phase's own screen: the seniors who graduate, each with
// his college career and honours.
import { api } from "../../shared/api/client";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { isPitcher } from "../../shared/format/ratings";
import { useLoad } from "../../shared/api/useLoad";
import { careerSummary, honorsNewestFirst, honorText } from "./careerLines";
import { useVersion } from "../../shared/game/gameContext";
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
  const version = useVersion();
  const profile = useLoad(() => api().playerProfile({ playerId: player.id }), [player.id, version]);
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
