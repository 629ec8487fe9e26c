// The columns of a program's season, shared by the program history and the season reviews.
import type { SeasonRow } from "../../shared/api/historyAnswers";
import { ordinal, signedNumber } from "../../shared/format/format";
import { finishLabel } from "../../shared/season/phases";
import type { Column } from "../../shared/widgets/DataTable";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { finishDepth } from "./history";

// Prestige now, and its signed change since before.
export function PrestigeChange({ now, before }: { now: number; before: number }) {
  const change = now - before;
  return (
    <>
      {now} <span className={change > 0 ? "good" : change < 0 ? "bad" : "faint"}>{signedNumber(change)}</span>
    </>
  );
}

export const SCHOOL_COLUMNS: Column<SeasonRow>[] = [
  {
    key: "school",
    label: "School",
    clip: true,
    sort: (r) => r.school,
    render: (r) => (
      <strong>
        <SchoolLink programId={r.program_id}>{r.school}</SchoolLink>
      </strong>
    ),
  },
  {
    key: "conference",
    label: "Conference",
    sort: (r) => r.conference,
    render: (r) => <ConferenceLink conference={r.conference}>{r.conference}</ConferenceLink>,
  },
];

export function seasonColumns({ classRank }: { classRank: boolean }): Column<SeasonRow>[] {
  const columns: Column<SeasonRow>[] = [
    { key: "wl", label: "W-L", align: "right", sort: (r) => r.w / Math.max(1, r.w + r.l), render: (r) => `${r.w}-${r.l}` },
    { key: "conf", label: "Conf W-L", title: "Conference record", align: "right", render: (r) => `${r.conf_w}-${r.conf_l}` },
    { key: "confRank", label: "Conf Rank", title: "Conference finish", align: "right", sort: (r) => r.conf_rank, render: (r) => ordinal(r.conf_rank) },
    { key: "rpi", label: "RPI", title: "Final national RPI rank", align: "right", sort: (r) => r.rpi_rank ?? 9999, render: (r) => r.rpi_rank ?? "—" },
    {
      key: "finish",
      label: "Finish",
      sort: (r) => finishDepth(r.finish),
      render: (r) => <span className={r.finish === "champion" ? "champion-finish" : undefined}>{finishLabel(r.finish)}</span>,
    },
    {
      key: "prestige",
      label: "Prestige",
      align: "right",
      sort: (r) => r.prestige_after,
      render: (r) => <PrestigeChange now={r.prestige_after} before={r.prestige_before} />,
    },
  ];
  if (classRank)
    columns.push({
      key: "classRank",
      label: "Class Rank",
      title: "National recruiting class rank for signees in this year",
      align: "right",
      sort: (r) => r.class_rank ?? 9999,
      render: (r) => r.class_rank ?? "—",
    });
  return columns;
}
