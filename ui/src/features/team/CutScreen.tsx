// Cut Players, the task after Departing Players: releasing returning players to open roster spots
// for recruiting.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { ConfirmButton } from "../../shared/widgets/Button";
import { ErrorText } from "../../shared/widgets/States";
import { playerName } from "./roster";
import { releaseToast } from "./turnover";
import { useGameActions } from "../../shared/game/gameContext";
import { PlayerCard } from "./PlayerCard";
import { TurnoverScreen, useTurnover } from "./Turnover";

export function CutScreen() {
  const actions = useGameActions();
  const turnover = useTurnover("returning");
  const [cutting, setCutting] = useState(false);
  const [error, setError] = useState<unknown>(null);

  const cut = (player: RosterPlayer) => {
    setCutting(true);
    setError(null);
    actions.setReleasing(true);
    api()
      .releasePlayer({ playerId: player.id })
      .then(
        () => {
          actions.toast(releaseToast(player));
          turnover.clear();
          actions.bumpVersion();
        },
        (e: unknown) => setError(e),
      )
      .finally(() => {
        setCutting(false);
        actions.setReleasing(false);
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
              <ConfirmButton confirm={`Cut ${playerName(player)}`} confirmVariant="danger" busy={cutting} onConfirm={() => cut(player)}>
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
