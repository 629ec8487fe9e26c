// Placing a head coach's earned points on recruiting, scouting and development, with what each
// rating gives now and after the pending points.
import "./career.css";
import { useEffect, useState } from "react";
import { api } from "../../shared/api/client";
import type { CoachEffects, CoachRecord } from "../../shared/api/careerAnswers";
import { Button } from "../../shared/widgets/Button";
import { ErrorText } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { plural } from "../../shared/format/format";
import {
  bump,
  canAdd,
  canRemove,
  coachRatings,
  COACH_RATINGS,
  effectParts,
  nextStepText,
  NO_INCREMENTS,
  placeLabel,
  pointsLeft,
  RATING_TOP,
  withIncrements,
  type Triple,
} from "../../shared/coach/coachPoints";

function EffectsLine({ index, now, after, sub }: { index: number; now?: CoachEffects; after?: CoachEffects; sub: string }) {
  if (!now || !after) return <span className="faint">{sub}</span>;
  const parts = effectParts(index, now, after);
  return (
    <span className="faint">
      {parts.map((p, k) => (
        <span key={k}>
          {k > 0 && " \u00b7 "}
          <span className={p.good ? "good" : undefined}>{p.text}</span>
        </span>
      ))}
      {nextStepText(index, after)}
    </span>
  );
}

export function CoachPointsPanel({ coach, onSpent }: { coach: CoachRecord; onSpent: (answer: CoachRecord) => void }) {
  const [pending, setPending] = useState<Triple>(NO_INCREMENTS);
  const [busy, setBusy] = useState(false);
  const [error, setError] = useState<unknown>(null);
  const ratings = coachRatings(coach);
  const after = withIncrements(coach, pending);

  useEffect(() => setPending(NO_INCREMENTS), [coach.recruiting, coach.scouting, coach.development, coach.points]);
  const nowEffects = useLoad<CoachEffects>(() => api().coachEffects(ratings), [ratings[0], ratings[1], ratings[2]]);
  const afterEffects = useLoad<CoachEffects>(() => api().coachEffects(after), [after[0], after[1], after[2]]);

  const left = pointsLeft(coach, pending);
  const total = pending[0] + pending[1] + pending[2];
  const place = () => {
    setBusy(true);
    setError(null);
    api()
      .spendCoachPoints(pending)
      .then(
        (answer) => {
          setBusy(false);
          onSpent(answer);
        },
        (e: unknown) => {
          setError(e);
          setBusy(false);
        },
      );
  };

  return (
    <section className="coach-points">
      {COACH_RATINGS.map((r, i) => (
        <div className="coach-rating" key={r.key}>
          <div className="row">
            <span className="label">{r.label}</span>
            <strong className="num">{after[i]}</strong>
            {pending[i]! > 0 && <span className="good num">+{pending[i]}</span>}
            {coach.points > 0 && (
              <span className="row steps">
                <Button size="small" aria-label={`Less ${r.label}`} disabled={busy || !canRemove(pending, i)} onClick={() => setPending(bump(pending, i, -1))}>
                  −
                </Button>
                <Button
                  size="small"
                  aria-label={`More ${r.label}`}
                  disabled={busy || !canAdd(coach, pending, i)}
                  onClick={() => setPending(bump(pending, i, 1))}
                >
                  +
                </Button>
              </span>
            )}
          </div>
          <span className="bar coach-bar">
            <span style={{ width: `${(ratings[i]! / RATING_TOP) * 100}%` }} />
            <span className="pending" style={{ width: `${(pending[i]! / RATING_TOP) * 100}%` }} />
          </span>
          <EffectsLine index={i} now={nowEffects.data} after={afterEffects.data} sub={r.sub} />
        </div>
      ))}
      <ErrorText error={nowEffects.error ?? afterEffects.error} />
      {coach.points > 0 && (
        <div className="row coach-points-foot">
          <span>{plural(left, "point", "points")} to place</span>
          <Button variant="primary" busy={busy} disabled={total === 0} onClick={place}>
            {placeLabel(pending)}
          </Button>
        </div>
      )}
      <ErrorText error={error} />
    </section>
  );
}
