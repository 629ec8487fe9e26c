// The board's filters and its table of recruits.
import type { RecruitRow } from "../../shared/api/recruitingAnswers";
import { ordinal } from "../../shared/format/format";
import { LINEUP_POSITIONS, PITCHER_POSITIONS } from "../../shared/format/ratings";
import { GradeChip, PositionTag, Stars } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { Select } from "../../shared/widgets/Select";
import { Switch } from "../../shared/widgets/Switch";
import { Button } from "../../shared/widgets/Button";
import {
  anyFilter,
  DISTANCES,
  GAIN_SCALE,
  gainedTitle,
  gapText,
  lineCell,
  needLevel,
  NO_FILTERS,
  ovrText,
  pitchingWeek,
  pitchWord,
  REACHES,
  revealChange,
  type BoardFilters,
} from "./board";
import { setFilters, useFilters } from "./filterStore";
import type { RatingRange } from "../../shared/api/recruitingAnswers";

export interface Reveal {
  id: number;
  before: RatingRange | null;
}

export function BoardFilterBar({ week }: { week: number }) {
  const f = useFilters();
  const set = (change: Partial<BoardFilters>) => setFilters({ ...f, ...change });
  const signing = week === 5;
  return (
    <div className="toolbar board-filters">
      <Select<string>
        label="Position"
        compact
        value={f.position}
        onChange={(position) => set({ position })}
        options={[
          { value: "all", label: "All" },
          { value: "bat", label: "Batter" },
          { value: "pit", label: "Pitcher" },
          ...[...LINEUP_POSITIONS, ...PITCHER_POSITIONS].map((p) => ({ value: p, label: p })),
        ]}
      />
      <Select<number>
        label="Stars"
        compact
        value={f.stars}
        onChange={(stars) => set({ stars })}
        options={[{ value: 0, label: "All" }, ...[5, 4, 3, 2, 1].map((n) => ({ value: n, label: `${n}\u2605` }))]}
      />
      <SearchInput value={f.search} onChange={(search) => set({ search })} placeholder="Search" />
      <Select<number>
        label={signing ? "Your place in line" : "Your rank"}
        compact
        value={f.reach}
        onChange={(reach) => set({ reach })}
        options={[
          { value: 0, label: signing ? "Any place" : "Any rank" },
          ...REACHES.map((n) => ({ value: n, label: `${signing ? "Line \u2264" : "Your rank \u2264"} ${n}` })),
        ]}
      />
      <Select<number>
        label="Distance"
        compact
        value={f.distance}
        onChange={(distance) => set({ distance })}
        options={[{ value: 0, label: "Any distance" }, ...DISTANCES.map((n) => ({ value: n, label: `Within ${n.toLocaleString("en-US")} mi` }))]}
      />
      <Select<BoardFilters["need"]>
        label="Need"
        compact
        value={f.need}
        onChange={(need) => set({ need })}
        options={[
          { value: "all", label: "Any need" },
          { value: "high", label: "High need" },
          { value: "med", label: "Med need+" },
        ]}
      />
      {pitchingWeek(week) && (
        <span className="switch-field">
          <Switch label="Unpitched this week" checked={f.unpitched} onChange={(unpitched) => set({ unpitched })} />
          <span>Unpitched this week</span>
        </span>
      )}
      {anyFilter(f) && (
        <Button variant="quiet" size="small" onClick={() => setFilters(NO_FILTERS)}>
          Clear
        </Button>
      )}
    </div>
  );
}

