// "Carved · Mount Rushmore": the year's carvings a season review shows; nothing when there are none
// or the read fails.
import { api } from "../../shared/api/client";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { reviewCarvings, type Review } from "./carvings";
import { CarvedCard } from "./MountainCards";
import "./rushmore.css";

export function CarvingsPanel({ year, review }: { year: number; review: Review }) {
  const version = useVersion();
  const game = useGameState();
  const carvings = useLoad(() => api().rushmoreCarvings({ year }), [year, version]);
  const shown = carvings.data ? reviewCarvings(carvings.data, review, game.user_program_id) : [];
  if (shown.length === 0) return null;
  return (
    <section className="carvings-panel">
      <h3>
        Carved · Mount Rushmore <span className="count">{shown.length}</span>
      </h3>
      <div className="carved-cards">
        {shown.map(({ carving, also }) => (
          <CarvedCard key={`${carving.scope}-${carving.face.player_id}`} carving={carving} also={also} />
        ))}
      </div>
    </section>
  );
}
