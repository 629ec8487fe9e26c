// The Standings screen: one conference's table at a time with form, run differential, RPI and the
// odds, and the selected team's odds, last ten games and remaining conference series beside it.
import "./standings.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { type Column, DataTable } from "../../shared/widgets/DataTable";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { SchoolBand } from "../../shared/widgets/School";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { Minibar } from "../../shared/widgets/Tiles";
import { useLoad } from "../../shared/api/useLoad";
import { ordinal, shortSchool, signedNumber } from "../../shared/format/format";
import { venue } from "../../shared/season/games";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { useShellLinks } from "../../shared/game/shellLinks";
import {
  conferenceOptions,
  cutPlace,
  diffBarPercent,
  gamesBehind,
  largestDiff,
  lastTenGames,
  lastTenText,
  ODDS_KINDS,
  oddsByProgram,
  oddsMove,
  oddsText,
  placeLine,
  recordLine,
  remainingSeries,
  rowMarks,
  rpiText,
  startConference,
  streakText,
} from "./standings";
import type { OddsLine, OddsRow, StandingsRow, StandingsConference } from "../../shared/api/standingsAnswers";

function OddsCell({ p }: { p: number | undefined }) {
  if (p === undefined) return <span className="faint">·</span>;
  return (
    <span className="odds-cell">
      <span className="num">{oddsText(p)}</span>
      <Minibar percent={p * 100} />
    </span>
  );
}

function DiffCell({ diff, largest }: { diff: number; largest: number }) {
  const width = diffBarPercent(diff, largest);
  return (
    <span className="diff-cell">
      <span className="num">{signedNumber(diff)}</span>
      <span className="diff-bar">
        <span className={diff < 0 ? "bad" : "good"} style={diff < 0 ? { right: "50%", width: `${width}%` } : { left: "50%", width: `${width}%` }} />
      </span>
    </span>
  );
}

function columns(table: StandingsConference, odds: ReadonlyMap<number, OddsRow> | null): Column<StandingsRow>[] {
  const first = table.rows[0]!;
  const largest = largestDiff(table.rows);
  const place = (r: StandingsRow) => table.rows.indexOf(r) + 1;
  const list: Column<StandingsRow>[] = [
    { key: "place", label: "#", width: 28, align: "right", render: (r) => <span className="num">{place(r)}</span> },
    {
      key: "team",
      label: "Team",
      clip: true,
      render: (r) => (
        <span className="name-line">
          <SchoolLink programId={r.program_id} short={shortSchool(r.school)}>
            {r.school}
          </SchoolLink>
          {r.berth === "clinched" && (
            <span className="clinched" title="Clinched a tournament berth">
              x
            </span>
          )}
        </span>
      ),
    },
    {
      key: "conf",
      label: "Conf",
      title: "Conference record",
      width: 52,
      align: "right",
      render: (r) => <span className="num">{`${r.conf_w}-${r.conf_l}`}</span>,
    },
    { key: "gb", label: "GB", title: "Games behind", width: 44, align: "right", render: (r) => <span className="num">{gamesBehind(first, r)}</span> },
    {
      key: "rem",
      label: "Rem",
      title: "Conference games left",
      width: 44,
      align: "right",
      hide: 1,
      render: (r) => <span className="num">{r.conf_rem > 0 ? r.conf_rem : "\u2014"}</span>,
    },
    { key: "overall", label: "Overall", width: 60, align: "right", render: (r) => <span className="num">{`${r.w}-${r.l}`}</span> },
    {
      key: "l10",
      label: "L10",
      title: "Last 10 games",
      width: 48,
      align: "right",
      hide: 2,
      render: (r) => <span className="num">{lastTenText(r.last10)}</span>,
    },
    {
      key: "strk",
      label: "Strk",
      title: "Streak",
      width: 48,
      align: "right",
      hide: 2,
      render: (r) => {
        const s = streakText(r.streak);
        return <span className={`num${s.tone ? ` ${s.tone}` : ""}`}>{s.text}</span>;
      },
    },
    { key: "diff", label: "Diff", title: "Run differential", width: 60, render: (r) => <DiffCell diff={r.runs_for - r.runs_against} largest={largest} /> },
    {
      key: "rpi",
      label: "RPI",
      title: "National RPI rank and this week's move",
      width: 76,
      align: "right",
      render: (r) => {
        const t = rpiText(r.rpi_rank, r.rpi_prior);
        return (
          <span className="num rpi-cell">
            {t.rank}
            {t.move && <span className={`move ${t.tone}`}> {t.move}</span>}
          </span>
        );
      },
    },
  ];
  if (odds) {
    const odd = (key: keyof OddsLine) => (r: StandingsRow) => <OddsCell p={odds.get(r.program_id)?.now[key]} />;
    list.push(
      { key: "title", label: "Title", title: "Wins or shares the regular-season title", width: 54, render: odd("conf_title") },
      { key: "field", label: "Field", title: "Makes the NCAA field", width: 54, render: odd("field") },
      { key: "omaha", label: "Omaha", title: "Reaches the College World Series", width: 54, render: odd("cws") },
    );
  }
  return list;
}

