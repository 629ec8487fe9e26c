// Season Review's evaluation: the verdict, the season against the mandate, job security, the coach
// points earned, the job offers with the one to take, and the coaching carousel.
import "./career.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { CarouselEntry, EvaluationView, JobOffer } from "../../shared/api/careerAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameActions, useVersion } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { plural } from "../../shared/format/format";
import { shortGoal, statusLabel } from "../../shared/coach/mandate";
import { finishLabel } from "../../shared/season/phases";
import { ConfirmButton } from "../../shared/widgets/Button";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { SchoolScope } from "../../shared/widgets/School";
import { ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";
import { decimalGrade, departureLabel, offersTitle, recruitingTile, seasonLine, signedChange, verdictBand, verdictLabel } from "./careerText";
import { CareerSection } from "./CareerSection";
import { CoachPointsPanel } from "./CoachPointsPanel";
import { SecurityMeter } from "./MandateCard";

function EvaluationTiles({ e }: { e: EvaluationView }) {
  const verdict = verdictLabel(e.verdict);
  const recruiting = recruitingTile(e);
  const status = statusLabel(e.status);
  const change = e.security - e.security_before;
  return (
    <div className="tiles evaluation-tiles">
      <StatTile
        label="Season score"
        numeric
        value={
          <>
            {Math.round(e.score)} <span className="faint">/ {Math.round(e.expectation)}</span>
          </>
        }
        sub={<span className={verdict.tone}>{decimalGrade(e.grade)} grade</span>}
      />
      <StatTile label="Mandate" value={shortGoal(e.goal)} sub={seasonLine(e, finishLabel)} />
      <StatTile
        label="Recruiting"
        value={recruiting.value}
        sub={
          <>
            {recruiting.sub}
            {recruiting.part && (
              <span className={recruiting.tone}>
                {" "}
                {"\u00b7"} {recruiting.part}
              </span>
            )}
          </>
        }
      />
      <StatTile
        label="Job security"
        numeric
        value={
          <>
            {e.security} <span className={status.tone}>{status.text}</span>
          </>
        }
        sub={change === 0 ? "No change" : signedChange(change)}
      />
    </div>
  );
}

function OfferCard({
  offer,
  current,
  open,
  busy,
  disabled,
  onTake,
}: {
  offer: JobOffer;
  current: string;
  open: boolean;
  busy: boolean;
  disabled: boolean;
  onTake: () => void;
}) {
  const { schools } = useShellLinks();
  const last = `${offer.w}-${offer.l}${offer.finish !== "none" && offer.finish !== "conference" ? ` \u00b7 ${finishLabel(offer.finish)}` : ""}`;
  return (
    <SchoolScope colors={schools.get(offer.program_id)?.colors} className="offer-card">
      <div className="offer-head">
        <ConferenceLink conference={offer.conference}>{offer.conference}</ConferenceLink>
        <strong>{offer.school}</strong> <span>{offer.nickname}</span>
      </div>
      <dl className="facts">
        <div>
          <dt>Prestige</dt>
          <dd className="num">{offer.prestige}</dd>
        </div>
        <div>
          <dt>Team OVR</dt>
          <dd className="num">{offer.team_ovr}</dd>
        </div>
        <div>
          <dt>Last season</dt>
          <dd className="num">{last}</dd>
        </div>
        <div>
          <dt>Opening</dt>
          <dd>Coach {departureLabel(offer.opened).toLowerCase()}</dd>
        </div>
      </dl>
      <div className="offer-foot">
        <SchoolLink programId={offer.program_id} swatch={false}>
          Team page
        </SchoolLink>
        {offer.status === "accepted" && <span className="good">Accepted</span>}
        {offer.status === "declined" && <span className="faint">Declined</span>}
        {offer.status === "open" && open && (
          <ConfirmButton variant="primary" busy={busy} disabled={disabled} confirm={`Leave ${current} for ${offer.school}`} onConfirm={onTake}>
            Take Job
          </ConfirmButton>
        )}
      </div>
    </SchoolScope>
  );
}

function Carousel({ entries }: { entries: readonly CarouselEntry[] }) {
  return (
    <CareerSection title="Coaching carousel" count={entries.length}>
      {entries.length === 0 ? (
        <p className="faint">No changes</p>
      ) : (
        <ul className="carousel">
          {entries.map((c) => (
            <li key={`${c.program_id}-${c.coach}`} className={c.yours ? "yours" : undefined}>
              <SchoolLink programId={c.program_id}>{c.school}</SchoolLink>
              <span>
                {c.coach} <span className="faint">{plural(c.seasons, "season", "seasons")}</span>
              </span>
              <span className="num faint">{c.prestige}</span>
              <span className={c.departure === "fired" ? "bad" : undefined}>{departureLabel(c.departure)}</span>
            </li>
          ))}
        </ul>
      )}
    </CareerSection>
  );
}

export function EvaluationScreen() {
  const version = useVersion();
  const { applyState, bumpVersion, toast } = useGameActions();
  const evaluation = useLoad(() => api().evaluation(), [version]);
  const [taking, setTaking] = useState<number | null>(null);
  const [error, setError] = useState<unknown>(null);

  if (evaluation.error !== undefined) {
    return (
      <Screen title="Evaluation">
        <LoadError error={evaluation.error} onRetry={evaluation.retry} />
        <Skeleton />
      </Screen>
    );
  }
  if (!evaluation.data) {
    return (
      <Screen title="Evaluation">
        <Skeleton />
      </Screen>
    );
  }
  const e = evaluation.data;
  const band = verdictBand(e);
  const anyOpen = e.offers.some((o) => o.status === "open");
  const current = e.moved_to ?? e.school;
  const take = (offer: JobOffer) => {
    setTaking(offer.program_id);
    setError(null);
    api()
      .acceptOffer({ programId: offer.program_id })
      .then(
        (state) => {
          setTaking(null);
          toast({ title: `Hired by ${offer.school}`, body: `${offer.conference} \u00b7 Prestige ${offer.prestige}`, tone: "good" });
          applyState(state);
        },
        (err: unknown) => {
          setTaking(null);
          setError(err);
        },
      );
  };
  const grades = e.grades.map((g, i) => (
    <span key={i}>
      {i > 0 && " \u00b7 "}
      <span className={g >= 0 ? "good" : "bad"}>{decimalGrade(g)}</span>
    </span>
  ));
  return (
    <Screen title="Evaluation" detail={<Carousel entries={e.carousel} />}>
      <div className="evaluation">
        <section className={`verdict-band ${band.tone ?? ""}`} aria-label="Verdict">
          <p className="eyebrow">{band.eyebrow}</p>
          <h2>{band.headline}</h2>
          <p>{band.sentence}</p>
        </section>
        <EvaluationTiles e={e} />
        <CareerSection title="Job security">
          <SecurityMeter value={e.security} previous={e.security_before} />
          <p className="faint">
            Last four grades, newest weighted most: {grades}
            {!e.firing && " \u00b7 Firing is off in this save."}
          </p>
        </CareerSection>
        <CareerSection
          title="Coach ratings"
          aside={<span className={e.points > 0 ? "good" : "faint"}>{e.points > 0 ? `+${e.points} points earned` : "No points earned"}</span>}
        >
          <CoachPointsPanel coach={e.coach} onSpent={bumpVersion} />
        </CareerSection>
        <CareerSection title={offersTitle(e)} count={e.offers.length}>
          {e.offers.length === 0 ? (
            <p className="faint">No offers.</p>
          ) : (
            <div className="offers">
              {e.offers.map((o) => (
                <OfferCard
                  key={o.program_id}
                  offer={o}
                  current={current}
                  open={anyOpen}
                  busy={taking === o.program_id}
                  disabled={taking !== null}
                  onTake={() => take(o)}
                />
              ))}
            </div>
          )}
          {error !== null && <ErrorText error={error} />}
        </CareerSection>
      </div>
    </Screen>
  );
}
