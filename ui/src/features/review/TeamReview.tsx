// Team Review: the user's season just closed: the hero with the mandate and prestige, the tiles,
// the standouts, the carvings, the team against the field and the players' tables.
import { useState } from "react";
import { api } from "../../shared/api/client";
import { CommandError } from "../../shared/api/transport";
import type { AwardEntry } from "../../shared/api/awardsAnswers";
import type { EvaluationView } from "../../shared/api/careerAnswers";
import type { SeasonRow } from "../../shared/api/historyAnswers";
import type { TeamRank } from "../../shared/api/homeAnswers";
import type { TeamStats } from "../../shared/api/statsAnswers";
import type { Roster } from "../../shared/api/teamAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { goalText } from "../../shared/coach/mandate";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { inningsFromOuts, oneDecimal, ordinal, rate, runsPerNine, signedNumber } from "../../shared/format/format";
import { classYear, playerSeed } from "../../shared/portrait/traits";
import { Portrait } from "../../shared/portrait/Portrait";
import { PositionTag } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { ConferenceLink, PlayerLink } from "../../shared/widgets/Links";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";
import { CarvingsPanel } from "../rushmore/CarvingsPanel";
import { StatsControls, StatsTable, type StatDetail, type StatGroup } from "../stats/StatsTables";
import { honorText } from "../team/careerLines";
import { heroTitle, mandateMet, quartileTone, standouts, type Standout } from "./review";
import "./review.css";

interface TeamSeason {
  row: SeasonRow | undefined;
  // None until the season's grade is written.
  evaluation: EvaluationView | null;
  stats: TeamStats;
  ranks: TeamRank[];
  roster: Roster;
  awards: AwardEntry[];
}

function rankText(r: TeamRank | undefined): { value: string; sub?: string } {
  if (!r) return { value: "--" };
  return { value: r.value.toFixed(2), sub: `${ordinal(r.national)} of ${r.teams}` };
}

function Mandate({ row, evaluation }: { row: SeasonRow; evaluation: EvaluationView }) {
  const met = mandateMet(evaluation.goal, row);
  return (
    <div>
      <div className="muted">Mandate</div>
      <div>
        {goalText(evaluation.goal)} <span className={`chip ${met ? "good" : "bad"}`}>{met ? "Met" : "Missed"}</span>
      </div>
    </div>
  );
}

function Hero({ row, evaluation, year }: { row: SeasonRow; evaluation: EvaluationView | null; year: number }) {
  const change = row.prestige_after - row.prestige_before;
  return (
    <section className="review-hero card" aria-label="Season">
      <div>
        <div className="eyebrow">{`${year} season`}</div>
        <h2>{heroTitle(row.finish)}</h2>
        <div>
          {`${row.w}-${row.l} · ${row.conf_w}-${row.conf_l} in `}
          <ConferenceLink conference={row.conference}>{row.conference}</ConferenceLink>
          {` (${ordinal(row.conf_rank)})`}
          {row.rpi_rank !== null && ` · RPI ${row.rpi_rank}`}
        </div>
      </div>
      {evaluation && <Mandate row={row} evaluation={evaluation} />}
      <div>
        <div className="muted">Prestige</div>
        <div>
          {`${row.prestige_before} → ${row.prestige_after}`}{" "}
          <span className={`chip ${change > 0 ? "good" : change < 0 ? "bad" : ""}`}>{change === 0 ? "No change" : signedNumber(change)}</span>
        </div>
      </div>
    </section>
  );
}

function standoutLine(s: Standout): string {
  if (s.kind === "batting") return `${rate(s.line.h, s.line.ab)} · ${s.line.hr} HR · ${s.line.rbi} RBI`;
  return `${runsPerNine(s.line.er, s.line.outs)} ERA · ${s.line.so} SO · ${inningsFromOuts(s.line.outs)} IP`;
}

function Standouts({ season, programId }: { season: TeamSeason; programId: number }) {
  const players = new Map(season.roster.players.map((p) => [p.id, p]));
  return (
    <section aria-label="Standouts">
      <h3>Standouts</h3>
      <div className="standouts">
        {standouts(season.stats.batting, season.stats.pitching).map((s) => {
          const p = players.get(s.line.player_id);
          const honors = season.awards.filter((a) => a.player_id === s.line.player_id && a.program_id === programId);
          return (
            <div key={`${s.kind}-${s.line.player_id}`} className="standout card">
              {p && (
                <Portrait
                  seed={playerSeed(p)}
                  colors={season.roster.program.colors}
                  school={season.roster.program.school}
                  year={classYear(p.class)}
                  size={64}
                />
              )}
              <div>
                <PositionTag position={s.line.position} /> <PlayerLink playerId={s.line.player_id}>{s.line.name}</PlayerLink>
                <div>
                  <strong className="num">{oneDecimal(s.line.war)}</strong> WAR
                </div>
                <div className="faint">{standoutLine(s)}</div>
                {honors.map((h) => (
                  <div key={`${h.kind}-${h.conference_id}-${h.slot}`} className="muted">
                    {honorText({ kind: h.kind, year: h.year, conference: h.conference, slot: h.slot, team: h.team })}
                  </div>
                ))}
              </div>
            </div>
          );
        })}
      </div>
    </section>
  );
}

