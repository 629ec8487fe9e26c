// What the in-game shell offers the screens inside it. Outside the shell the links still render
// and their moves do nothing.
import { createContext, useContext } from "react";
import type { ProgramListEntry } from "../api/programAnswers";

export interface ShellLinks {
  schools: ReadonlyMap<number, ProgramListEntry>;
  openProgram: (programId: number) => void;
  openConference: (conference: string | number) => void;
  openPlayer: (playerId: number) => void;
  // Whether player links show preview cards (not while a player page is open); true when absent.
  previews?: boolean;
}

export const ShellLinksContext = createContext<ShellLinks>({
  schools: new Map(),
  openProgram: () => {},
  openConference: () => {},
  openPlayer: () => {},
});

export function useShellLinks(): ShellLinks {
  return useContext(ShellLinksContext);
}
