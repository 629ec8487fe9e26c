// What the in-game shell shares with its screens.
import { createContext, useContext } from "react";
import type { ProgramListEntry } from "../api/programAnswers";
import type { GameState } from "../api/saveAnswers";
import type { StandingsRow } from "../api/standingsAnswers";
import type { RosterPlayer } from "../api/teamAnswers";
import type { ToastInput } from "../widgets/toastQueue";

export interface Game {
  state: GameState;
  version: number;
  view: string;
  program: ProgramListEntry | undefined;
  roster: RosterPlayer[] | undefined;
  standingsRow: StandingsRow | null;
  prestigeRank: number | null;
  trainingPicks: number;
  coachPoints: number;
  releasing: boolean;
  budgetDirty: boolean;
  // The step every screen that changes the season runs with the answered game state.
  applyState: (state: GameState) => void;
  bumpVersion: () => void;
  bumpLeague: () => void;
  goTo: (view: string) => void;
  back: () => void;
  setTab: (tab: string) => void;
  setReleasing: (busy: boolean) => void;
  setBudgetDirty: (dirty: boolean) => void;
  toast: (toast: ToastInput) => void;
}

export const GameContext = createContext<Game | null>(null);

export function useGame(): Game {
  const game = useContext(GameContext);
  if (!game) throw new Error("useGame outside the in-game shell");
  return game;
}
