// The athletic director's mandate as a card, and the job-security meter it shares with the career
// and evaluation screens.
import type { Mandate } from "../../shared/api/careerAnswers";
import { firingLine, goalText, paceLabel, statusLabel } from "../../shared/coach/mandate";
import { ordinal } from "../../shared/format/format";
import { SECURITY_ZONES } from "./careerText";

export function SecurityMeter({ value, previous }: { value: number; previous?: number }) {
  const clamp = (v: number) => Math.min(100, Math.max(0, v));
  return (
    <div className="security-meter" role="img" aria-label={`Job security ${value} of 100`}>
      <div className="zones">
        {SECURITY_ZONES.map((z) => (
          <span key={z.status} className={`zone ${z.status}`} style={{ left: `${z.from}%`, width: `${z.to - z.from}%` }}>
            {statusLabel(z.status).text}
          </span>
        ))}
      </div>
      {previous !== undefined && previous !== value && <i className="mark previous" style={{ left: `${clamp(previous)}%` }} />}
      <i className="mark" style={{ left: `${clamp(value)}%` }} />
    </div>
  );
}

// The goal, the pace by the live rank and, unless left out, the job security with the firing line.
export function MandateFacts({ mandate, security = true }: { mandate: Mandate; security?: boolean }) {
  const status = statusLabel(mandate.status);
  const pace = mandate.pace ? paceLabel(mandate.pace) : null;
  return (
    <dl className="mandate-facts">
      <div>
        <dt>Mandate</dt>
        <dd>
          {goalText(mandate.goal)}
          {mandate.goal.kind !== "rpi" && <span className="faint"> RPI top {mandate.goal.rpi}</span>}
        </dd>
      </div>
      {mandate.rpi !== null && mandate.rpi !== undefined && pace && (
        <div>
          <dt>Now</dt>
          <dd>
            RPI {ordinal(mandate.rpi)} <span className={pace.tone}>{pace.text}</span>
          </dd>
        </div>
      )}
      {security && (
        <div>
          <dt>Job security</dt>
          <dd>
            <span className={status.tone}>{status.text}</span> <span className="num">{mandate.security}</span>{" "}
            <span className="faint">{firingLine(mandate)}</span>
          </dd>
        </div>
      )}
    </dl>
  );
}

export function MandateCard({ mandate }: { mandate: Mandate }) {
  return (
    <section className="career-card mandate-card" aria-label="Mandate">
      <MandateFacts mandate={mandate} />
    </section>
  );
}
