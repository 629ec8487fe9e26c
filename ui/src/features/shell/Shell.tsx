import { useCallback, useEffect, useMemo, useRef, useState, type CSSProperties } from "react";
import { api } from "../../shared/api/client";
import { errorText } from "../../shared/api/transport";
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import type { GameState } from "../../shared/api/saveAnswers";
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { useToast } from "../../shared/widgets/Toasts";
import { PHASE_HINTS, phaseViewKey, shownView, startView } from "../../shared/season/phases";
import { navItems } from "./navItems";
import { back, goToView, openConference, openProgram, setTab, startPlaces, type Places } from "./places";
import { achievementToast } from "../../shared/widgets/toastQueue";
import { takeHint } from "../../shared/prefs/hints";
import { useNavigationPosition } from "../../shared/prefs/useNavigationPosition";
import { schoolTheme } from "../../shared/theme/teamTheme";
import { useTeamTheme } from "../../shared/theme/useTeamTheme";
import { GameContext, type Game } from "../../shared/game/gameContext";
import { ShellLinksContext, type ShellLinks } from "../../shared/game/shellLinks";
import { SettingsDialog } from "../settings/SettingsDialog";
import { Sidebar } from "./Sidebar";
import { PlayerPanel, viewTitle, ViewScreen } from "./routes";

// A load repeated whenever its keys change; a late answer for old keys is dropped, a failure
// leaves the fallback.
function useQuiet<T>(load: (() => Promise<T>) | null, keys: unknown[], fallback: T): T {
  const [value, setValue] = useState<T>(fallback);
  const loader = useRef(load);
  loader.current = load;
  useEffect(() => {
    let live = true;
    setValue(fallback);
    const run = loader.current;
    if (run) run().then((v) => live && setValue(v), () => {});
    return () => {
      live = false;
    };
    // eslint-disable-next-line react-hooks/exhaustive-deps
  }, keys);
  return value;
}

function userRow(conferences: StandingsConference[] | null, programId: number | null): StandingsRow | null {
  for (const conference of conferences ?? []) {
    const row = conference.rows.find((r) => r.program_id === programId);
    if (row) return row;
  }
  return null;
}

export interface ShellProps {
  state: GameState;
  onState: (state: GameState) => void;
  onMainMenu: () => void;
}

