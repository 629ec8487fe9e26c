// The in-game shell: navigation, the current view, the back stack, the header line and the
// refresh model. It lives inside a notice area; its state is useShellState's.
import { useMemo, type CSSProperties } from "react";
import type { GameState } from "../../shared/api/saveAnswers";
import { GameActionsContext, GameStateContext, PhaseInputsContext, UserTeamContext, VersionContext } from "../../shared/game/gameContext";
import { ShellLinksContext } from "../../shared/game/shellLinks";
import { ShownPageContext } from "../../shared/game/shownPage";
import { useNavigationPosition } from "../../shared/prefs/useNavigationPosition";
import { schoolTheme } from "../../shared/theme/teamTheme";
import { useTeamTheme } from "../../shared/theme/useTeamTheme";
import { PlayerPage } from "../player/PlayerPage";
import { SettingsDialog } from "../settings/SettingsDialog";
import { navItems } from "./navItems";
import { PageScreen, ROUTES } from "./routes";
import { Sidebar } from "./Sidebar";
import { useShellState } from "./useShellState";

export interface ShellProps {
  state: GameState;
  onState: (state: GameState) => void;
  onMainMenu: () => void;
}

export function Shell({ state, onState, onMainMenu }: ShellProps) {
  const shell = useShellState(state, onState);
  const position = useNavigationPosition();
  useTeamTheme(shell.program?.colors);

  const { view, place, schools, inputs } = shell;
  const phase = state.phase;
  const items = navItems({ phase, hasGameDay: state.game_day !== null, view, trainingPicks: inputs.trainingPicks, coachPoints: inputs.coachPoints });
  const wash = view === "program" ? schoolTheme(schools.get(place.program ?? -1)?.colors)?.["--team"] : undefined;
  // No preview cards over a player's page, nor on the Recruiting screen.
  const previews = shell.playerId === null && !(view === "phase" && phase === "recruiting");
  const links = useMemo(() => ({ ...shell.links, previews }), [shell.links, previews]);
  return (
    <GameStateContext.Provider value={state}>
      <VersionContext.Provider value={shell.version}>
        <GameActionsContext.Provider value={shell.actions}>
          <UserTeamContext.Provider value={shell.team}>
            <PhaseInputsContext.Provider value={inputs}>
              <ShellLinksContext.Provider value={links}>
                <div className={`frame nav-${position}`}>
                  <Sidebar
                    items={items}
                    view={view}
                    position={position}
                    onNavigate={shell.actions.goTo}
                    onMainMenu={onMainMenu}
                    onSettings={() => shell.openSettings(true)}
                    hint={shell.hint}
                    onDismissHint={shell.dismissHint}
                  />
                  <div className="frame-body" style={wash ? ({ ["--wash" as string]: wash } as CSSProperties) : undefined}>
                    <ShownPageContext.Provider value={place}>
                      <PageScreen key={`${view}-${place.program}-${place.conference}`} page={ROUTES[view]} />
                    </ShownPageContext.Provider>
                  </div>
                </div>
                {shell.playerId !== null && <PlayerPage playerId={shell.playerId} onClose={shell.closePlayer} />}
                {shell.settingsOpen && <SettingsDialog onClose={() => shell.openSettings(false)} />}
              </ShellLinksContext.Provider>
            </PhaseInputsContext.Provider>
          </UserTeamContext.Provider>
        </GameActionsContext.Provider>
      </VersionContext.Provider>
    </GameStateContext.Provider>
  );
}
