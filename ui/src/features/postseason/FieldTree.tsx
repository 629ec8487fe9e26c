// The national field as a tree: one column per round, then the champion; a slot opens its bracket.
import type { Rules } from "../../shared/api/leagueAnswers";
import { schoolStyle } from "../../shared/widgets/School";
import { rewrite } from "../../shared/season/naming";
import { useGameState } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { RulesInfo } from "./BracketViews";
import { ROUND_HEADS, slotView, treeColumns, type SlotRef } from "./fieldRounds";
import { stageTip } from "./rulesTips";
import type { Bracket } from "../../shared/api/postseasonAnswers";

function Slot({ brackets, slot, onSlot }: { brackets: readonly Bracket[]; slot: SlotRef; onSlot: (b: Bracket) => void }) {
  const user = useGameState().user_program_id;
  const { schools } = useShellLinks();
  const view = slotView(brackets, slot);
  if (view.kind === "placeholder") return <div className="field-slot placeholder">{view.text}</div>;
  const champion = view.kind === "champion";
  return (
    <button
      type="button"
      className={`field-slot${champion ? " decided" : ""}${champion && view.program_id === user ? " mine" : ""}`}
      style={champion ? schoolStyle(schools.get(view.program_id)?.colors) : undefined}
      onClick={() => onSlot(view.bracket)}
    >
      {champion ? (
        <>
          <span className="school">{view.school}</span> <span className="num">{view.record}</span>
        </>
      ) : (
        view.text
      )}
    </button>
  );
}

export function FieldTree({ brackets, rules, onSlot }: { brackets: readonly Bracket[]; rules: Rules; onSlot: (b: Bracket) => void }) {
  const columns = treeColumns(rules.field);
  return (
    <div className="field-tree" role="group" aria-label={`Field of ${rules.field}`}>
      {columns.map((column) => {
        const stage = column[0]!.stage;
        return (
          <div key={stage} className={`field-column ${stage}`}>
            <div className="field-head">
              {rewrite(ROUND_HEADS[stage])} <RulesInfo tip={stageTip(stage, rules)} />
            </div>
            <div className="field-slots">
              {column.map((slot) => (
                <Slot key={`${slot.stage}-${slot.number}`} brackets={brackets} slot={slot} onSlot={onSlot} />
              ))}
            </div>
          </div>
        );
      })}
    </div>
  );
}
