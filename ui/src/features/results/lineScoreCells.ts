// The cells of a line score: one column per inning, at least nine and as many as the away team
// batted.

export interface LineScoreInput {
  innings: readonly number[];
}

// The half-inning being played, for a game still going on.
export interface LiveInning {
  inning: number;
  top: boolean;
}

export const MIN_INNINGS = 9;

export function inningCount(away: LineScoreInput, home: LineScoreInput): number {
  return Math.max(MIN_INNINGS, away.innings.length, home.innings.length);
}

// Each side's cells: its runs by inning, blank beyond. In a finished game the home team's innings
// that the away team batted and it did not read "x"; while the game goes on they stay blank.
export function lineScoreCells(away: LineScoreInput, home: LineScoreInput, live?: LiveInning | null): [string[], string[]] {
  const count = inningCount(away, home);
  const awayCells: string[] = [];
  const homeCells: string[] = [];
  for (let i = 0; i < count; i++) {
    const a = away.innings[i];
    const h = home.innings[i];
    awayCells.push(a === undefined ? "" : String(a));
    if (h !== undefined) homeCells.push(String(h));
    else homeCells.push(a !== undefined && !live ? "x" : "");
  }
  return [awayCells, homeCells];
}
