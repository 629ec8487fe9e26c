// The ratings board of the Leaderboards: every rostered player of the scope with his ratings,
// filtered, sorted and paged.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { LeaderScope } from "../../shared/api/commandTypes";
import type { PlayerRatingsRow } from "../../shared/api/teamAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useVersion } from "../../shared/game/gameContext";
import { HITTER_RATINGS, PITCHER_RATINGS } from "../../shared/format/ratings";
import { Button } from "../../shared/widgets/Button";
import { GradeChip, RatingChip } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { ConferenceLink, PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import {
  boardRating,
  classOrder,
  NO_RATINGS_FILTERS,
  pageOf,
  positionOrder,
  potentialValue,
  RATING_CLASSES,
  RATING_POSITIONS,
  ratingsRows,
  scopeKey,
  type RatingsFilters,
} from "./leaders";
import { Pager } from "./Pager";

const RATINGS = [...HITTER_RATINGS, ...PITCHER_RATINGS];

const COLUMNS: Column<PlayerRatingsRow>[] = [
  {
    key: "player",
    label: "Player",
    clip: true,
    sort: (r) => `${r.last_name} ${r.first_name}`,
    render: (r) => <PlayerLink playerId={r.id}>{`${r.first_name} ${r.last_name}`}</PlayerLink>,
  },
  { key: "school", label: "School", clip: true, sort: (r) => r.school, render: (r) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> },
  {
    key: "conf",
    label: "Conf",
    title: "Conference",
    sort: (r) => r.conference,
    render: (r) => <ConferenceLink conference={r.conference}>{r.conference}</ConferenceLink>,
  },
  { key: "pos", label: "Pos", title: "Position", sort: (r) => positionOrder(r.position), render: (r) => r.position },
  { key: "yr", label: "Yr", title: "Class year", sort: (r) => classOrder(r.class), render: (r) => r.class },
  { key: "ovr", label: "OVR", title: "Overall rating", align: "right", sort: (r) => r.ovr, render: (r) => <RatingChip value={r.ovr} /> },
  { key: "pot", label: "Pot", title: "Potential", sort: (r) => potentialValue(r.potential), render: (r) => <GradeChip grade={r.potential} /> },
  ...RATINGS.map(([key, short, long], i): Column<PlayerRatingsRow> => ({
    key,
    label: short,
    title: long,
    align: "right",
    sort: (r) => boardRating(r, i) ?? -1,
    render: (r) => {
      const v = boardRating(r, i);
      return v === null ? <span className="faint">—</span> : <RatingChip value={v} />;
    },
  })),
];

export function RatingsBoard({ scope, userProgram }: { scope: LeaderScope; userProgram: number | null }) {
  const version = useVersion();
  const ratings = useLoad(() => api().playerRatings(), [version]);
  const [filters, setFilters] = useState<RatingsFilters>(NO_RATINGS_FILTERS);
  const [size, setSize] = useState(50);
  // The page counts only for the scope and the version it was chosen at.
  const at = `${scopeKey(scope)}@${version}`;
  const [paging, setPaging] = useState({ page: 0, at });
  const page = paging.at === at ? paging.page : 0;
  const setPage = (n: number) => setPaging({ page: n, at });
  const change = (next: Partial<RatingsFilters>) => {
    setFilters({ ...filters, ...next });
    setPage(0);
  };
  if (ratings.error !== undefined) return <LoadError error={ratings.error} onRetry={ratings.retry} label="Retry ratings" />;
  if (!ratings.data) return <Skeleton rows={8} />;
  const all = ratingsRows(ratings.data, scope, NO_RATINGS_FILTERS);
  const rows = ratingsRows(ratings.data, scope, filters);
  const set = filters.search !== "" || filters.position !== "" || filters.cls !== "";
  const count = new Intl.NumberFormat().format(rows.length);
  return (
    <section className="ratings-board">
      <div className="toolbar">
        <SearchInput value={filters.search} onChange={(search) => change({ search })} placeholder="Player, school, or conference" />
        <Select
          label="Position"
          value={filters.position}
          options={[{ value: "", label: "All positions" }, ...RATING_POSITIONS.map((p) => ({ value: p as string, label: p as string }))]}
          onChange={(position) => change({ position })}
        />
        <Select
          label="Class"
          value={filters.cls}
          options={[{ value: "", label: "All classes" }, ...RATING_CLASSES.map(([value, label]) => ({ value, label }))]}
          onChange={(cls) => change({ cls })}
        />
        {set && (
          <Button size="small" onClick={() => change(NO_RATINGS_FILTERS)}>
            Reset
          </Button>
        )}
        <span className="muted">{`${count} players`}</span>
      </div>
      {all.length === 0 ? (
        <EmptyState title="No rostered players" />
      ) : rows.length === 0 ? (
        <EmptyState title="No matching players" />
      ) : (
        <RatingsTable rows={rows} size={size} page={page} userProgram={userProgram} onSize={setSize} onPage={setPage} />
      )}
    </section>
  );
}

function RatingsTable({
  rows,
  size,
  page,
  userProgram,
  onSize,
  onPage,
}: {
  rows: readonly PlayerRatingsRow[];
  size: number;
  page: number;
  userProgram: number | null;
  onSize: (n: number) => void;
  onPage: (n: number) => void;
}) {
  const paged = pageOf(rows, size, page);
  const fmt = new Intl.NumberFormat();
  return (
    <>
      <DataTable
        label="Player ratings"
        rows={rows}
        columns={COLUMNS}
        rowKey={(r) => r.id}
        defaultSort={{ key: "ovr", dir: "desc" }}
        onSortChange={() => onPage(0)}
        offset={paged.page * size}
        limit={size}
        rowClass={(r) => (r.program_id === userProgram ? "mine" : undefined)}
      />
      <Pager
        size={size}
        page={paged.page}
        pages={paged.pages}
        onSize={(n) => {
          onSize(n);
          onPage(0);
        }}
        onPage={onPage}
      >
        <span className="muted">{`${fmt.format(paged.first)}–${fmt.format(paged.last)} of ${fmt.format(rows.length)}`}</span>
      </Pager>
    </>
  );
}
