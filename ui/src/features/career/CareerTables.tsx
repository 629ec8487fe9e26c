// The career's tables: the graded seasons, the stops and the offers turned down.
import type { CareerSeason, CareerStop, TurnedDownOffer } from "../../shared/api/careerAnswers";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { SchoolLink } from "../../shared/widgets/Links";
import { finishLabel } from "../../shared/season/phases";
import { departureLabel, signedChange, winPct } from "./careerText";
import { VerdictChip } from "./GradeChart";

function finishCell(finish: string) {
  if (finish === "none") return <span className="faint">Missed field</span>;
  return <span className={finish === "champion" ? "good strong" : undefined}>{finishLabel(finish)}</span>;
}

const SEASON_COLUMNS: Column<CareerSeason>[] = [
  { key: "year", label: "Year", render: (s) => <span className="num">{s.year}</span> },
  { key: "school", label: "School", clip: true, render: (s) => <SchoolLink programId={s.program_id}>{s.school}</SchoolLink> },
  { key: "wl", label: "W-L", align: "right", render: (s) => <span className="num">{`${s.w}-${s.l}`}</span> },
  { key: "rpi", label: "RPI", align: "right", render: (s) => <span className="num">{s.rpi ?? "\u2014"}</span> },
  { key: "finish", label: "Finish", render: (s) => finishCell(s.finish) },
  {
    key: "score",
    label: "Score",
    title: "Season score against the AD's expectation",
    align: "right",
    render: (s) => (
      <span className="num">
        {Math.round(s.score)} <span className="faint">vs {Math.round(s.expectation)}</span>
      </span>
    ),
  },
  { key: "verdict", label: "Verdict", render: (s) => <VerdictChip season={s} /> },
  { key: "security", label: "Security", align: "right", render: (s) => <span className="num">{s.security}</span> },
];

function endedCell(stop: CareerStop) {
  if (stop.ended === null) return <span className="good">Current</span>;
  return <span className={stop.ended === "fired" ? "bad" : undefined}>{departureLabel(stop.ended)}</span>;
}

const STOP_COLUMNS: Column<CareerStop>[] = [
  { key: "school", label: "School", clip: true, render: (s) => <SchoolLink programId={s.program_id}>{s.school}</SchoolLink> },
  { key: "years", label: "Years", render: (s) => <span className="num">{`${s.first}\u2013${s.last ?? ""}`}</span> },
  { key: "wl", label: "W-L", align: "right", render: (s) => <span className="num">{`${s.w}-${s.l}`}</span> },
  { key: "pct", label: "Pct", align: "right", render: (s) => <span className="num">{winPct(s.w, s.l)}</span> },
  { key: "ncaa", label: "NCAA", title: "NCAA Tournament appearances", align: "right", render: (s) => <span className="num">{s.tournaments}</span> },
  { key: "omaha", label: "Omaha", align: "right", render: (s) => <span className="num">{s.omaha}</span> },
  { key: "titles", label: "Titles", align: "right", render: (s) => <span className={`num ${s.titles > 0 ? "good" : ""}`}>{s.titles}</span> },
  {
    key: "prestige",
    label: "Prestige",
    render: (s) => (
      <span className="num">
        {s.prestige_start} {"\u2192"} {s.prestige_end} <span className="faint">({signedChange(s.prestige_end - s.prestige_start)})</span>
      </span>
    ),
  },
  { key: "ended", label: "Ended", render: endedCell },
];

export function SeasonsTable({ seasons }: { seasons: readonly CareerSeason[] }) {
  return <DataTable label="Seasons" rows={seasons} columns={SEASON_COLUMNS} rowKey={(s) => s.year} />;
}

export function StopsTable({ stops }: { stops: readonly CareerStop[] }) {
  return <DataTable label="Stops" rows={stops} columns={STOP_COLUMNS} rowKey={(s) => `${s.program_id}-${s.first}`} />;
}

export function TurnedDownList({ offers }: { offers: readonly TurnedDownOffer[] }) {
  return (
    <ul className="turned-down">
      {offers.map((o) => (
        <li key={`${o.year}-${o.program_id}`}>
          <span className="num">{o.year}</span> <SchoolLink programId={o.program_id}>{o.school}</SchoolLink>{" "}
          <span className="faint">Prestige {o.prestige}</span>
        </li>
      ))}
    </ul>
  );
}
