// The last game's two player tiles: the user's star hitter and the pitcher with the decision.
import { inningsFromOuts } from "../../shared/format/format";
import type { BoxBatter, BoxPitcher } from "../../shared/api/resultsAnswers";

type Batting = Pick<BoxBatter, "ab" | "h" | "doubles" | "triples" | "hr" | "rbi" | "r" | "bb" | "sb">;

export function hitterScore(b: Batting): number {
  return b.h + b.doubles + 2 * b.triples + 3 * b.hr + b.rbi + 0.5 * (b.r + b.bb + b.sb);
}

// The hitter with the highest score; the first of them on a tie.
export function starHitter<B extends Batting>(batting: readonly B[]): B | null {
  let best: B | null = null;
  for (const b of batting) if (best === null || hitterScore(b) > hitterScore(best)) best = b;
  return best;
}

// "2-4, 2 HR, 2B, 3 RBI, SB": home runs, triples and doubles carry their count above one; a steal
// reads "SB" however many there were.
export function hitterLine(b: Batting): string {
  const counted = (n: number, label: string) => (n > 1 ? `${n} ${label}` : label);
  const items = [`${b.h}-${b.ab}`];
  if (b.hr > 0) items.push(counted(b.hr, "HR"));
  if (b.triples > 0) items.push(counted(b.triples, "3B"));
  if (b.doubles > 0) items.push(counted(b.doubles, "2B"));
  if (b.rbi > 0) items.push(`${b.rbi} RBI`);
  if (b.sb > 0) items.push("SB");
  return items.join(", ");
}

// The pitcher with a win or a loss, else the first pitcher.
export function featuredPitcher<P extends Pick<BoxPitcher, "decision">>(pitching: readonly P[]): P | null {
  return pitching.find((p) => p.decision === "W" || p.decision === "L") ?? pitching[0] ?? null;
}

const DECISIONS: Readonly<Record<string, string>> = { W: "Win", L: "Loss", S: "Save" };

export function pitcherLabel(decision: string | null): string {
  return (decision && DECISIONS[decision]) || "Start";
}

// "6.2 IP, 5 H, 2 ER, 7 K"
export function pitcherLine(p: Pick<BoxPitcher, "outs" | "h" | "er" | "so">): string {
  return `${inningsFromOuts(p.outs)} IP, ${p.h} H, ${p.er} ER, ${p.so} K`;
}
