// The in-game shell's state: where it is (the view, the page and the back stack), the version of
// the save's data, the shell's flags and panels, and what it loads for every screen (the school
// list, the user's roster and standings row, the training picks and coach points left). It hands
// the screens one value per context, each kept while what it holds stays the same.
import { useCallback, useEffect, useMemo, useReducer, useRef, useState } from "react";
import { api } from "../../shared/api/client";
import type { ProgramListEntry } from "../../shared/api/programAnswers";
import type { GameState } from "../../shared/api/saveAnswers";
import type { StandingsConference, StandingsRow } from "../../shared/api/standingsAnswers";
import { useLoad } from "../../shared/api/useLoad";
import type { GameActions, PhaseInputs, UserTeam } from "../../shared/game/gameContext";
import type { ShellLinks } from "../../shared/game/shellLinks";
import type { ViewKey } from "../../shared/game/views";
import { takeHint } from "../../shared/prefs/hints";
import { PHASE_HINTS, type PhaseHint } from "../../shared/season/phases";
import { errorText } from "../../shared/api/transport";
import { useToast } from "../../shared/widgets/Toasts";
import { achievementToast } from "../../shared/widgets/toastQueue";
import { back, goToView, openConference, openProgram, phaseViewKey, setTab, shownView, startPlaces, startView, type Places } from "./places";

interface ShellUi {
  places: Places;
  version: number;
  league: number; // raised when the school list must be read again
  releasing: boolean;
  budgetDirty: boolean;
  settingsOpen: boolean;
  playerId: number | null; // the player whose page panel is open
}

type ShellEvent =
  | { type: "move"; move: (places: Places) => Places }
  | { type: "bump"; what: "version" | "league" }
  | { type: "flags"; releasing?: boolean; budgetDirty?: boolean; settingsOpen?: boolean; playerId?: number | null };

function shellReducer(ui: ShellUi, event: ShellEvent): ShellUi {
  switch (event.type) {
    case "move":
      return { ...ui, places: event.move(ui.places) };
    case "bump":
      return { ...ui, [event.what]: ui[event.what] + 1 };
    case "flags": {
      const { type: _, ...flags } = event;
      return { ...ui, ...flags };
    }
  }
}

function userRow(conferences: readonly StandingsConference[] | undefined, programId: number | null): StandingsRow | null {
  for (const conference of conferences ?? []) {
    const row = conference.rows.find((r) => r.program_id === programId);
    if (row) return row;
  }
  return null;
}

const NO_SCHOOLS: ProgramListEntry[] = [];

// A phase's hint with the phase it speaks of.
interface ShownHint extends PhaseHint {
  phase: string;
}

