import { useCallback, useEffect, useState } from "react";
import { api } from "./shared/api/client";
import type { GameState } from "./shared/api/saveAnswers";
import { ToastArea } from "./shared/widgets/Toasts";
import { installFullscreenKeyHandler } from "./shared/prefs/fullscreenKey";
import { installZoomKeyHandler } from "./shared/prefs/uiScale";
import { installNaming } from "./shared/season/naming";
import { ChooseProgram } from "./features/choose/ChooseProgram";
import { MainMenu } from "./features/menu/MainMenu";
import { Shell } from "./features/shell/Shell";

// The root switch: the main menu while no save is open, the program choice while the save has no
// program, otherwise the in-game shell.
export function Root() {
  const [state, setState] = useState<GameState | null>(null);

  useEffect(() => {
    installZoomKeyHandler();
    installFullscreenKeyHandler(api());
  }, []);
  installNaming(state?.naming);

  // Leaving closes the save and returns to the main menu whether or not the close succeeds.
  const leave = useCallback(() => {
    api()
      .closeSave()
      .catch(() => {})
      .finally(() => setState(null));
  }, []);

  if (!state) return <MainMenu onState={setState} />;
  if (state.user_program_id === null) return <ChooseProgram state={state} onState={setState} onMainMenu={leave} />;
  return (
    <ToastArea sidebar>
      <Shell key={state.save_id} state={state} onState={setState} onMainMenu={leave} />
    </ToastArea>
  );
}
