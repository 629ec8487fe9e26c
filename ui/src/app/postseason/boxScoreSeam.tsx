// The box-score panel a finished game opens; it comes with the scoreboard and shows nothing until then.
export function BoxScorePanel(_: { gameId: number; onClose: () => void }) {
  return null;
}
