import { useState } from "react";
import { api } from "../../shared/api/client";
import type { GameState } from "../../shared/api/saveAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { Button, ConfirmButton } from "../../shared/widgets/Button";
import { ErrorText } from "../../shared/widgets/States";
import { MISSED_FIELD, missedTheField, phaseActions, simResultToast, type ActionCommand, type PhaseAction } from "./phaseActions";
import { useGameActions, useGameState, usePhaseInputs, useUserTeam } from "../../shared/game/gameContext";
import { SigningResults } from "../recruiting/SigningResults";
import { signTheRest, type StaffSigning } from "../recruiting/staffSigning";

// The commands that answer the game state alone (the staff's signings are read around theirs).
function runCommand(command: Exclude<ActionCommand, { name: "finish_signing" }>): Promise<GameState> {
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
    case "game_state":
      return client.gameState();
  }
}

// The buttons in every in-game screen's header that move the season on.
export function PhaseActions() {
  const state = useGameState();
  const shell = useGameActions();
  const inputs = usePhaseInputs();
  const school = useUserTeam().program?.school ?? "";
  const { releasing, budgetDirty } = inputs;
  const [running, setRunning] = useState<string | null>(null);
  const [error, setError] = useState<unknown>(null);
  const [note, setNote] = useState<string | null>(null);
  const [signing, setSigning] = useState<StaffSigning | null>(null);
  const actions = phaseActions({
    state,
    view: inputs.view,
    trainingPicks: inputs.trainingPicks,
    budgetDirty,
    coachPoints: inputs.coachPoints,
  });

  // The staff's signings show in the same results dialog as a signing by hand.
  const signRest = async () => {
    const done = await signTheRest(school);
    shell.applyState(done.game);
    setSigning(done);
  };

  const run = async (action: PhaseAction) => {
    if (action.view) {
      shell.goTo(action.view);
      return;
    }
    setRunning(action.label);
    setError(null);
    setNote(null);
    const programId = state.user_program_id;
    try {
      if (action.command.name === "finish_signing") {
        await signRest();
        return;
      }
      let before: ScheduleGame[] = [];
      if (action.sim && programId !== null) before = await api().schedule({ programId });
      const after = await runCommand(action.command);
      shell.applyState(after);
      if (action.sim && programId !== null) {
        const result = simResultToast(before, await api().schedule({ programId }));
        if (result) shell.toast(result);
        // A postseason without the user's team says so, rather than playing on in silence.
        else if (state.phase === "postseason" && !after.game_day && missedTheField(await api().brackets(), programId)) setNote(MISSED_FIELD);
      }
    } catch (e) {
      setError(e);
    } finally {
      setRunning(null);
    }
  };

  const dialog = signing && <SigningResults report={signing.report} board={signing.board} school={school} onClose={() => setSigning(null)} />;
  if (actions.length === 0) return dialog;
  return (
    <div className="phase-actions">
      <ErrorText error={error} />
      {note && (
        <p className="phase-note" role="status">
          {note}
        </p>
      )}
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
      {dialog}
    </div>
  );
}
