// The working copy of a universe that League Setup edits for one new save: its conferences, its
// programs and the programs edited in full. It is compared with the universe it came from to say
// whether it was realigned or edited, checked before a game can start, and turned back into a
// universe for create_save and save_universe.
import type { Universe, UniverseProgram } from "../../shared/api/leagueAnswers";

export interface WorkingConference {
  key: string; // the abbreviation as loaded, or "new-<n>" for an added conference
  abbrev: string;
  name: string;
}

export interface WorkingProgram {
  key: string; // the school as loaded
  school: string;
  nickname: string;
  prestige: number;
  primary: string;
  secondary: string;
  conference: string; // the key of the conference that holds it
}

export interface Working {
  conferences: WorkingConference[];
  programs: WorkingProgram[];
  edits: ReadonlyMap<string, UniverseProgram>; // school as loaded to the whole edited program
}

export const MAX_ABBREV = 10;
export const MIN_MEMBERS = 4;
const NEW_PREFIX = "new-";

export function isNewConference(key: string): boolean {
  return key.startsWith(NEW_PREFIX);
}

export function workingFrom(universe: Universe): Working {
  return {
    conferences: universe.conferences.map((c) => ({ key: c.abbrev, abbrev: c.abbrev, name: c.name })),
    programs: universe.programs.map((p) => ({
      key: p.school,
      school: p.school,
      nickname: p.nickname,
      prestige: p.prestige,
      primary: p.primary,
      secondary: p.secondary,
      conference: p.conference,
    })),
    edits: new Map(),
  };
}

// The number of programs each conference key holds.
export function memberCounts(programs: readonly WorkingProgram[]): Map<string, number> {
  const counts = new Map<string, number>();
  for (const p of programs) counts.set(p.conference, (counts.get(p.conference) ?? 0) + 1);
  return counts;
}

export type ChangeState = "edited" | "realigned" | null;

// "edited" when any program is edited, else "realigned" when a conference was renamed or added or a
// program sits in another conference than in the universe, else nothing.
export function changeState(universe: Universe, working: Working): ChangeState {
  if (working.edits.size > 0) return "edited";
  const loaded = new Map(universe.conferences.map((c) => [c.abbrev, c]));
  const renamed = working.conferences.some((c) => {
    const original = loaded.get(c.key);
    return isNewConference(c.key) || !original || original.abbrev !== c.abbrev || original.name !== c.name;
  });
  const home = new Map(universe.programs.map((p) => [p.school, p.conference]));
  const moved = working.programs.some((p) => home.get(p.key) !== p.conference);
  return renamed || moved ? "realigned" : null;
}

// Why the working copy cannot start a game or be saved, each text once, in conference order.
export function conferenceProblems(working: Working): string[] {
  const counts = memberCounts(working.programs);
  const problems: string[] = [];
  const seen = new Set<string>();
  const add = (text: string) => {
    if (!problems.includes(text)) problems.push(text);
  };
  for (const c of working.conferences) {
    const abbrev = c.abbrev.trim();
    if (abbrev === "" || c.name.trim() === "") add("Every conference needs an abbreviation and a name");
    else if (abbrev.length > MAX_ABBREV) add(`${abbrev}: ${MAX_ABBREV} characters at most`);
    const n = counts.get(c.key) ?? 0;
    if (n >= 1 && n < MIN_MEMBERS) add(`${abbrev === "" ? "A conference" : abbrev} has ${n}; the minimum is ${MIN_MEMBERS}`);
    const lower = abbrev.toLowerCase();
    if (seen.has(lower)) add(`Two conferences use ${abbrev}`);
    seen.add(lower);
  }
  return problems;
}

// A new conference: "New Conference", abbreviated "NEW", or "NEW2", "NEW3", … the first whose
// lower-case form no conference uses. `serial` numbers its key.
export function newConference(conferences: readonly WorkingConference[], serial: number): WorkingConference {
  const used = new Set(conferences.map((c) => c.abbrev.toLowerCase()));
  let abbrev = "NEW";
  for (let n = 2; used.has(abbrev.toLowerCase()); n++) abbrev = `NEW${n}`;
  return { key: `${NEW_PREFIX}${serial}`, abbrev, name: "New Conference" };
}

export function moveProgram(working: Working, programKey: string, conferenceKey: string): Working {
  return {
    ...working,
    programs: working.programs.map((p) => (p.key === programKey ? { ...p, conference: conferenceKey } : p)),
  };
}

// Equal in every field but the conference; colours compare in upper case, as an edit stores them.
export function sameProgram(a: UniverseProgram, b: UniverseProgram): boolean {
  return (
    a.school === b.school &&
    a.nickname === b.nickname &&
    a.city === b.city &&
    a.state === b.state &&
    a.lat === b.lat &&
    a.lon === b.lon &&
    a.prestige === b.prestige &&
    a.primary.toUpperCase() === b.primary.toUpperCase() &&
    a.secondary.toUpperCase() === b.secondary.toUpperCase()
  );
}

// The program editor's result: the edit is kept unless it equals the universe's program, and the
// working program takes its school, nickname, prestige and colours.
export function applyEdit(universe: Universe, working: Working, key: string, edited: UniverseProgram): Working {
  const original = universe.programs.find((p) => p.school === key);
  const edits = new Map(working.edits);
  if (original && sameProgram(original, edited)) edits.delete(key);
  else edits.set(key, edited);
  return {
    ...working,
    edits,
    programs: working.programs.map((p) =>
      p.key === key
        ? { ...p, school: edited.school, nickname: edited.nickname, prestige: edited.prestige, primary: edited.primary, secondary: edited.secondary }
        : p,
    ),
  };
}

// The program as the editor opens it: its edit when there is one, else the universe's program.
export function programToEdit(universe: Universe, working: Working, key: string): UniverseProgram | undefined {
  return working.edits.get(key) ?? universe.programs.find((p) => p.school === key);
}

// The universe a new save or save_universe receives: the conferences that hold programs, in list
// order, trimmed; the universe's programs in their order, edited where edited, each in the
// conference that now holds it.
export function buildUniverse(universe: Universe, working: Working, name: string = universe.name): Universe {
  const counts = memberCounts(working.programs);
  const byKey = new Map(working.conferences.map((c) => [c.key, c]));
  const holder = new Map(working.programs.map((p) => [p.key, p.conference]));
  return {
    name,
    naming: universe.naming,
    conferences: working.conferences.filter((c) => (counts.get(c.key) ?? 0) > 0).map((c) => ({ abbrev: c.abbrev.trim(), name: c.name.trim() })),
    programs: universe.programs.map((p) => {
      const program = working.edits.get(p.school) ?? p;
      const conference = byKey.get(holder.get(p.school) ?? "");
      return { ...program, conference: conference ? conference.abbrev.trim() : p.conference };
    }),
  };
}
