// Home's right column: the user's conference, the national RPI list with risers and fallers, and
// the notes of the week.
import { useState } from "react";
import type { StandingsConference } from "../../shared/api/standingsAnswers";
import { Button } from "../../shared/widgets/Button";
import { ConferenceLink, SchoolLink } from "../../shared/widgets/Links";
import { Segmented, type SegmentOption } from "../../shared/widgets/Segmented";
import { ErrorText } from "../../shared/widgets/States";
import { useGameActions } from "../../shared/game/gameContext";
import { conferenceLines } from "./conferenceTable";
import { moveText, rankedRows, rpiList, type RpiListKind } from "./rpi";
import type { RpiMove, WeekNote } from "../../shared/api/homeAnswers";

export function ConferenceTable({ conference, programId }: { conference: StandingsConference; programId: number | null }) {
  return (
    <section className="home-card" aria-label="Conference">
      <header>
        <h2>{conference.name}</h2>
        <ConferenceLink conference={conference.abbrev} name={conference.name} />
      </header>
      <table className="data home-conf">
        <thead>
          <tr>
            <th />
            <th />
            <th className="right">Conf</th>
            <th className="right">GB</th>
            <th className="right">All</th>
          </tr>
        </thead>
        <tbody>
          {conferenceLines(conference.rows, programId).map((line, i) =>
            line.kind === "gap" ? (
              <tr key={`gap${i}`} className="gap">
                <td colSpan={5}>···</td>
              </tr>
            ) : (
              <tr key={line.row.program_id} className={line.mine ? "mine" : undefined}>
                <td className="num faint">{line.place}</td>
                <td>
                  <SchoolLink programId={line.row.program_id}>{line.row.school}</SchoolLink>
                </td>
                <td className="right num">
                  {line.row.conf_w}-{line.row.conf_l}
                </td>
                <td className="right num">{line.gb}</td>
                <td className="right num">
                  {line.row.w}-{line.row.l}
                </td>
              </tr>
            ),
          )}
        </tbody>
      </table>
    </section>
  );
}

export function RpiList({
  standings,
  moves,
  movesError,
  programId,
}: {
  standings: readonly StandingsConference[];
  moves: readonly RpiMove[];
  movesError: unknown;
  programId: number | null;
}) {
  const actions = useGameActions();
  const [kind, setKind] = useState<RpiListKind>("top");
  if (rankedRows(standings).length === 0) return null;
  const options: SegmentOption<RpiListKind>[] = [{ value: "top", label: "Top 10" }];
  if (moves.length > 0) options.push({ value: "risers", label: "Risers" }, { value: "fallers", label: "Fallers" });
  const shown = options.some((o) => o.value === kind) ? kind : "top";
  const rows = rpiList(shown, standings, moves);
  return (
    <section className="home-card" aria-label="RPI">
      <header>
        <h2>RPI</h2>
        <Button size="small" variant="quiet" onClick={() => actions.goTo("scoreboard")}>
          Scoreboard
        </Button>
      </header>
      <Segmented label="RPI list" value={shown} options={options} onChange={setKind} />
      <ErrorText error={movesError} />
      <table className="data home-rpi-list">
        <tbody>
          {rows.map((r) => (
            <tr key={r.program_id} className={r.program_id === programId ? "mine" : undefined}>
              <td className="num">{r.rank}</td>
              <td>
                <SchoolLink programId={r.program_id}>{r.school}</SchoolLink>
              </td>
              <td className={`right num ${r.moved && r.moved > 0 ? "good" : r.moved ? "bad" : ""}`}>{moveText(r.moved)}</td>
              <td className="right num">
                {r.w}-{r.l}
              </td>
            </tr>
          ))}
        </tbody>
      </table>
    </section>
  );
}

export function AroundTheLeague({ notes }: { notes: readonly WeekNote[] }) {
  if (notes.length === 0) return null;
  return (
    <section className="home-card" aria-label="Around the league">
      <header>
        <h2>Around the league</h2>
      </header>
      <ul className="home-notes">
        {notes.map((n, i) => (
          <li key={i}>
            <span className="eyebrow">{n.label}</span>
            <span>{n.title}</span>
          </li>
        ))}
      </ul>
    </section>
  );
}