function columns(week: number, reveal: Reveal | null, onFavorite: (row: RecruitRow) => void): Column<RecruitRow>[] {
  const signed = (r: RecruitRow) => r.signed_with !== null;
  const base: Column<RecruitRow>[] = [
    {
      key: "fav",
      label: "\u2606",
      width: 28,
      render: (r) => (
        <button
          type="button"
          className="fav-star"
          aria-pressed={r.favorite}
          title={r.favorite ? "Remove from favorites" : "Add to favorites"}
          aria-label={r.favorite ? "Remove from favorites" : "Add to favorites"}
          onClick={(e) => {
            e.stopPropagation();
            onFavorite(r);
          }}
        >
          {r.favorite ? "\u2605" : "\u2606"}
        </button>
      ),
    },
    { key: "pos", label: "Pos", width: 44, render: (r) => <PositionTag position={r.position} /> },
    {
      key: "recruit",
      label: "Recruit",
      clip: true,
      render: (r) => (
        <span className="clip-lines">
          <span>
            {`${r.first_name} ${r.last_name}`}
            {!signed(r) && r.pitched_this_week && (
              <span className="flag" title="Pitched this week">
                Pitched
              </span>
            )}
            {!signed(r) && !r.pitched_this_week && r.pitches > 0 && <span className="flag">{pitchWord(r.pitches)}</span>}
          </span>
          <span className="muted">{`${r.hometown}, ${r.home_state}`}</span>
        </span>
      ),
    },
    { key: "stars", label: "Stars", width: 76, render: (r) => <Stars n={r.stars} /> },
    {
      key: "natl",
      label: "Natl",
      title: "National rank in the class",
      width: 48,
      align: "right",
      hide: 1,
      render: (r) => <span className="num">{r.national_rank}</span>,
    },
    {
      key: "posrk",
      label: "Pos Rk",
      title: "Rank at his position",
      width: 60,
      align: "right",
      hide: 1,
      render: (r) => <span className="num">{r.position_rank}</span>,
    },
    {
      key: "ovr",
      label: "OVR",
      width: 64,
      align: "right",
      render: (r) => {
        const change = reveal && reveal.id === r.id && r.ovr ? revealChange(reveal.before, r.ovr) : null;
        return (
          <span className="num nowrap">
            {ovrText(r.ovr)}
            {change && <span className={`reveal ${change.flash}`}>{` ${change.text}`}</span>}
          </span>
        );
      },
    },
    { key: "pot", label: "Pot", title: "Potential", width: 44, render: (r) => <GradeChip grade={r.potential} /> },
    {
      key: "need",
      label: "Need",
      title: "Your need at his position, and your returning players there",
      width: 84,
      render: (r) => (
        <span title={`${r.depth} returning at ${r.position}`}>
          {needLevel(r.need)} <span className="muted nowrap">{`${r.depth} back`}</span>
        </span>
      ),
    },
    {
      key: "miles",
      label: "Miles",
      title: "From your campus",
      width: 56,
      align: "right",
      hide: 2,
      render: (r) => <span className="num">{r.miles.toLocaleString("en-US")}</span>,
    },
    {
      key: "gained",
      label: "Gained",
      title: "Interest your pitches added",
      width: 68,
      hide: 2,
      render: (r) => (
        <span title={gainedTitle(r)} className="gained">
          <span className="bar minibar">
            <span style={{ width: `${Math.min(100, (r.gained / GAIN_SCALE) * 100)}%` }} />
          </span>
          <span className="num">{`+${r.gained}`}</span>
          {r.busts > 0 && <span className="bad">{`${r.busts}\u2715`}</span>}
        </span>
      ),
    },
  ];
  // On one line, cut where the column ends, the whole as its tooltip; a little shorter in the narrow
  // Interest column, so that the board keeps its width once its recruits have signed.
  const signedCell = (r: RecruitRow, narrow = false) => (
    <span className={`chip signed-chip${narrow ? " narrow" : ""}`} title={`Signed ${r.signed_with}`}>{`Signed ${r.signed_with}`}</span>
  );
  if (week === 5)
    return [
      ...base,
      {
        key: "line",
        label: "Line",
        title: "Schools with open spots still ahead of you in his line",
        width: 128,
        render: (r) => {
          if (signed(r)) return signedCell(r);
          const cell = lineCell(r.line);
          return (
            <span className="clip-lines line-cell" title={cell.title}>
              <span>{cell.text}</span>
              {cell.sub && <span className="muted">{cell.sub}</span>}
            </span>
          );
        },
      },
    ];
  return [
    ...base,
    {
      key: "interest",
      label: "Interest",
      title: "Your place in his ranking",
      width: 72,
      align: "right",
      render: (r) => (signed(r) ? signedCell(r, true) : <span className={`num${r.rank === 1 ? " good" : ""}`}>{ordinal(r.rank)}</span>),
    },
    {
      key: "gap",
      label: "Gap",
      title: "Points behind 1st, or ahead of 2nd when you lead",
      width: 52,
      align: "right",
      render: (r) => (signed(r) ? "" : <span className="num">{gapText(r.gap)}</span>),
    },
  ];
}

export function BoardTable(props: {
  rows: readonly RecruitRow[];
  week: number;
  selected: number | null;
  reveal: Reveal | null;
  onSelect: (id: number) => void;
  onFavorite: (row: RecruitRow) => void;
}) {
  const { rows, week, selected, reveal, onSelect, onFavorite } = props;
  return (
    <DataTable
      label="Recruits"
      rows={rows}
      columns={columns(week, reveal, onFavorite)}
      rowKey={(r) => r.id}
      selected={selected}
      onSelect={(r) => onSelect(r.id)}
      rowClass={(r) =>
        [r.pitched_this_week ? "pitched" : "", reveal?.id === r.id && r.ovr ? `flash-${revealChange(reveal.before, r.ovr).flash}` : ""]
          .filter(Boolean)
          .join(" ") || undefined
      }
    />
  );
}
