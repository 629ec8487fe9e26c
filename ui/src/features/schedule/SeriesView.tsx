// The preseason series view: the non-conference slate with its summary, and for the selected
// series the programs whose series of that week it can be traded for.
import { useState, type ReactNode } from "react";
import { api } from "../../shared/api/client";
import { Button } from "../../shared/widgets/Button";
import { RatingChip } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { SchoolLink, SchoolSwatch } from "../../shared/widgets/Links";
import { EmptyState, ErrorText, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { useLoad } from "../../shared/api/useLoad";
import { venue } from "../../shared/season/games";
import { useGameActions, useVersion } from "../../shared/game/gameContext";
import { Screen } from "../frame/Screen";
import { daysLabel, rankBadge, selectedSeries, shownCandidates, slateSummary, slotLabel, swapToast, tradeText } from "./slate";
import type { SlateRow, SwapCandidate, SwapOption } from "../../shared/api/scheduleAnswers";
import { useHeld } from "./useHeld";
import { plural } from "../../shared/format/format";

function Rank({ of }: { of: Pick<SwapCandidate, "rank"> }) {
  const badge = rankBadge(of);
  return badge ? <span className="rank-badge num">{badge}</span> : null;
}

function Power({ of }: { of: Pick<SwapCandidate, "power"> }) {
  return of.power === null ? null : <RatingChip value={Math.round(of.power)} />;
}

const SLATE_COLUMNS: Column<SlateRow>[] = [
  { key: "wk", label: "Wk", title: "Week", width: 48, render: (r) => r.week },
  { key: "days", label: "Days", width: 72, render: (r) => daysLabel(r) },
  {
    key: "opponent",
    label: "Opponent",
    render: (r) => (
      <span className="opponent">
        <span className="faint">{venue(r)}</span> <Rank of={r.opponent} />
        <SchoolLink programId={r.opponent.program_id}>{r.opponent.school}</SchoolLink>
        {r.conference && <span className="conf-mark">Conf</span>}
      </span>
    ),
  },
  { key: "conf", label: "Conf", title: "Opponent's conference", width: 72, hide: 1, render: (r) => r.opponent.conference },
  { key: "pwr", label: "Pwr", title: "Opponent's power", width: 56, align: "right", render: (r) => <Power of={r.opponent} /> },
  { key: "mi", label: "Mi", title: "Miles away", width: 64, align: "right", render: (r) => <span className="num">{Math.round(r.opponent.miles)}</span> },
];

const CANDIDATE_COLUMNS: Column<SwapOption>[] = [
  {
    key: "team",
    label: "Team",
    render: (o) => (
      <div>
        <span className="row candidate">
          <Rank of={o} />
          <SchoolSwatch programId={o.program_id} />
          <strong>{o.school}</strong>
        </span>
        <div className="faint">
          {o.conference} · plays {o.opponent}
        </div>
      </div>
    ),
  },
  { key: "pwr", label: "Pwr", width: 52, align: "right", render: (o) => <Power of={o} /> },
  { key: "mi", label: "Mi", width: 56, align: "right", render: (o) => <span className="num">{Math.round(o.miles)}</span> },
];

function SlateSummaryTiles({ slate }: { slate: readonly SlateRow[] }) {
  const summary = slateSummary(slate);
  return (
    <section className="slate-summary" aria-label="Non-conference schedule">
      <h3>Non-conference schedule</h3>
      <TileGrid columns={4}>
        <StatTile label="Non-conf" value={plural(summary.games, "game", "games")} numeric />
        <StatTile label="Opp Pwr" value={summary.oppPower} numeric />
        <StatTile label="vs Top 25" value={summary.top25} numeric />
        <StatTile label="Home" value={summary.home} numeric />
      </TileGrid>
    </section>
  );
}

function SwapPanel({ series, onSwapped }: { series: SlateRow; onSwapped: (slate: SlateRow[]) => void }) {
  const actions = useGameActions();
  const loaded = useLoad(() => api().swapOptions({ gameId: series.game_id }), [series.game_id, series.opponent.program_id]);
  const [query, setQuery] = useState("");
  const [chosen, setChosen] = useState<number | null>(null);
  const [swapping, setSwapping] = useState(false);
  const [refusal, setRefusal] = useState<unknown>(null);

  const options = loaded.data;
  if (loaded.error !== undefined) return <LoadError error={loaded.error} onRetry={loaded.retry} />;
  if (!options) return <Skeleton rows={6} />;
  const shown = shownCandidates(options.options, query);
  const candidate = options.options.find((o) => o.program_id === chosen) ?? null;
  const current = options.current;

  const swap = (pick: SwapOption) => {
    setSwapping(true);
    setRefusal(null);
    api()
      .swapOpponent({ gameId: series.game_id, programId: pick.program_id })
      .then(
        (slate) => {
          actions.toast(swapToast(options.home, current, pick));
          onSwapped(slate);
        },
        (error: unknown) => setRefusal(error),
      )
      .finally(() => setSwapping(false));
  };

  return (
    <section className="swap-panel" aria-label="Swap series">
      <h2>{slotLabel(options)}</h2>
      <p className="present">
        <span className="faint">{venue(options)}</span> <Rank of={current} />
        <SchoolLink programId={current.program_id}>{current.school}</SchoolLink>
        <span className="muted">{current.conference}</span>
        <Power of={current} />
        <span className="num muted">{Math.round(current.miles)} mi</span>
      </p>
      <h3>
        Swap for <span className="count num">{options.options.length}</span>
      </h3>
      <SearchInput value={query} onChange={setQuery} placeholder="Team or conference" />
      {shown.length === 0 ? (
        <EmptyState title="No matches" />
      ) : (
        <DataTable
          label="Swap candidates"
          rows={shown}
          columns={CANDIDATE_COLUMNS}
          rowKey={(o) => o.program_id}
          selected={candidate?.program_id ?? null}
          onSelect={(o) => setChosen(o.program_id)}
        />
      )}
      <ErrorText error={refusal} />
      {candidate && (
        <div className="swap-foot">
          <p className="muted">{tradeText(current, candidate)}</p>
          <Button variant="primary" busy={swapping} onClick={() => swap(candidate)}>
            Play {candidate.school}
          </Button>
        </div>
      )}
    </section>
  );
}

export function SeriesView({ tools }: { tools?: ReactNode }) {
  const version = useVersion();
  const loaded = useLoad(() => api().swapSlate(), [version]);
  const [slate, , replace] = useHeld(loaded.data);
  const [clicked, setClicked] = useState<number | null>(null);

  const series = slate ? selectedSeries(slate, clicked) : null;
  let body;
  if (!slate && loaded.error !== undefined) body = <LoadError error={loaded.error} onRetry={loaded.retry} />;
  else if (!slate) body = <Skeleton />;
  else
    body = (
      <>
        <SlateSummaryTiles slate={slate} />
        <DataTable
          label="Series"
          rows={slate}
          columns={SLATE_COLUMNS}
          rowKey={(r) => r.game_id}
          selected={series?.game_id ?? null}
          onSelect={(r) => !r.conference && setClicked(r.game_id)}
          rowClass={(r) => (r.conference ? "locked" : undefined)}
        />
      </>
    );

  const detail =
    slate &&
    (series ? (
      <SwapPanel key={`${series.game_id}-${series.opponent.program_id}`} series={series} onSwapped={replace} />
    ) : (
      <EmptyState title="No non-conference games" />
    ));
  return (
    <Screen title="Schedule" tools={tools} detail={detail}>
      {body}
    </Screen>
  );
}
