// The pitch dialog: the stake and the user's projected standing, the budget cells, the hand of
// three cards while the pitch is open, and the result with the ladder of schools once it is over.
import { useEffect, useRef, useState } from "react";
import type { PitchSessionView } from "../../shared/api/recruitingAnswers";
import { Button } from "../../shared/widgets/Button";
import { Modal } from "../../shared/widgets/Modal";
import {
  bankLabel,
  budgetCells,
  budgetLeft,
  budgetPreview,
  bustChance,
  bustStyle,
  bustText,
  cardName,
  lastPlayText,
  resultHead,
  resultLadder,
  resultMove,
  shownGain,
  standingText,
  type StartSnapshot,
} from "./pitch";
import { useCountUp } from "./useCountUp";
import { range } from "../../shared/format/format";

export interface PitchDialogProps {
  view: PitchSessionView;
  recruit: string;
  coach: string;
  start: StartSnapshot;
  busy: boolean;
  onPlay: (card: number | null) => void;
  onClose: () => void;
}

function Result({ view, start }: { view: PitchSessionView; start: StartSnapshot }) {
  const gain = shownGain(view);
  const counted = useCountUp(gain, 700, 0);
  const moved = view.status === "busted" ? 0 : gain;
  const head = resultHead(view, start);
  const move = resultMove(start, moved);
  return (
    <section className="pitch-result" aria-label="Result">
      {view.status === "busted" ? (
        <>
          <div className="pitch-result-title bad">Busted</div>
          <div>{head.sub}</div>
        </>
      ) : (
        <>
          <div className="pitch-result-title num">{`+${counted}`}</div>
          <div>{head.sub}</div>
          <div className="pitch-move">{move.up > 0 ? `${move.text} \u25b2${move.up}` : move.text}</div>
        </>
      )}
      <ol className="pitch-ladder">
        {resultLadder(start, moved).map((rung, i) => (
          <li key={i} className={rung.you ? "you" : rung.passed ? "passed" : undefined}>
            <span>{rung.you ? "You" : rung.school}</span>
            <span className="num">{rung.total}</span>
          </li>
        ))}
      </ol>
    </section>
  );
}

export function PitchDialog({ view, recruit, coach, start, busy, onPlay, onClose }: PitchDialogProps) {
  const [preview, setPreview] = useState<number | null>(null);
  const open = view.status === "open";
  const stake = useCountUp(view.gained, 450);
  const hand = open ? (view.hand ?? []) : [];
  const previewed = preview !== null ? (hand[preview] ?? null) : null;
  const left = budgetLeft(view);
  const standing = standingText(start, view.gained);
  const last = view.plays[view.plays.length - 1];

  // The keys read the latest props: a key pressed right after an answer already acts on it.
  const latest = useRef({ busy, open, onPlay, onClose });
  latest.current = { busy, open, onPlay, onClose };
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      const { busy, open, onPlay, onClose } = latest.current;
      if (busy) return;
      if (open && ["1", "2", "3"].includes(e.key)) {
        e.preventDefault();
        onPlay(Number(e.key) - 1);
      } else if (open && e.key.toLowerCase() === "b") {
        e.preventDefault();
        onPlay(null);
      } else if (!open && e.key === "Enter") {
        e.preventDefault();
        onClose();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, []);

  return (
    <Modal label={`Pitch to ${recruit}`} onClose={onClose} closable={!open && !busy} className="pitch-dialog">
      <header className="pitch-head">
        <div className="eyebrow">{`Pitch \u00b7 ${coach}`}</div>
        <h2>{recruit}</h2>
        {open && (
          <div className="pitch-standing">
            <span>{standing.rank}</span> <span className="muted">{standing.goal}</span>
          </div>
        )}
        <div className="pitch-stake">
          <span className="label">{open ? "At stake" : view.status === "busted" ? "Lost" : "Banked"}</span>
          <span className="num">{`+${open ? stake : shownGain(view)}`}</span>
          {open && last && <span className="pitch-float">{`+${last.effect}`}</span>}
        </div>
      </header>
      <section className="pitch-budget" aria-label="Budget">
        <div className="head">
          <span>Budget</span>
          <span className="num">{`${left} / ${view.budget}`}</span>
          {previewed && <span className="muted">{` \u2192 ${budgetPreview(previewed, view.remaining)}`}</span>}
        </div>
        <div className="cells">
          {budgetCells(view, previewed).map((cell, i) => (
            <i key={i} className={`cell ${cell}`} />
          ))}
        </div>
      </section>
      {open ? (
        <table className="pitch-cards" aria-label="Cards">
          <thead>
            <tr>
              <th>Card</th>
              <th>Interest</th>
              <th>Cost</th>
              <th>Bust</th>
            </tr>
          </thead>
          <tbody>
            {hand.map((card, i) => {
              const chance = bustChance(card.cost.min, card.cost.max, view.remaining);
              return (
                <tr key={i} className={`pitch-card ${bustStyle(chance)}`}>
                  <td colSpan={4}>
                    <button
                      type="button"
                      className="pitch-card-button"
                      disabled={busy}
                      onClick={() => onPlay(i)}
                      onMouseEnter={() => setPreview(i)}
                      onMouseLeave={() => setPreview(null)}
                      onFocus={() => setPreview(i)}
                      onBlur={() => setPreview(null)}
                    >
                      <kbd>{i + 1}</kbd>
                      <span className="card-name">{cardName(card)}</span>
                      <span className="num">{`+${range(card.effect.min, card.effect.max)}`}</span>
                      <span className="num">{range(card.cost.min, card.cost.max)}</span>
                      <span className="bust">
                        <span className="bust-bar">
                          <span style={{ width: `${chance * 100}%` }} />
                        </span>
                        {bustText(chance)}
                      </span>
                    </button>
                  </td>
                </tr>
              );
            })}
          </tbody>
        </table>
      ) : (
        <Result view={view} start={start} />
      )}
      <footer className="pitch-foot">
        {open ? (
          <>
            <span className="muted">{lastPlayText(view)}</span>
            <Button variant="primary" size="large" disabled={busy} onClick={() => onPlay(null)}>
              {bankLabel(view.gained)} <kbd>B</kbd>
            </Button>
          </>
        ) : (
          <Button variant="primary" onClick={onClose}>
            Done <kbd>Enter</kbd>
          </Button>
        )}
      </footer>
    </Modal>
  );
}
