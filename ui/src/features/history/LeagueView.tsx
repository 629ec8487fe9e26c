// The League view of the History screen: the all-time ledger of every program.
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { LedgerEntry } from "../../shared/api/historyAnswers";
import type { ConferenceRef } from "../../shared/api/leagueAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { useGameState, useVersion } from "../../shared/game/gameContext";
import { rate } from "../../shared/format/format";
import { rewrite } from "../../shared/season/naming";
import { finishLabel } from "../../shared/season/phases";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SearchInput } from "../../shared/widgets/Inputs";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { Select } from "../../shared/widgets/Select";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { PrestigeChange } from "./seasonColumns";
import { filterLedger, finishDepth, ledgerCountText, winPct } from "./history";

function count(key: keyof LedgerEntry & string, label: string, title: string, hide?: 1 | 2): Column<LedgerEntry> {
  return {
    key,
    label: rewrite(label),
    title: rewrite(title),
    align: "right",
    hide,
    sort: (r) => r[key] as number,
    render: (r) => <span className={r[key] === 0 ? "faint" : undefined}>{r[key]}</span>,
  };
}

const COLUMNS: Column<LedgerEntry>[] = [
  { key: "school", label: "School", clip: true, sort: (r) => r.school, render: (r) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> },
  { key: "conference", label: "Conf", sort: (r) => r.conference, render: (r) => <ConferenceLink conference={r.conference}>{r.conference}</ConferenceLink> },
  { key: "wl", label: "W-L", align: "right", sort: (r) => r.w, render: (r) => `${r.w}-${r.l}` },
  { key: "pct", label: "Pct", align: "right", sort: (r) => winPct(r.w, r.l), render: (r) => rate(r.w, Math.max(1, r.w + r.l)) },
  count("titles", "Titles", "National titles"),
  count("finals", "Finals", "CWS Finals reached", 1),
  count("omaha", "CWS", "College World Series trips"),
  count("tourneys", "NCAA", "National tournament appearances"),
  count("conf_titles", "Conf", "Regular-season conference titles", 2),
  count("conf_tourneys", "Tourn", "Conference tournament titles", 2),
  {
    key: "best",
    label: "Best finish",
    hide: 1,
    sort: (r) => finishDepth(r.best) * 10000 + r.best_year,
    render: (r) => (r.best === "none" ? "—" : `${finishLabel(r.best)} ${r.best_year}`),
  },
  {
    key: "prestige",
    label: "Prestige",
    title: "Now, and the change since the first season",
    align: "right",
    sort: (r) => r.prestige,
    render: (r) => <PrestigeChange now={r.prestige} before={r.prestige_start} />,
  },
];

export function LeagueView({ conferences }: { conferences: readonly ConferenceRef[] }) {
  const version = useVersion();
  const user = useGameState().user_program_id;
  const ledger = useLoad(() => api().programLedger(), [version]);
  const [search, setSearch] = useState("");
  const [conference, setConference] = useState("");
  if (ledger.error !== undefined) return <LoadError error={ledger.error} onRetry={ledger.retry} />;
  if (!ledger.data) return <Skeleton rows={8} />;
  if (ledger.data.length === 0) return <EmptyState title="No completed seasons" />;
  const abbrevs = [...new Set(ledger.data.map((r) => r.conference))].sort();
  const rows = filterLedger(ledger.data, conference, search);
  return (
    <div className="league-view">
      <div className="toolbar">
        <SearchInput value={search} onChange={setSearch} placeholder="School" />
        <Select
          label="Conference"
          value={conference}
          options={[{ value: "", label: "All conferences" }, ...abbrevs.map((a) => ({ value: a, label: conferences.find((c) => c.abbrev === a)?.name ?? a }))]}
          onChange={setConference}
        />
        <span className="muted">{ledgerCountText(rows.length, ledger.data[0]!.seasons)}</span>
      </div>
      {rows.length === 0 ? (
        <EmptyState title="No matching programs" />
      ) : (
        <DataTable label="Program ledger" rows={rows} columns={COLUMNS} rowKey={(r) => r.program_id} selected={user} />
      )}
    </div>
  );
}
