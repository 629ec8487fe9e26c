// What the in-game shell shares with its screens, one context per concern, so that a screen
// re-renders only for what it reads: the game state, the version of the save's data (raised after
// every change), the user's team, the shell's actions (which never change) and what the phase
// actions weigh. The links to program, conference and player pages are in shellLinks.
import { createContext, useContext } from "react";
import type { ProgramListEntry } from "../api/programAnswers";
import type { GameState } from "../api/saveAnswers";
import type { StandingsRow } from "../api/standingsAnswers";
import type { RosterPlayer } from "../api/teamAnswers";
import type { ToastInput } from "../widgets/toastQueue";
import type { ViewKey } from "./views";

export interface UserTeam {
  program: ProgramListEntry | undefined;
  roster: RosterPlayer[] | undefined;
  standingsRow: StandingsRow | null;
}

export interface GameActions {
  // The step every screen that changes the season runs with the answered game state.
  applyState: (state: GameState) => void;
  bumpVersion: () => void;
  bumpLeague: () => void;
  goTo: (view: ViewKey) => void;
  back: () => void;
  setTab: (tab: string) => void;
  setReleasing: (busy: boolean) => void;
  setBudgetDirty: (dirty: boolean) => void;
  toast: (toast: ToastInput) => void;
}

// The view shown and the shell's counts and flags that decide the phase actions.
export interface PhaseInputs {
  view: ViewKey;
  trainingPicks: number;
  coachPoints: number;
  releasing: boolean;
  budgetDirty: boolean;
}

export const GameStateContext = createContext<GameState | null>(null);
export const VersionContext = createContext(0);
export const UserTeamContext = createContext<UserTeam>({ program: undefined, roster: undefined, standingsRow: null });
export const GameActionsContext = createContext<GameActions | null>(null);
export const PhaseInputsContext = createContext<PhaseInputs | null>(null);

function inShell<T>(value: T | null): T {
  if (value === null) throw new Error("used outside the in-game shell");
  return value;
}

export function useGameState(): GameState {
  return inShell(useContext(GameStateContext));
}

export function useVersion(): number {
  return useContext(VersionContext);
}

export function useUserTeam(): UserTeam {
  return useContext(UserTeamContext);
}

export function useGameActions(): GameActions {
  return inShell(useContext(GameActionsContext));
}

export function usePhaseInputs(): PhaseInputs {
  return inShell(useContext(PhaseInputsContext));
}
