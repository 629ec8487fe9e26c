// The five facility cards: level, condition and what each does and costs, what it earned and paid
// back, and the next step with Build and Renovate while the books are editable.
import type { FacilityView } from "../../shared/api/budgetAnswers";
import { money } from "../../shared/format/format";
import { ConfirmButton } from "../../shared/widgets/Button";
import { Pips } from "../../shared/widgets/Tiles";
import { conditionNote, effectText, FACILITY_PURPOSE, nextStepText } from "./budget";

export interface FacilityActions {
  editable: boolean;
  busy: string | null;
  reserves: number;
  onBuild: (f: FacilityView) => void;
  onRenovate: (f: FacilityView) => void;
}

function Facts({ f, fans, demand }: { f: FacilityView; fans: number | null; demand: number | null }) {
  const note = conditionNote(f);
  const effect = effectText(f.kind, f.effect);
  return (
    <dl className="facts">
      <div>
        <dt>Opened</dt>
        <dd title={note?.tip}>
          {f.opened_year}
          {note && <span className={`chip ${f.condition}`}> {note.tag}</span>}
        </dd>
      </div>
      {f.capacity !== null && (
        <div>
          <dt>Seats</dt>
          <dd className="num">{f.capacity.toLocaleString("en-US")}</dd>
        </div>
      )}
      {f.kind === "stadium" && fans !== null && demand !== null && (
        <div>
          <dt>Crowds</dt>
          <dd>
            {fans.toLocaleString("en-US")} a game
            {demand > fans && <span className="bad"> · {(demand - fans).toLocaleString("en-US")} turned away</span>}
          </dd>
        </div>
      )}
      {effect && (
        <div>
          <dt>Effect</dt>
          <dd>{effect}</dd>
        </div>
      )}
      {f.earned !== null && (
        <div>
          <dt>Earned</dt>
          <dd>
            {money(f.earned)}
            {f.kind === "stadium" ? ` from level ${f.level} seats` : " last season"}
          </dd>
        </div>
      )}
      {f.payback && (
        <div>
          <dt>Payback</dt>
          <dd>{f.payback.paid_year !== null ? `Paid back ${f.payback.paid_year}` : `${money(f.payback.returned)} of ${money(f.payback.cost)}`}</dd>
        </div>
      )}
      <div>
        <dt>Upkeep</dt>
        <dd className="num">{money(f.upkeep)}</dd>
      </div>
    </dl>
  );
}

function FacilityCard({ f, fans, demand, actions }: { f: FacilityView; fans: number | null; demand: number | null; actions: FacilityActions }) {
  const step = nextStepText(f);
  const { editable, busy, reserves } = actions;
  const short = f.next && f.next.cost > reserves ? f.next.cost - reserves : 0;
  return (
    <article className="facility-card" aria-label={f.label}>
      <header>
        <h3>{f.label}</h3>
        <span className="level">
          <Pips value={f.level} next={f.building?.[0]} /> Level {f.level}
        </span>
      </header>
      <p className="faint">{FACILITY_PURPOSE[f.kind]}</p>
      <Facts f={f} fans={fans} demand={demand} />
      <div className="facility-next">
        <strong>{step.title}</strong>
        {step.forecast && <span className="muted">{step.forecast}</span>}
        {editable && !f.building && short > 0 && <span className="bad">Short {money(short)}</span>}
      </div>
      {editable && !f.building && (f.next || f.renovation) && (
        <div className="facility-actions">
          {f.next && (
            <ConfirmButton
              confirm={`Build for ${money(f.next.cost)}`}
              disabled={short > 0 || busy !== null}
              busy={busy === `build:${f.kind}`}
              title={short > 0 ? `Short ${money(short)}` : undefined}
              onConfirm={() => actions.onBuild(f)}
            >
              Build
            </ConfirmButton>
          )}
          {f.renovation && (
            <ConfirmButton
              confirm={`Renovate for ${money(f.renovation.cost)}`}
              disabled={f.renovation.cost > reserves || busy !== null}
              busy={busy === `renovate:${f.kind}`}
              onConfirm={() => actions.onRenovate(f)}
            >
              Renovate · {money(f.renovation.cost)}
            </ConfirmButton>
          )}
        </div>
      )}
    </article>
  );
}

export function Facilities({
  facilities,
  fans,
  demand,
  actions,
}: {
  facilities: FacilityView[];
  fans: number | null;
  demand: number | null;
  actions: FacilityActions;
}) {
  return (
    <section aria-label="Facilities">
      <h2>Facilities</h2>
      <div className="facility-grid">
        {facilities.map((f) => (
          <FacilityCard key={f.kind} f={f} fans={fans} demand={demand} actions={actions} />
        ))}
      </div>
    </section>
  );
}
