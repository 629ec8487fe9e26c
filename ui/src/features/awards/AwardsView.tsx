// The Awards view of the History screen: every award of any closed season, the nation's and one
// conference's, with a season stepper.
import "./awards.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { AwardEntry } from "../../shared/api/awardsAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { phaseIndex } from "../../shared/season/phases";
import { Button } from "../../shared/widgets/Button";
import { Stepper } from "../../shared/widgets/Inputs";
import { ConferenceLink } from "../../shared/widgets/Links";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, ErrorText, Skeleton } from "../../shared/widgets/States";
import { ScopeAwards } from "./AwardCards";

// The award years: the closed seasons, the latest first closing at Season Review.
export function awardYears(year: number, phase: string, seasons: number): number[] {
  const latest = phaseIndex(phase) >= phaseIndex("postseason_wrap") ? year : year - 1;
  return Array.from({ length: Math.max(0, seasons) }, (_, i) => latest - seasons + 1 + i);
}

function AwardSections({
  awards,
  conferenceId,
  conferences,
  userConference,
  fixed,
  userProgram,
  onConference,
}: {
  awards: readonly AwardEntry[];
  conferenceId: number | null;
  conferences: readonly { id: number; name: string; abbrev: string }[];
  userConference: number | null;
  fixed: boolean;
  userProgram: number | null;
  onConference: (id: number) => void;
}) {
  const conference = conferences.find((c) => c.id === conferenceId);
  const name = conference?.name ?? "Conference";
  const mine = conferenceId === null ? [] : awards.filter((a) => a.conference_id === conferenceId);
  return (
    <>
      {!fixed && (
        <section className="awards-section">
          <h2>National</h2>
          <ScopeAwards awards={awards} conference={null} userProgram={userProgram} />
        </section>
      )}
      <section className="awards-section">
        <div className="toolbar">
          <h2>{name}</h2>
          {!fixed && conference && (
            <>
              <Select
                label="Conference"
                value={conference.id}
                options={conferences.map((c) => ({ value: c.id, label: c.id === userConference ? `${c.name} (Yours)` : c.name }))}
                onChange={onConference}
              />
              <ConferenceLink conference={conference.abbrev} name={conference.name} />
            </>
          )}
        </div>
        {mine.length === 0 ? (
          <p className="muted">No conference awards this season</p>
        ) : (
          <>
            <ScopeAwards awards={awards} conference={conferenceId} name={name} userProgram={userProgram} />
          </>
        )}
      </section>
    </>
  );
}

export function AwardsView({ fixedConference }: { fixedConference?: number }) {
  const game = useGameState();
  const version = useVersion();
  const league = useLoad(() => Promise.all([api().standings(), api().rushmore({ scope: { kind: "national" } })]), [version]);
  const [chosenYear, setYear] = useState<number | null>(null);
  const [chosenConference, setConference] = useState<number | null>(fixedConference ?? null);

  const conferences = (league.data?.[0] ?? []).map((c) => ({ id: c.conference_id, name: c.name, abbrev: c.abbrev, programs: c.rows }));
  const years = league.data ? awardYears(game.year, game.phase, league.data[1].seasons) : [];
  const year = chosenYear ?? years[years.length - 1] ?? null;
  const userConference = conferences.find((c) => c.programs.some((r) => r.program_id === game.user_program_id));
  const conferenceId = fixedConference ?? chosenConference ?? userConference?.id ?? conferences[0]?.id ?? null;
  const awards = useLoad(() => (year === null ? Promise.resolve([]) : api().awards({ year })), [year, version]);

  if (league.error !== undefined) return <ErrorText error={league.error} />;
  if (!league.data) return <Skeleton rows={6} />;
  if (years.length === 0 || year === null) return <EmptyState title="No awards yet" />;
  return (
    <div className="awards-view">
      <div className="toolbar">
        <Stepper label="Season" items={years.map((y) => ({ value: y, label: String(y) }))} value={year} onChange={setYear} />
      </div>
      {awards.error !== undefined ? (
        <div className="load-error">
          <ErrorText error={awards.error} />
          <Button size="small" onClick={awards.retry}>
            Retry awards
          </Button>
        </div>
      ) : !awards.data ? (
        <Skeleton rows={6} />
      ) : (
        <AwardSections
          awards={awards.data}
          conferenceId={conferenceId}
          conferences={conferences}
          userConference={userConference?.id ?? null}
          fixed={fixedConference !== undefined}
          userProgram={game.user_program_id}
          onConference={setConference}
        />
      )}
    </div>
  );
}
