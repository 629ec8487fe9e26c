// The coach's whole career: the record, the current job with the mandate, the coach ratings with
// points to place, the grades by season, every season, every stop and the offers turned down.
import "./career.css";
import { api } from "../../shared/api/client";
import type { CoachingCareer, Mandate } from "../../shared/api/careerAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameActions, useVersion } from "../../shared/game/gameContext";
import { plural } from "../../shared/format/format";
import { statusLabel, firingLine } from "../../shared/coach/mandate";
import { SchoolLink } from "../../shared/widgets/Links";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";
import { bestSeason, careerTotals, currentStop, signedChange, verdictLabel, winPct } from "./careerText";
import { CareerSection } from "./CareerSection";
import { SeasonsTable, StopsTable, TurnedDownList } from "./CareerTables";
import { CoachPointsPanel } from "./CoachPointsPanel";
import { GradeChart } from "./GradeChart";
import { MandateFacts, SecurityMeter } from "./MandateCard";

function CareerTiles({ career }: { career: CoachingCareer }) {
  const totals = careerTotals(career.stops);
  const best = bestSeason(career.seasons);
  const graded = career.seasons.length;
  return (
    <div className="tiles career-tiles">
      <StatTile label="Record" numeric value={`${totals.w}-${totals.l}`} sub={`${winPct(totals.w, totals.l)} \u00b7 ${plural(graded, "season", "seasons")}`} />
      <StatTile
        label="NCAA Tournaments"
        numeric
        value={<span className={totals.titles > 0 ? "team" : undefined}>{totals.tournaments}</span>}
        sub={`${totals.omaha} Omaha \u00b7 ${plural(totals.titles, "title", "titles")}`}
      />
      <StatTile
        label="Best season"
        numeric
        value={best ? best.year : "\u2014"}
        sub={best ? `${best.school} \u00b7 ${best.w}-${best.l} \u00b7 ${verdictLabel(best.verdict).text}` : "Graded at Season Review"}
      />
      <StatTile label="Reputation" numeric value={graded > 0 ? Math.round(career.reputation) : "\u2014"} sub="What other ADs see" />
    </div>
  );
}

function CurrentJob({ career, mandate }: { career: CoachingCareer; mandate: Mandate | null }) {
  const stop = currentStop(career.stops);
  if (!stop) return <p className="faint">Between jobs.</p>;
  const status = mandate ? statusLabel(mandate.status) : null;
  return (
    <div className="current-job">
      <p>
        <SchoolLink programId={stop.program_id}>{stop.school}</SchoolLink> <span className="faint">Since {stop.first}</span>
      </p>
      <div className="tiles">
        <StatTile label="Here" numeric value={`${stop.w}-${stop.l}`} />
        <StatTile label="Bids" numeric value={stop.tournaments} />
        <StatTile label="Prestige" numeric value={stop.prestige_end} sub={signedChange(stop.prestige_end - stop.prestige_start)} />
      </div>
      {mandate && status && (
        <>
          <MandateFacts mandate={mandate} security={false} />
          <div className="job-security">
            <span className={status.tone}>{status.text}</span> <span className="num">{mandate.security}</span>
            <SecurityMeter value={mandate.security} />
            <span className="faint">{firingLine(mandate)}</span>
          </div>
        </>
      )}
    </div>
  );
}

export function CareerScreen() {
  const version = useVersion();
  const { bumpVersion } = useGameActions();
  const career = useLoad(() => api().coachingCareer(), [version]);
  const mandate = useLoad(
    () =>
      api()
        .mandate()
        .catch(() => null),
    [version],
  );
  if (career.error !== undefined) {
    return (
      <Screen title="Career">
        <LoadError error={career.error} onRetry={career.retry} />
        <Skeleton />
      </Screen>
    );
  }
  if (!career.data) {
    return (
      <Screen title="Career">
        <Skeleton />
      </Screen>
    );
  }
  const c = career.data;
  return (
    <Screen title={`Coach ${c.name}`}>
      <div className="career">
        <CareerTiles career={c} />
        <div className="career-cards">
          <CareerSection title="Coach ratings">
            <CoachPointsPanel coach={c.coach} onSpent={bumpVersion} />
          </CareerSection>
          <CareerSection title="Current job">
            <CurrentJob career={c} mandate={mandate.data ?? null} />
          </CareerSection>
        </div>
        {c.seasons.length > 0 && (
          <CareerSection title="Grades">
            <GradeChart seasons={c.seasons} />
          </CareerSection>
        )}
        <CareerSection title="Seasons" count={c.seasons.length}>
          {c.seasons.length > 0 ? <SeasonsTable seasons={c.seasons} /> : <p className="faint">Your first grade comes at Season Review.</p>}
        </CareerSection>
        <CareerSection title="Stops" count={c.stops.length}>
          <StopsTable stops={c.stops} />
        </CareerSection>
        {c.turned_down.length > 0 && (
          <CareerSection title="Offers turned down" count={c.turned_down.length}>
            <TurnedDownList offers={c.turned_down} />
          </CareerSection>
        )}
      </div>
    </Screen>
  );
}