// The in-game shell: navigation, the current view, the back stack, the header line and the
// refresh model. It lives inside a notice area.
export function Shell({ state, onState, onMainMenu }: ShellProps) {
  const toast = useToast();
  const [places, setPlaces] = useState<Places>(() => startPlaces(startView(state)));
  const [version, setVersion] = useState(0);
  const [league, setLeague] = useState(0);
  const [releasing, setReleasing] = useState(false);
  const [budgetDirty, setBudgetDirty] = useState(false);
  const [settingsOpen, setSettingsOpen] = useState(false);
  const [playerId, setPlayerId] = useState<number | null>(null);
  const [linkError, setLinkError] = useState<string | null>(null);
  const position = useNavigationPosition();
  const programId = state.user_program_id;
  const phase = state.phase;
  const shown = useRef(state);
  shown.current = state;

  const schoolList = useQuiet<ProgramListEntry[]>(() => api().listPrograms(), [league], []);
  const roster = useQuiet<RosterPlayer[] | undefined>(
    programId === null ? null : () => api().roster({ programId }).then((r) => r.players),
    [programId, version],
    undefined,
  );
  const standings = useQuiet<StandingsConference[] | null>(() => api().standings(), [programId, version], null);
  const trainingPicks = useQuiet(
    phase === "preseason" ? () => api().training().then((t) => Math.max(0, t.max - t.used)) : null,
    [phase, version],
    0,
  );
  const coachPoints = useQuiet(
    phase === "postseason_wrap" ? () => api().coachingCareer().then((c) => c.coach.points) : null,
    [phase, version],
    0,
  );

  // The phase hint, when the shell starts and whenever the phase changes.
  useEffect(() => {
    const hint = PHASE_HINTS[phase];
    if (hint && takeHint(phase)) toast({ ...hint, hold: true });
  }, [phase, toast]);

  const schools = useMemo(() => new Map(schoolList.map((p) => [p.id, p])), [schoolList]);
  const program = programId !== null ? schools.get(programId) : undefined;
  useTeamTheme(program?.colors);

  const prestigeRank = useMemo(() => {
    if (!program) return null;
    return 1 + schoolList.filter((p) => p.prestige > program.prestige).length;
  }, [program, schoolList]);

  const applyState = useCallback(
    (next: GameState) => {
      const before = shown.current;
      if (next.phase !== before.phase) setPlaces((p) => goToView(p, phaseViewKey(next.phase)));
      if (next.game_day && next.game_day.game_id !== before.game_day?.game_id) setPlaces((p) => goToView(p, "game"));
      onState(next);
      setVersion((v) => v + 1);
      api()
        .takeUnlocks()
        .then(
          (unlocks) => {
            for (const achievement of unlocks ?? []) toast(achievementToast(achievement));
          },
          () => {},
        );
    },
    [onState, toast],
  );

  const goTo = useCallback((view: string) => setPlaces((p) => goToView(p, view)), []);
  const links: ShellLinks = useMemo(
    () => ({
      version,
      schools,
      openProgram: (id) => setPlaces((p) => openProgram(p, id)),
      openConference: (ref) => {
        if (typeof ref === "string") {
          setPlaces((p) => openConference(p, ref));
          return;
        }
        api()
          .recordsMeta()
          .then((meta) => {
            const abbrev = meta.conferences.find((c) => c.id === ref)?.abbrev;
            if (abbrev) setPlaces((p) => openConference(p, abbrev));
            else setLinkError("Conference unavailable");
          })
          .catch((e: unknown) => setLinkError(errorText(e)));
      },
      openPlayer: (id) => setPlayerId(id),
    }),
    [version, schools],
  );

  useEffect(() => {
    if (linkError) {
      toast({ title: linkError, tone: "bad" });
      setLinkError(null);
    }
  }, [linkError, toast]);

  const view = shownView(places.place.view, phase);
  useEffect(() => setPlayerId(null), [view, places.place.program, places.place.conference]);

  const game: Game = {
    state,
    version,
    view,
    program,
    roster,
    standingsRow: userRow(standings, programId),
    prestigeRank,
    trainingPicks,
    coachPoints,
    releasing,
    budgetDirty,
    applyState,
    bumpVersion: () => setVersion((v) => v + 1),
    bumpLeague: () => setLeague((v) => v + 1),
    goTo,
    back: () => setPlaces(back),
    setTab: (tab) => setPlaces((p) => setTab(p, tab)),
    setReleasing,
    setBudgetDirty,
    toast,
  };

  const items = navItems({ phase, hasGameDay: state.game_day !== null, view, trainingPicks, coachPoints });
  const wash = view === "program" ? schoolTheme(schools.get(places.place.program ?? -1)?.colors)?.["--team"] : undefined;
  const title = viewTitle(view, phase, {
    program: schools.get(places.place.program ?? -1)?.school,
    conference: places.place.conference,
  });
  return (
    <GameContext.Provider value={game}>
      <ShellLinksContext.Provider value={links}>
        <div className={`frame nav-${position}`}>
          <Sidebar
            items={items}
            view={view}
            position={position}
            onNavigate={goTo}
            onMainMenu={onMainMenu}
            onSettings={() => setSettingsOpen(true)}
          />
          <div className="frame-body" style={wash ? ({ ["--wash" as string]: wash } as CSSProperties) : undefined}>
            <ViewScreen key={`${view}-${places.place.program}-${places.place.conference}`} view={view} title={title} />
          </div>
        </div>
        {playerId !== null && <PlayerPanel playerId={playerId} onClose={() => setPlayerId(null)} />}
        {settingsOpen && <SettingsDialog onClose={() => setSettingsOpen(false)} />}
      </ShellLinksContext.Provider>
    </GameContext.Provider>
  );
}
