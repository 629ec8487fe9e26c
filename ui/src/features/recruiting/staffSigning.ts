// "Auto-Sign Rest": the staff signs in every remaining wave, and the player sees what it did in the
// same results dialog as a signing by hand. `finish_signing` answers only the game state, so the
// report is read from the board and the recruiting state before and after the staff's waves.
import { api } from "../../shared/api/client";
import type { Colors } from "../../shared/api/programAnswers";
import type { GameState } from "../../shared/api/saveAnswers";
import type { ClassStanding, RecruitingState, RecruitRow, SigningEntry, SigningReport } from "../../shared/api/recruitingAnswers";

// The best signings nationwide the report lists, as a signing by hand does.
const NATIONAL_SHOWN = 8;

export interface BoardMoment {
  rows: readonly RecruitRow[];
  state: RecruitingState;
}

export interface StaffSigning {
  game: GameState;
  report: SigningReport;
  board: RecruitRow[];
}

const NO_CLASS: ClassStanding = { rank: 0, points: 0 };

// The class standing the report moves from, as a signing by hand reports it: no rank until the class
// holds a commitment, since an empty class has no rank to move from (the place it takes at 0 points is
// only its alphabetical one).
function standingMovedFrom(before: BoardMoment, school: string): ClassStanding {
  const committed = before.rows.some((r) => r.signed_with === school);
  const standing = before.state.class ?? NO_CLASS;
  return committed ? standing : { ...standing, rank: 0 };
}

// The report of the waves between the two moments: the user's new signees, the recruits he pitched
// who signed elsewhere, and the best signings nationwide, each by national rank.
export function staffSigningReport(before: BoardMoment, after: BoardMoment, school: string, colorsOf: (school: string) => Colors): SigningReport {
  const unsigned = new Set(before.rows.filter((r) => r.signed_with === null).map((r) => r.id));
  const signedNow = after.rows.filter((r) => r.signed_with !== null && unsigned.has(r.id)).sort((a, b) => a.national_rank - b.national_rank || a.id - b.id);
  const entry = (r: RecruitRow): SigningEntry => ({
    recruit_id: r.id,
    name: `${r.first_name} ${r.last_name}`,
    position: r.position,
    stars: r.stars,
    national_rank: r.national_rank,
    school: r.signed_with!,
    colors: colorsOf(r.signed_with!),
    // The board does not say in which of the staff's waves each signed, nor whom the staff let go.
    wave: after.state.wave,
    passed: false,
  });
  return {
    first_wave: before.state.wave + 1,
    last_wave: after.state.wave,
    signed: signedNow.filter((r) => r.signed_with === school).map(entry),
    lost: signedNow.filter((r) => r.signed_with !== school && r.pitches > 0).map(entry),
    moves: [],
    national: signedNow.slice(0, NATIONAL_SHOWN).map(entry),
    national_count: signedNow.length,
    class_before: standingMovedFrom(before, school),
    class_after: after.state.class ?? NO_CLASS,
    done: after.state.week !== 5,
  };
}

async function boardMoment(): Promise<BoardMoment> {
  const [rows, state] = await Promise.all([api().recruits(), api().recruitingState()]);
  return { rows, state };
}

// The interface's default team colours, for a school the program list does not hold.
const DEFAULT_COLORS: Colors = { primary: "#34506b", secondary: "#e2c285" };

// Runs `finish_signing` between two readings of the board; the schools' colours come from the
// program list.
export async function signTheRest(school: string): Promise<StaffSigning> {
  const before = await boardMoment();
  const game = await api().finishSigning();
  const [after, programs] = await Promise.all([boardMoment(), api().listPrograms()]);
  const colors = new Map(programs.map((p) => [p.school, p.colors]));
  const colorsOf = (name: string) => colors.get(name) ?? DEFAULT_COLORS;
  return { game, report: staffSigningReport(before, after, school, colorsOf), board: [...after.rows] };
}
