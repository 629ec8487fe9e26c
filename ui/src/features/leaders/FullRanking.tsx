// A category's full ranking: filters, the table and its pages.
import { useMemo, useState } from "react";
import type { RecordTable, RecordRow } from "../../shared/api/historyAnswers";
import { inningsFromOuts } from "../../shared/format/format";
import { Button } from "../../shared/widgets/Button";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { Select } from "../../shared/widgets/Select";
import { EmptyState } from "../../shared/widgets/States";
import { Switch } from "../../shared/widgets/Switch";
import { leaderValue } from "../home/leaders";
import { filtersSet, listedPositions, NO_FILTERS, pageOf, rankingMatches, rankingOrder, type RankingFilters, type RankingSort } from "./leaders";
import { Pager } from "./Pager";

function columns(board: RecordTable, pitching: boolean, years: boolean, userProgram: number | null): Column<RecordRow>[] {
  const cols: Column<RecordRow>[] = [
    { key: "rank", label: "Rank", align: "right", render: (r) => r.rank },
    {
      key: "player",
      label: "Player",
      render: (r) => (
        <>
          <PlayerLink playerId={r.player_id}>{r.name}</PlayerLink>
          {r.program_id === userProgram && <span className="faint"> Your program</span>}
        </>
      ),
    },
    { key: "school", label: "School", clip: true, render: (r) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> },
    { key: "pos", label: "Pos", render: (r) => r.position },
  ];
  if (years) cols.push({ key: "years", label: "Years", render: (r) => r.years });
  cols.push(
    pitching
      ? { key: "ip", label: "IP", align: "right", render: (r) => inningsFromOuts(r.outs) }
      : { key: "pa", label: "PA", align: "right", render: (r) => r.pa },
    { key: "stat", label: board.stat, title: board.title, align: "right", render: (r) => <strong>{leaderValue(r.value, board.format)}</strong> },
  );
  return cols;
}

const SORTS: { value: RankingSort; label: string }[] = [
  { value: "rank", label: "Rank" },
  { value: "player", label: "Player A–Z" },
  { value: "school", label: "School A–Z" },
];

export function FullRanking({ board, pitching, years, userProgram }: { board: RecordTable; pitching: boolean; years: boolean; userProgram: number | null }) {
  const [filters, setFilters] = useState<RankingFilters>(NO_FILTERS);
  const [size, setSize] = useState(25);
  const [page, setPage] = useState(0);
  const change = (next: Partial<RankingFilters>) => {
    setFilters({ ...filters, ...next });
    setPage(0);
  };
  // A ranking can hold hundreds of thousands of rows: it is sorted when the sort changes, filtered
  // when a filter changes, and a new page or page size only slices it.
  const { search, position, sort, mine } = filters;
  const positions = useMemo(() => listedPositions(board.rows), [board.rows]);
  const ordered = useMemo(() => rankingOrder(board.rows, sort), [board.rows, sort]);
  const rows = useMemo(() => rankingMatches(ordered, { search, position, mine }, userProgram), [ordered, search, position, mine, userProgram]);
  const paged = pageOf(rows, size, page);
  return (
    <section className="full-ranking" aria-label={board.title}>
      <h3>
        {board.title} <span className="count">{board.rows.length}</span>
      </h3>
      <div className="toolbar">
        <SearchInput value={filters.search} onChange={(search) => change({ search })} placeholder="Player, school, or year" />
        {positions.length > 1 && (
          <Select
            label="Listed position"
            value={filters.position}
            options={[{ value: "", label: "All" }, ...positions.map((p) => ({ value: p, label: p }))]}
            onChange={(position) => change({ position })}
          />
        )}
        <Select label="Sort" value={filters.sort} options={SORTS} onChange={(sort) => change({ sort })} />
        <span className="switch-field">
          Your program <Switch label="Your program" checked={filters.mine} onChange={(mine) => change({ mine })} />
        </span>
        {filtersSet(filters) && (
          <>
            <Button size="small" onClick={() => change(NO_FILTERS)}>
              Reset
            </Button>
            <span className="muted">{`${rows.length} of ${board.rows.length}`}</span>
          </>
        )}
      </div>
      {board.rows.length === 0 ? (
        <EmptyState title="No qualifiers" />
      ) : rows.length === 0 ? (
        <EmptyState title="No matching entries" />
      ) : (
        <>
          <DataTable
            label="Full ranking"
            rows={paged.rows}
            columns={columns(board, pitching, years, userProgram)}
            rowKey={(r) => `${r.player_id}-${r.years}-${r.program_id}`}
          />
          <Pager
            size={size}
            page={paged.page}
            pages={paged.pages}
            onSize={(n) => {
              setSize(n);
              setPage(0);
            }}
            onPage={setPage}
          />
        </>
      )}
    </section>
  );
}
