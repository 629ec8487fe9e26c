// Where the in-game shell is: the view, the program or conference page shown, and the back stack;
// the view it starts in, and the view shown for one that has no screen in the phase.
import type { GameState } from "../../shared/api/saveAnswers";
import type { ViewKey } from "../../shared/game/views";
import { inPhases, phasePage, ROUTES } from "./routes";

export interface Place {
  view: ViewKey;
  program: number | null;
  conference: string | null;
  tab: string;
}

export interface Places {
  place: Place;
  stack: Place[];
}

export function startPlaces(view: ViewKey): Places {
  return { place: { view, program: null, conference: null, tab: "overview" }, stack: [] };
}

function isPage(place: Place): boolean {
  return place.view === "program" || place.view === "conference";
}

// From a program or conference page the entry is appended; from any other view the stack restarts.
function pushed(places: Places): Place[] {
  return isPage(places.place) ? [...places.stack, places.place] : [places.place];
}

export function goToView(places: Places, view: ViewKey): Places {
  return { ...places, place: { ...places.place, view } };
}

export function openProgram(places: Places, program: number): Places {
  if (places.place.view === "program" && places.place.program === program) return places;
  return { stack: pushed(places), place: { ...places.place, view: "program", program } };
}

export function openConference(places: Places, abbrev: string): Places {
  if (places.place.view === "conference" && places.place.conference === abbrev) return places;
  return { stack: pushed(places), place: { ...places.place, view: "conference", conference: abbrev, tab: "overview" } };
}

export function setTab(places: Places, tab: string): Places {
  return { ...places, place: { ...places.place, tab } };
}

export function back(places: Places): Places {
  const last = places.stack[places.stack.length - 1];
  if (!last) return goToView(places, "home");
  return { stack: places.stack.slice(0, -1), place: last };
}

// The view the shell starts in, and jumps to when the phase changes.
export function phaseViewKey(phase: string): ViewKey {
  if (phasePage(phase)) return "phase";
  if (phase === "postseason") return "postseason";
  return "home";
}

export function startView(state: Pick<GameState, "phase" | "game_day">): ViewKey {
  return state.game_day ? "game" : phaseViewKey(state.phase);
}

// The view shown instead of one that has no screen in this phase.
export function shownView(view: ViewKey, phase: string): ViewKey {
  return inPhases(ROUTES[view].shows, phase) ? view : "home";
}
