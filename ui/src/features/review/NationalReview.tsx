// National Review: the season just closed across the nation: the champion, the Omaha field, the
// prestige movers, the carvings and every program's season.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { SeasonRow } from "../../shared/api/historyAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { signedNumber } from "../../shared/format/format";
import { rewrite } from "../../shared/season/naming";
import { Button } from "../../shared/widgets/Button";
import { DataTable } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { SchoolScope } from "../../shared/widgets/School";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { Trophy } from "../../shared/widgets/Trophy";
import { Screen } from "../frame/Screen";
import { reachedOmaha } from "../history/history";
import { SCHOOL_COLUMNS, seasonColumns } from "../history/seasonColumns";
import { CarvingsPanel } from "../rushmore/CarvingsPanel";
import { finishFilterOptions, NO_NATIONAL_FILTERS, nationalRows, prestigeMovers, seasonOrder, type NationalFilters } from "./review";
import "./review.css";

const COLUMNS = [...SCHOOL_COLUMNS, ...seasonColumns({ classRank: false })];

function ChampionBanner({ row, year }: { row: SeasonRow; year: number }) {
  const { schools } = useShellLinks();
  const school = schools.get(row.program_id);
  return (
    <SchoolScope colors={school?.colors} className="champion-banner">
      <Trophy size={36} />
      <div>
        <div className="eyebrow">{`${year} National Champion`}</div>
        <h2>
          <SchoolLink programId={row.program_id}>{row.school}</SchoolLink> {school?.nickname}
        </h2>
        <div>
          <ConferenceLink conference={row.conference}>{row.conference}</ConferenceLink>
          {` · RPI ${row.rpi_rank ?? "—"}`}
        </div>
      </div>
      <div className="final-record">
        <strong className="num">{`${row.w}-${row.l}`}</strong>
        <div className="muted">Final record</div>
      </div>
    </SchoolScope>
  );
}

function omahaNote(finish: string): string {
  if (finish === "champion") return "Champion";
  if (finish === "finals") return "Runner-up";
  return rewrite("CWS");
}

function Movers({ title, rows }: { title: string; rows: readonly SeasonRow[] }) {
  return (
    <section className="card movers" aria-label={title}>
      <h3>{title}</h3>
      {rows.length === 0 ? (
        <p className="muted">No prestige changes</p>
      ) : (
        <ul>
          {rows.map((r) => {
            const change = r.prestige_after - r.prestige_before;
            return (
              <li key={r.program_id}>
                <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> <span className="muted">{`${r.prestige_before} → ${r.prestige_after}`}</span>{" "}
                <strong className={change > 0 ? "good" : "bad"}>{signedNumber(change)}</strong>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}

function Review({ rows, year }: { rows: readonly SeasonRow[]; year: number }) {
  const user = useGameState().user_program_id;
  const [filters, setFilters] = useState<NationalFilters>(NO_NATIONAL_FILTERS);
  const ordered = seasonOrder(rows);
  const champion = ordered.find((r) => r.finish === "champion");
  const omaha = ordered.filter((r) => reachedOmaha(r.finish));
  const { gains, drops } = prestigeMovers(rows);
  const conferences = [...new Set(rows.map((r) => r.conference))].sort();
  const shown = nationalRows(rows, filters);
  const set = filters.search !== "" || filters.conference !== "" || filters.finish !== "";
  const change = (next: Partial<NationalFilters>) => setFilters({ ...filters, ...next });
  return (
    <>
      {champion && <ChampionBanner row={champion} year={year} />}
      <div className="review-columns">
        <section className="card omaha-field" aria-label="Omaha field">
          <h3>
            {rewrite("Omaha field")} <span className="count">{omaha.length}</span>
          </h3>
          {omaha.length === 0 ? (
            <p className="muted">{rewrite("No Omaha teams")}</p>
          ) : (
            <ul>
              {omaha.map((r) => (
                <li key={r.program_id}>
                  <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> <span className="muted">{omahaNote(r.finish)}</span>
                </li>
              ))}
            </ul>
          )}
        </section>
        <Movers title="Biggest prestige gains" rows={gains} />
        <Movers title="Biggest prestige drops" rows={drops} />
      </div>
      <CarvingsPanel year={year} review="national" />
      <div className="toolbar">
        <SearchInput value={filters.search} onChange={(search) => change({ search })} placeholder="Find a school" />
        <Select
          label="Conference"
          value={filters.conference}
          options={[{ value: "", label: "All conferences" }, ...conferences.map((c) => ({ value: c, label: c }))]}
          onChange={(conference) => change({ conference })}
        />
        <Select label="Postseason finish" value={filters.finish} options={finishFilterOptions()} onChange={(finish) => change({ finish })} />
        {set && (
          <Button size="small" onClick={() => setFilters(NO_NATIONAL_FILTERS)}>
            Clear filters
          </Button>
        )}
        <span className="muted">{`${shown.length} of ${rows.length} schools`}</span>
      </div>
      {shown.length === 0 ? (
        <EmptyState title="No schools match" />
      ) : (
        <DataTable label="Season review" rows={shown} columns={COLUMNS} rowKey={(r) => r.program_id} selected={user} />
      )}
    </>
  );
}

export function NationalReviewScreen() {
  const version = useVersion();
  const year = useGameState().year;
  const review = useLoad(() => api().seasonReview(), [version, year]);
  let body;
  if (review.error !== undefined) body = <LoadError error={review.error} onRetry={review.retry} />;
  else if (!review.data) body = <Skeleton rows={8} />;
  else body = <Review rows={review.data} year={year} />;
  return <Screen title="National Review">{body}</Screen>;
}