function rankValue(r: TeamRank, value: number): string {
  if (r.kind === "rate") return rate(value, 1);
  if (r.kind === "per") return value.toFixed(2);
  return String(Math.round(value));
}

const RANK_COLUMNS: Column<TeamRank>[] = [
  { key: "stat", label: "Stat", render: (r) => <span title={r.title}>{r.label}</span> },
  { key: "team", label: "Team", align: "right", render: (r) => rankValue(r, r.value) },
  { key: "lg", label: "Lg", title: "Average across every program", align: "right", render: (r) => rankValue(r, r.league) },
  {
    key: "nat",
    label: "Nat",
    align: "right",
    render: (r) => (
      <span className={quartileTone(r.national, r.teams)} title={`National rank, of ${r.teams}`}>
        {r.national}
      </span>
    ),
  },
  {
    key: "conf",
    label: "Conf",
    align: "right",
    render: (r) => (
      <span className={quartileTone(r.conference, r.conference_teams)} title={`Conference rank, of ${r.conference_teams}`}>
        {r.conference}
      </span>
    ),
  },
];

const GROUPS: [string, string][] = [
  ["batting", "Batting"],
  ["pitching", "Pitching"],
  ["fielding", "Fielding"],
];

function AgainstTheField({ ranks }: { ranks: readonly TeamRank[] }) {
  return (
    <section aria-label="Against the field">
      <h3>Against the field</h3>
      <div className="review-columns">
        {GROUPS.map(([group, title]) => {
          const rows = ranks.filter((r) => r.group === group);
          if (rows.length === 0) return null;
          return (
            <div key={group}>
              <h4>{title}</h4>
              <DataTable label={title} rows={rows} columns={RANK_COLUMNS} rowKey={(r) => r.key} />
            </div>
          );
        })}
      </div>
    </section>
  );
}

function Players({ stats }: { stats: TeamStats }) {
  const [group, setGroup] = useState<StatGroup>("batting");
  const [detail, setDetail] = useState<StatDetail>("standard");
  return (
    <section aria-label="Players">
      <h3>Players</h3>
      <StatsControls group={group} detail={detail} onGroup={setGroup} onDetail={setDetail} />
      <StatsTable stats={stats} group={group} detail={detail} />
    </section>
  );
}

function Review({ season, year, programId }: { season: TeamSeason; year: number; programId: number }) {
  const row = season.row;
  if (!row) return <EmptyState title="No season played" />;
  const rpg = rankText(season.ranks.find((r) => r.key === "rpg"));
  const ra = rankText(season.ranks.find((r) => r.key === "ra"));
  return (
    <>
      <Hero row={row} evaluation={season.evaluation} year={year} />
      <TileGrid columns={5}>
        <StatTile label="Record" value={`${row.w}-${row.l}`} numeric />
        <StatTile label="Conference" value={`${row.conf_w}-${row.conf_l}`} numeric sub={`${ordinal(row.conf_rank)} place`} />
        <StatTile label="RPI" value={row.rpi_rank ?? "--"} numeric />
        <StatTile label="Runs / game" value={rpg.value} numeric sub={rpg.sub} />
        <StatTile label="Allowed / game" value={ra.value} numeric sub={ra.sub} />
      </TileGrid>
      {season.stats.batting.length === 0 ? (
        <EmptyState title="No games played" />
      ) : (
        <>
          <Standouts season={season} programId={programId} />
          <CarvingsPanel year={year} review="team" />
          <AgainstTheField ranks={season.ranks} />
          <Players stats={season.stats} />
        </>
      )}
    </>
  );
}

// The backend's refusal while the season has no grade yet.
const NOT_GRADED = "no evaluation this season";

// The season's evaluation, or none while the season is not graded yet; any other refusal stands.
async function evaluationIfGraded(): Promise<EvaluationView | null> {
  try {
    return await api().evaluation();
  } catch (error) {
    if (error instanceof CommandError && error.message === NOT_GRADED) return null;
    throw error;
  }
}

async function loadTeamSeason(programId: number, year: number): Promise<TeamSeason> {
  const [review, evaluation, stats, ranks, roster, awards] = await Promise.all([
    api().seasonReview(),
    evaluationIfGraded(),
    api().teamStats({ programId }),
    api().teamRanks({ programId }),
    api().roster({ programId }),
    api().awards({ year }),
  ]);
  return { row: review.find((r) => r.program_id === programId), evaluation, stats, ranks, roster, awards };
}

export function TeamReviewScreen() {
  const version = useVersion();
  const { year, user_program_id: program } = useGameState();
  const season = useLoad(() => (program === null ? Promise.reject(new Error("no program chosen")) : loadTeamSeason(program, year)), [program, year, version]);
  let body;
  if (season.error !== undefined) body = <LoadError error={season.error} onRetry={season.retry} />;
  else if (!season.data || program === null) body = <Skeleton rows={8} />;
  else body = <Review season={season.data} year={year} programId={program} />;
  return <Screen title="Team Review">{body}</Screen>;
}
