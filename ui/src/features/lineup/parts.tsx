// Small pieces the three lineup tabs share.
import { RatingChip } from "../../shared/widgets/Chips";
import { signedNumber } from "../../shared/format/format";
import type { Card, HitterEntry, LineupView } from "../../shared/api/lineupAnswers";

export interface CardEdit {
  view: LineupView;
  card: Card;
  dirty: boolean;
  onChange: (card: Card) => void;
}

export const LOW_CONDITION = 65;

// The condition chip, shown only below full condition and marked low below 65.
export function ConditionChip({ condition }: { condition: number }) {
  if (condition >= 100) return null;
  return (
    <span className={`chip lu-cond${condition < LOW_CONDITION ? " low" : ""}`} title="Condition for the next game">
      {condition}%
    </span>
  );
}

export function Hand({ bats }: { bats: string }) {
  return (
    <span className="hand faint" title={`Bats ${bats}`}>
      {bats}
    </span>
  );
}

// The difference of an OVR to another, signed; empty when there is nothing to compare.
export function Delta({ value }: { value: number | null }) {
  if (value === null) return null;
  return <span className={`lu-delta${value > 0 ? " good" : value < 0 ? " bad" : ""}`}>{signedNumber(value)}</span>;
}

export function hitterById(hitters: readonly HitterEntry[]): Map<number, HitterEntry> {
  return new Map(hitters.map((h) => [h.player_id, h]));
}

export function Ratings({ values, off = [] }: { values: readonly number[]; off?: readonly number[] }) {
  return (
    <>
      {values.map((v, i) => (
        <RatingChip key={i} value={v} off={off.includes(i)} />
      ))}
    </>
  );
}
