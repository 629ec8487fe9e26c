// The compact form of a conference table that the Conference page shows.
import "./standings.css";
import { type Column, DataTable } from "../../shared/widgets/DataTable";
import { SchoolLink } from "../../shared/widgets/Links";
import { rate } from "../../shared/format/format";
import { gamesBehind } from "./standings";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import type { StandingsRow } from "../../shared/api/standingsAnswers";

export function CompactStandings({
  table,
  userProgramId,
}: {
  table: Pick<StandingsConference, "name"> & { rows: StandingsRow[] };
  userProgramId: number | null;
}) {
  const first = table.rows[0];
  const columns: Column<StandingsRow>[] = [
    { key: "team", label: "Team", clip: true, render: (r) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> },
    { key: "conf", label: "Conf", title: "Conference record", align: "right", render: (r) => <span className="num">{`${r.conf_w}-${r.conf_l}`}</span> },
    {
      key: "conf-pct",
      label: "Pct",
      title: "Conference win pct",
      align: "right",
      render: (r) => <span className="num">{rate(r.conf_w, r.conf_w + r.conf_l)}</span>,
    },
    { key: "gb", label: "GB", title: "Games behind", align: "right", render: (r) => <span className="num">{first ? gamesBehind(first, r) : ""}</span> },
    { key: "overall", label: "Overall", align: "right", render: (r) => <span className="num">{`${r.w}-${r.l}`}</span> },
    { key: "pct", label: "Pct", title: "Overall win pct", align: "right", render: (r) => <span className="num">{rate(r.w, r.w + r.l)}</span> },
    { key: "rpi", label: "RPI", title: "National RPI rank", align: "right", render: (r) => <span className="num">{r.rpi_rank ?? "\u2014"}</span> },
  ];
  return (
    <DataTable
      label={`${table.name} standings`}
      rows={table.rows}
      columns={columns}
      rowKey={(r) => r.program_id}
      rowClass={(r) => (r.program_id === userProgramId ? "mine" : undefined)}
    />
  );
}
