// The tree of the national field, from its first round to the champion: which brackets feed which,
// in the order the columns list them.
import { rewrite } from "../../shared/season/naming";
import type { Bracket } from "../../shared/api/postseasonAnswers";

export type Round = "regional" | "super" | "cws";

export function fieldRounds(field: number): Round[] {
  switch (field) {
    case 64:
      return ["regional", "super", "cws"];
    case 32:
      return ["regional", "cws"];
    case 16:
      return ["super", "cws"];
    default:
      return ["cws"];
  }
}

export interface SlotRef {
  stage: Round | "final";
  number: number;
}

// CWS bracket 1 is fed by brackets 1, 4, 5, 8 of the round before, bracket 2 by 2, 3, 6, 7; super
// n by regionals n and 17 − n.
const CWS_FEEDERS = [1, 4, 5, 8, 2, 3, 6, 7];

// The columns of the tree, first round first, the champion's slot last.
export function treeColumns(field: number): SlotRef[][] {
  const rounds = fieldRounds(field);
  const columns: SlotRef[][] = [[1, 2].map((n): SlotRef => ({ stage: "cws", number: n })), [{ stage: "final", number: 1 }]];
  if (rounds.length > 1) {
    const before = rounds[rounds.length - 2]!;
    columns.unshift(CWS_FEEDERS.map((n) => ({ stage: before, number: n })));
  }
  if (rounds.length > 2) columns.unshift(CWS_FEEDERS.flatMap((n) => [n, 17 - n]).map((n) => ({ stage: "regional", number: n })));
  return columns;
}

export const ROUND_HEADS: Record<SlotRef["stage"], string> = { regional: "Regionals", super: "Supers", cws: "Omaha", final: "Champion" };

export type SlotView =
  | { kind: "champion"; bracket: Bracket; program_id: number; school: string; record: string }
  | { kind: "bracket"; bracket: Bracket; text: string }
  | { kind: "placeholder"; text: string };

function placeholder(ref: SlotRef): string {
  switch (ref.stage) {
    case "regional":
      return `Regional ${ref.number}`;
    case "super":
      return `Super ${ref.number}`;
    case "cws":
      return rewrite(`CWS ${ref.number}`);
    default:
      return "National Champion";
  }
}

export function findSlot(brackets: readonly Bracket[], ref: SlotRef): Bracket | undefined {
  return brackets.find((b) => b.stage === ref.stage && (ref.stage === "final" || b.number === ref.number));
}

// A slot shows the bracket's champion with his record, else the bracket's name, else a
// placeholder until the bracket is drawn.
export function slotView(brackets: readonly Bracket[], ref: SlotRef): SlotView {
  const bracket = findSlot(brackets, ref);
  if (!bracket) return { kind: "placeholder", text: placeholder(ref) };
  const champion = bracket.teams.find((t) => t.program_id === bracket.champion_id);
  if (champion) return { kind: "champion", bracket, program_id: champion.program_id, school: champion.school, record: `${champion.w}-${champion.l}` };
  return { kind: "bracket", bracket, text: bracket.name.replace(" Super Regional", " Super") };
}