export function StandingsScreen() {
  const state = useGameState();
  const version = useVersion();
  const user = state.user_program_id;
  const standings = useLoad(() => api().standings(), [version]);
  // The odds run a long projection under the save's lock: they are asked for once the table is in.
  const odds = useLoad(() => (standings.data ? api().standingsOdds() : new Promise<never>(() => {})), [version, standings.data]);
  const [chosen, setChosen] = useState<number | null>(null);
  const [clicked, setClicked] = useState<number | null>(null);

  const tables = standings.data ?? [];
  const conferenceId = chosen ?? startConference(tables, user);
  const table = tables.find((t) => t.conference_id === conferenceId) ?? null;
  const row = table ? (table.rows.find((r) => r.program_id === clicked) ?? table.rows.find((r) => r.program_id === user) ?? table.rows[0] ?? null) : null;
  // The odds columns stay unless the odds answer null; until they answer, or when they fail, their
  // cells read "·".
  const oddsMap = odds.data === null ? null : oddsByProgram(odds.data);

  let body;
  if (standings.error) body = <LoadError error={standings.error} onRetry={standings.retry} />;
  else if (!standings.data) body = <Skeleton />;
  else if (!table) body = <EmptyState title="No standings" />;
  else {
    const cut = cutPlace(table);
    body = (
      <>
        <div className="toolbar standings-toolbar">
          <ConferenceLink conference={table.abbrev} name={table.name}>
            {table.name}
          </ConferenceLink>
          {cut !== null && (
            <span className="legend">
              <span className="cut-mark" aria-hidden="true" /> Top {table.berths} to the tournament
              <span className="clinched">x</span> Clinched
            </span>
          )}
        </div>
        {odds.error !== undefined && (
          <div className="odds-error">
            <LoadError error={odds.error} onRetry={odds.retry} />
          </div>
        )}
        <DataTable
          key={table.conference_id}
          label={`${table.name} standings`}
          rows={table.rows}
          columns={columns(table, oddsMap)}
          rowKey={(r) => r.program_id}
          rowClass={(r) => rowMarks(table, table.rows.indexOf(r), user)}
          selected={row?.program_id ?? null}
          onSelect={(r) => setClicked(r.program_id)}
        />
      </>
    );
  }

  return (
    <Screen title="Standings" detail={table && row && <TeamPanel table={table} row={row} odds={oddsMap?.get(row.program_id)} oddsError={odds.error} />}>
      {tables.length > 0 && (
        <div className="toolbar">
          <Select
            label="Conference"
            value={conferenceId}
            options={conferenceOptions(tables, user)}
            onChange={(id) => {
              setChosen(id);
              setClicked(null);
            }}
          />
        </div>
      )}
      {body}
    </Screen>
  );
}

function TeamPanel({ table, row, odds, oddsError }: { table: StandingsConference; row: StandingsRow; odds: OddsRow | undefined; oddsError: unknown }) {
  const version = useVersion();
  const { schools } = useShellLinks();
  const school = schools.get(row.program_id);
  const schedule = useLoad(
    () =>
      api()
        .schedule({ programId: row.program_id })
        .catch((): ScheduleGame[] => []),
    [row.program_id, version],
  );
  const place = table.rows.indexOf(row) + 1;
  const places = new Map(table.rows.map((r, i) => [r.program_id, { place: i + 1, record: `${r.conf_w}-${r.conf_l}` }]));
  const form = schedule.data ? lastTenGames(schedule.data) : null;
  const series = schedule.data ? remainingSeries(schedule.data) : null;

  return (
    <section className="standings-panel" aria-label="Team standing">
      <SchoolBand colors={school?.colors}>
        <div className="eyebrow">{placeLine(place, table.abbrev, row.berth)}</div>
        <h2>
          <SchoolLink programId={row.program_id} swatch={false}>
            {row.school}
          </SchoolLink>{" "}
          {school?.nickname && <span className="nickname">{school.nickname}</span>}
        </h2>
        <div className="num">{recordLine(row)}</div>
      </SchoolBand>

      {odds && (
        <>
          <h3>Odds</h3>
          <table className="odds-table">
            {odds.opening && (
              <thead>
                <tr>
                  <th />
                  <th>Now</th>
                  <th>Opening Day</th>
                  <th />
                </tr>
              </thead>
            )}
            <tbody>
              {ODDS_KINDS.map(({ key, label }) => {
                const move = odds.opening ? oddsMove(odds.now[key], odds.opening[key]) : null;
                return (
                  <tr key={key}>
                    <th scope="row">{label}</th>
                    <td className="num">{oddsText(odds.now[key])}</td>
                    {odds.opening && <td className="num">{oddsText(odds.opening[key])}</td>}
                    {move && <td className={`num ${move.tone ?? ""}`}>{move.text}</td>}
                  </tr>
                );
              })}
            </tbody>
          </table>
        </>
      )}
      {!odds && oddsError !== undefined && (
        <>
          <h3>Odds</h3>
          <ErrorText error={oddsError} />
        </>
      )}

      <h3>Last 10</h3>
      {!form ? (
        <Skeleton rows={1} />
      ) : form.length === 0 ? (
        <p className="muted">No games played</p>
      ) : (
        <div className="form-chips">
          {form.map((g) => (
            <span key={g.id} className={`chip form ${g.won ? "good" : "bad"}`} title={g.title}>
              {g.won ? "W" : "L"}
            </span>
          ))}
        </div>
      )}

      <h3>
        Conference games left <span className="count num">{row.conf_rem}</span>
      </h3>
      {!series ? (
        <Skeleton rows={1} />
      ) : series.length === 0 ? (
        <p className="muted">Conference play complete</p>
      ) : (
        <ul className="series-list">
          {series.map((s) => {
            const opponent = places.get(s.opponent_id);
            return (
              <li key={`${s.week}-${s.opponent_id}-${s.home}`}>
                <span className="faint">Wk {s.week}</span> {venue(s)} <SchoolLink programId={s.opponent_id}>{s.opponent}</SchoolLink>
                {opponent && (
                  <span className="faint" title="Conference place and record">
                    {" "}
                    {ordinal(opponent.place)} · {opponent.record}
                  </span>
                )}
                <span className="num"> ×{s.games}</span>
              </li>
            );
          })}
        </ul>
      )}
    </section>
  );
}
