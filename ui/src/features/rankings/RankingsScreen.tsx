// The Rankings screen: every program by national RPI rank with its record and team totals, or the
// frozen preseason poll with projected strength and last season.
import "./rankings.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import { RatingChip } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { rate, signedNumber } from "../../shared/format/format";
import { finishLabel } from "../../shared/season/phases";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import {
  anyRanked,
  isPollChoice,
  nationalRows,
  perGame,
  pollTable,
  rankingChoices,
  rpiTable,
  shownChoice,
  winShare,
  type NationalRow,
  type RankingChoice,
} from "./rankings";
import type { PollRow } from "../../shared/api/rankingsAnswers";

const DASH = "\u2014";
const UNRANKED = Number.MAX_SAFE_INTEGER;

function count<R>(key: string, label: string, title: string, value: (r: R) => number): Column<R> {
  return { key, label, title, align: "right", sort: value, render: (r) => <span className="num">{value(r)}</span> };
}

const RPI_COLUMNS: Column<NationalRow>[] = [
  {
    key: "rpi",
    label: "RPI",
    title: "National RPI rank",
    width: 52,
    align: "right",
    sort: (r) => r.rpi_rank ?? UNRANKED,
    render: (r) => <span className="num">{r.rpi_rank ?? DASH}</span>,
  },
  { key: "team", label: "Team", clip: true, sort: (r) => r.school, render: (r) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> },
  {
    key: "conference",
    label: "Conference",
    sort: (r) => r.conference,
    render: (r) => (
      <ConferenceLink conference={r.conference} name={r.conference_name}>
        {r.conference}
      </ConferenceLink>
    ),
  },
  count("w", "W", "Overall wins", (r) => r.w),
  count("l", "L", "Overall losses", (r) => r.l),
  {
    key: "pct",
    label: "Pct",
    title: "Overall win percentage",
    align: "right",
    sort: (r) => (r.w + r.l > 0 ? r.w / (r.w + r.l) : -1),
    render: (r) => <span className="num">{rate(r.w, r.w + r.l)}</span>,
  },
  count("cw", "CW", "Conference wins", (r) => r.conf_w),
  count("cl", "CL", "Conference losses", (r) => r.conf_l),
  count("rf", "RF", "Runs scored", (r) => r.runs_for),
  count("ra", "RA", "Runs allowed", (r) => r.runs_against),
  {
    key: "rd",
    label: "RD",
    title: "Run differential",
    align: "right",
    sort: (r) => r.runs_for - r.runs_against,
    render: (r) => <span className="num">{signedNumber(r.runs_for - r.runs_against)}</span>,
  },
  {
    key: "rpg",
    label: "R/G",
    title: "Runs scored per game",
    align: "right",
    sort: (r) => perGame(r.runs_for, r),
    render: (r) => <span className="num">{perGame(r.runs_for, r).toFixed(1)}</span>,
  },
  {
    key: "rapg",
    label: "RA/G",
    title: "Runs allowed per game",
    align: "right",
    sort: (r) => perGame(r.runs_against, r),
    render: (r) => <span className="num">{perGame(r.runs_against, r).toFixed(1)}</span>,
  },
  count("h", "H", "Team hits", (r) => r.hits),
  count("hr", "HR", "Team home runs", (r) => r.home_runs),
  count("sb", "SB", "Team stolen bases", (r) => r.stolen_bases),
];

const UNITS = [
  ["lin", "Lin", "Lineup"],
  ["def", "Def", "Defense"],
  ["rot", "Rot", "Rotation"],
  ["bul", "Bul", "Bullpen"],
] as const;

const POLL_COLUMNS: Column<PollRow>[] = [
  {
    key: "rk",
    label: "Rk",
    title: "Preseason poll rank",
    width: 48,
    align: "right",
    sort: (r) => r.rank,
    render: (r) => <span className="num">{r.rank}</span>,
  },
  { key: "team", label: "Team", clip: true, sort: (r) => r.school, render: (r) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> },
  {
    key: "conference",
    label: "Conference",
    sort: (r) => r.conference,
    render: (r) => <ConferenceLink conference={r.conference}>{r.conference}</ConferenceLink>,
  },
  {
    key: "pwr",
    label: "Pwr",
    title: "Power: projected team strength",
    align: "right",
    sort: (r) => r.power,
    render: (r) => <RatingChip value={Math.round(r.power)} />,
  },
  ...UNITS.map(([key, label, title], i): Column<PollRow> => ({
    key,
    label,
    title,
    align: "right",
    hide: 1,
    sort: (r) => r.units[i] ?? 0,
    render: (r) => <span className="num">{Math.round(r.units[i] ?? 0)}</span>,
  })),
  {
    key: "last",
    label: "Last",
    title: "Last season's record",
    align: "right",
    sort: (r) => winShare(r.last),
    render: (r) => <span className="num">{r.last ? `${r.last.w}-${r.last.l}` : DASH}</span>,
  },
  {
    key: "final",
    label: "Final RPI",
    title: "Last season's final RPI rank",
    align: "right",
    sort: (r) => r.last?.rpi_rank ?? UNRANKED,
    render: (r) => <span className="num">{r.last?.rpi_rank ?? DASH}</span>,
  },
  {
    key: "finish",
    label: "Finish",
    title: "Last season's postseason finish",
    sort: (r) => (r.last ? finishLabel(r.last.finish) : ""),
    render: (r) => (r.last ? finishLabel(r.last.finish) : ""),
  },
];

export function RankingsScreen() {
  const state = useGameState();
  const version = useVersion();
  const standings = useLoad(() => api().standings(), [version]);
  const poll = useLoad(() => api().preseasonPoll({ year: null }), [version]);
  const [chosen, setChosen] = useState<RankingChoice | null>(null);

  const rows = standings.data ? nationalRows(standings.data) : [];
  const pollRows = poll.data ?? [];
  const ranked = anyRanked(rows);
  const choice = shownChoice(chosen, ranked, pollRows.length);
  const settled = (standings.data !== undefined || standings.error !== undefined) && (poll.data !== undefined || poll.error !== undefined);
  const mine = (r: { program_id: number }) => (r.program_id === state.user_program_id ? "mine" : undefined);

  let body;
  if (!settled) body = <Skeleton />;
  else if (isPollChoice(choice))
    body = (
      <DataTable key={choice} label="Preseason poll" rows={pollTable(pollRows, choice)} columns={POLL_COLUMNS} rowKey={(r) => r.program_id} rowClass={mine} />
    );
  else if (standings.error !== undefined) body = null;
  else if (!ranked) body = <EmptyState title="Rankings available once games are played" />;
  else body = <DataTable key={choice} label="RPI rankings" rows={rpiTable(rows, choice)} columns={RPI_COLUMNS} rowKey={(r) => r.program_id} rowClass={mine} />;

  const tools = settled && <Select<RankingChoice> label="Rankings" value={choice} options={rankingChoices(pollRows.length)} onChange={setChosen} />;
  return (
    <Screen title="Rankings" tools={tools}>
      {standings.error !== undefined && <LoadError error={standings.error} onRetry={standings.retry} />}
      {poll.error !== undefined && <LoadError error={poll.error} onRetry={poll.retry} />}
      <div className="rankings">{body}</div>
    </Screen>
  );
}
