// What the manager picks on the field, and a fielder's glove at a position.
import type { GamePlayer } from "../../shared/api/gameDayAnswers";

export type FieldFocus =
  | { kind: "pitcher"; id: number }
  | { kind: "fielder"; id: number; position: string }
  | { kind: "batter"; id: number }
  | { kind: "runner"; id: number; base: 0 | 1 | 2 };

// Whether a chosen player is the user's to replace: the pitcher and the fielders while his team
// fields, the batter and the runners while it bats. The other side's players are not his to change.
export function ownFocus(focus: FieldFocus, userBats: boolean): boolean {
  return (focus.kind === "batter" || focus.kind === "runner") === userBats;
}

// The glove rating that plays at a position: the catcher's, the infield's or the outfield's; none
// at DH.
export function gloveAt(p: Pick<GamePlayer, "ratings"> | undefined, position: string): number | undefined {
  const index = position === "C" ? 4 : ["1B", "2B", "SS", "3B"].includes(position) ? 5 : ["LF", "CF", "RF"].includes(position) ? 6 : -1;
  return index < 0 ? undefined : p?.ratings[index];
}
