// A program's national prestige rank: one more than the programs with more prestige, so programs
// of equal prestige share a rank.
export function prestigeRank(prestige: number, programs: Iterable<{ prestige: number }>): number {
  let above = 0;
  for (const p of programs) if (p.prestige > prestige) above++;
  return 1 + above;
}
