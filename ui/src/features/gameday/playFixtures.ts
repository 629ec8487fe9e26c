// A small game for the field's tests: Away (ids 1-9, pitcher 10) at Home (ids 11-19, pitcher 20),
// in the top of an inning with Home in the field.
import type { Move, Play } from "../../shared/api/gameDayAnswers";
import type { FieldGame, FieldPlayer, FieldTeamState } from "./timeline";

const POSITIONS = ["C", "1B", "2B", "SS", "3B", "LF", "CF", "RF", "DH"];

function team(first: number, pitcher: number, extra: Partial<FieldTeamState> = {}): FieldTeamState {
  return {
    lineup: POSITIONS.map((position, i) => ({ id: first + i, position })),
    up: 0,
    pitcher: { id: pitcher, pitches: 30, limit: 100, fatigue: 0 },
    runs: 0,
    hits: 0,
    errors: 0,
    innings: [0],
    ...extra,
  };
}

function players(): Record<string, FieldPlayer> {
  const out: Record<string, FieldPlayer> = {};
  for (let id = 1; id <= 21; id++) out[String(id)] = { last: `P${id}`, hand: id === 1 ? "L" : "R", ratings: [50, 50, 50, 40 + id, 50, 50, 50, 50], limit: 90 };
  return out;
}

export function fieldGame(extra: Partial<FieldGame["state"]> = {}, plays: Play[] = []): FieldGame {
  return {
    user_side: 1,
    teams: [{ school: "Away" }, { school: "Home" }],
    players: players(),
    state: { inning: 3, top: true, outs: 0, over: false, bases: [null, null, null], plays, teams: [team(1, 10), team(11, 20)], ...extra },
  };
}

export function play(event: string, moves: Move[], extra: Partial<Play> = {}): Play {
  return {
    event,
    batter: 1,
    pitcher: 20,
    runs: moves.filter((m) => m.to === 4).length,
    zone: null,
    pitches: 4,
    top: true,
    inning: 3,
    outs: 0,
    bases: 0,
    moves,
    ...extra,
  };
}

// The view after `added` plays, with the given state.
export function withPlays(before: FieldGame, added: Play[], state: Partial<FieldGame["state"]> = {}): FieldGame {
  return { ...before, state: { ...before.state, ...state, plays: [...before.state.plays, ...added] } };
}
