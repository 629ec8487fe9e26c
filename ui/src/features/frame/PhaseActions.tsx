import { useState } from "react";
import { api } from "../../shared/api/client";
import type { GameState } from "../../shared/api/saveAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { ErrorText } from "../../shared/widgets/States";
import { phaseActions, simResultToast, type ActionCommand, type PhaseAction } from "./phaseActions";
import { useGameActions, useGameState, usePhaseInputs } from "../../shared/game/gameContext";

function runCommand(command: ActionCommand): Promise<GameState> {
  const client = api();
  switch (command.name) {
    case "sim":
      return client.sim({ scope: command.scope });
    case "play_next_game":
      return client.playNextGame();
    case "advance":
      return client.advance();
    case "end_recruiting_week":
      return client.endRecruitingWeek();
    case "finish_signing":
      return client.finishSigning();
    case "game_state":
      return client.gameState();
  }
}

// The buttons in every in-game screen's header that move the season on.
export function PhaseActions() {
  const state = useGameState();
  const shell = useGameActions();
  const inputs = usePhaseInputs();
  const { releasing, budgetDirty } = inputs;
  const [running, setRunning] = useState<string | null>(null);
  const [error, setError] = useState<unknown>(null);
  const actions = phaseActions({
    state,
    view: inputs.view,
    trainingPicks: inputs.trainingPicks,
    budgetDirty,
    coachPoints: inputs.coachPoints,
  });

  const run = async (action: PhaseAction) => {
    if (action.view) {
      shell.goTo(action.view);
      return;
    }
    setRunning(action.label);
    setError(null);
    const programId = state.user_program_id;
    try {
      let before: ScheduleGame[] = [];
      if (action.sim && programId !== null) before = await api().schedule({ programId });
      shell.applyState(await runCommand(action.command));
      if (action.sim && programId !== null) {
        const result = simResultToast(before, await api().schedule({ programId }));
        if (result) shell.toast(result);
      }
    } catch (e) {
      setError(e);
    } finally {
      setRunning(null);
    }
  };

  if (actions.length === 0) return null;
  return (
    <div className="phase-actions">
      <ErrorText error={error} />
      <div className="buttons">
        {actions.map((action) => {
          const common = {
            variant: action.primary ? ("primary" as const) : ("default" as const),
            disabled: action.disabled || (running !== null && running !== action.label) || releasing,
            busy: running === action.label,
            title: action.tooltip,
            children: action.label,
          };
          return action.confirm ? (
            <ConfirmButton key={action.label} {...common} confirm={action.confirm} onConfirm={() => run(action)} />
          ) : (
            <Button key={action.label} {...common} onClick={() => run(action)} />
          );
        })}
      </div>
    </div>
  );
}