export function useShellState(state: GameState, onState: (state: GameState) => void) {
  const toast = useToast();
  const [ui, dispatch] = useReducer(shellReducer, state, (first) => ({
    places: startPlaces(startView(first)),
    version: 0,
    league: 0,
    releasing: false,
    budgetDirty: false,
    settingsOpen: false,
    playerId: null,
  }));
  const { version } = ui;
  const programId = state.user_program_id;
  const phase = state.phase;
  // The state shown and the caller's handler, read by applyState when it runs, so that applyState
  // (and the actions holding it) keep their identity whatever the caller passes.
  const shown = useRef(state);
  shown.current = state;
  const handler = useRef(onState);
  handler.current = onState;

  // Each load is asked again when its keys change; a failure leaves nothing (the fallback).
  const schoolList = useLoad(() => api().listPrograms(), [ui.league]).data ?? NO_SCHOOLS;
  const roster = useLoad(
    () =>
      programId === null
        ? Promise.resolve(undefined)
        : api()
            .roster({ programId })
            .then((r) => r.players),
    [programId, version],
  ).data;
  const standings = useLoad(() => api().standings(), [programId, version]).data;
  const trainingPicks =
    useLoad(
      () =>
        phase === "preseason"
          ? api()
              .training()
              .then((t) => Math.max(0, t.max - t.used))
          : Promise.resolve(0),
      [phase, version],
    ).data ?? 0;
  const coachPoints =
    useLoad(
      () =>
        phase === "postseason_wrap"
          ? api()
              .coachingCareer()
              .then((c) => c.coach.points)
          : Promise.resolve(0),
      [phase, version],
    ).data ?? 0;

  // The phase hint, taken when the shell starts and whenever the phase changes; it shows in the
  // navigation while its phase lasts, until dismissed.
  const [hint, setHint] = useState<ShownHint | null>(null);
  useEffect(() => {
    const due = PHASE_HINTS[phase];
    if (due && takeHint(phase)) setHint({ ...due, phase });
  }, [phase]);
  const dismissHint = useCallback(() => setHint(null), []);

  const schools = useMemo(() => new Map(schoolList.map((p) => [p.id, p])), [schoolList]);
  const program = programId !== null ? schools.get(programId) : undefined;

  const applyState = useCallback(
    (next: GameState) => {
      const before = shown.current;
      if (next.phase !== before.phase) dispatch({ type: "move", move: (p) => goToView(p, phaseViewKey(next.phase)) });
      if (next.game_day && next.game_day.game_id !== before.game_day?.game_id) dispatch({ type: "move", move: (p) => goToView(p, "game") });
      handler.current(next);
      dispatch({ type: "bump", what: "version" });
      api()
        .takeUnlocks()
        .then(
          (unlocks) => {
            for (const achievement of unlocks ?? []) toast(achievementToast(achievement));
          },
          () => {},
        );
    },
    [toast],
  );

  const actions: GameActions = useMemo(
    () => ({
      applyState,
      bumpVersion: () => dispatch({ type: "bump", what: "version" }),
      bumpLeague: () => dispatch({ type: "bump", what: "league" }),
      goTo: (view: ViewKey) => dispatch({ type: "move", move: (p) => goToView(p, view) }),
      back: () => dispatch({ type: "move", move: back }),
      setTab: (tab: string) => dispatch({ type: "move", move: (p) => setTab(p, tab) }),
      setReleasing: (releasing: boolean) => dispatch({ type: "flags", releasing }),
      setBudgetDirty: (budgetDirty: boolean) => dispatch({ type: "flags", budgetDirty }),
      toast,
    }),
    [applyState, toast],
  );

  const links: ShellLinks = useMemo(
    () => ({
      schools,
      openProgram: (id) => dispatch({ type: "move", move: (p) => openProgram(p, id) }),
      openConference: (ref) => {
        if (typeof ref === "string") {
          dispatch({ type: "move", move: (p) => openConference(p, ref) });
          return;
        }
        api()
          .recordsMeta()
          .then((meta) => {
            const abbrev = meta.conferences.find((c) => c.id === ref)?.abbrev;
            if (abbrev) dispatch({ type: "move", move: (p) => openConference(p, abbrev) });
            else toast({ title: "Conference unavailable", tone: "bad" });
          })
          .catch((e: unknown) => toast({ title: errorText(e), tone: "bad" }));
      },
      openPlayer: (playerId) => dispatch({ type: "flags", playerId }),
    }),
    [schools, toast],
  );

  const place = ui.places.place;
  const view = shownView(place.view, phase);
  // A move to another view or page closes the player panel.
  useEffect(() => dispatch({ type: "flags", playerId: null }), [view, place.program, place.conference]);

  const standingsRow = useMemo(() => userRow(standings, programId), [standings, programId]);
  const team: UserTeam = useMemo(() => ({ program, roster, standingsRow }), [program, roster, standingsRow]);
  const inputs: PhaseInputs = useMemo(
    () => ({ view, trainingPicks, coachPoints, releasing: ui.releasing, budgetDirty: ui.budgetDirty }),
    [view, trainingPicks, coachPoints, ui.releasing, ui.budgetDirty],
  );

  return {
    version,
    place,
    view,
    schools,
    program,
    team,
    actions,
    links,
    inputs,
    // The hint shows only while its phase is the current one.
    hint: hint?.phase === phase ? hint : null,
    dismissHint,
    settingsOpen: ui.settingsOpen,
    playerId: ui.playerId,
    openSettings: (open: boolean) => dispatch({ type: "flags", settingsOpen: open }),
    closePlayer: () => dispatch({ type: "flags", playerId: null }),
  };
}
