// Cut Players, the task after Departing Players: releasing returning players to open roster spots
// for recruiting.
import { useState } from "react";
import { api } from "../../api/client";
import type { RosterPlayer } from "../../api/types";
import { ConfirmButton } from "../../components/Button";
import { ErrorText } from "../../components/States";
import { playerName } from "../../team/roster";
import { releaseToast } from "../../team/turnover";
import { useGame } from "../gameContext";
import { PlayerCard } from "./PlayerCard";
import { TurnoverScreen, useTurnover } from "./Turnover";

export function CutScreen() {
  const game = useGame();
  const turnover = useTurnover("returning");
  const [cutting, setCutting] = useState(false);
  const [error, setError] = useState<unknown>(null);

  const cut = (player: RosterPlayer) => {
    setCutting(true);
    setError(null);
    game.setReleasing(true);
    api()
      .releasePlayer({ playerId: player.id })
      .then(
        () => {
          game.toast(releaseToast(player));
          turnover.clear();
          game.bumpVersion();
        },
        (e: unknown) => setError(e),
      )
      .finally(() => {
        setCutting(false);
        game.setReleasing(false);
      });
  };

  return (
    <TurnoverScreen
      title="Cut Players"
      text="Cuts are optional and permanent. Each cut opens another roster slot for recruiting."
      empty="No returning players"
      turnover={turnover}
      onSelect={() => setError(null)}
      panel={(player) => (
        <>
          <PlayerCard player={player}>
            <div className="card-foot">
              <ConfirmButton
                confirm={`Cut ${playerName(player)}`}
                confirmVariant="danger"
                busy={cutting}
                onConfirm={() => cut(player)}
              >
                Cut Player
              </ConfirmButton>
            </div>
          </PlayerCard>
          <ErrorText error={error} />
        </>
      )}
    />
  );
}
