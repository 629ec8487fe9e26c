// The Development screen, the development phase's own: how every player of the program grew over
// the offseason, with the highlights, the gain by class, the full list and the selected player's
// rating changes beside it.
import "./training.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import { useLoad } from "../../shared/api/useLoad";
import type { DevelopmentEntry } from "../../shared/api/historyAnswers";
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { signedNumber } from "../../shared/format/format";
import { useGameState, useUserTeam, useVersion } from "../../shared/game/gameContext";
import { Portrait } from "../../shared/portrait/Portrait";
import { classYear, playerSeed } from "../../shared/portrait/traits";
import { GradeChip, PositionTag, RatingChip } from "../../shared/widgets/Chips";
import { type Column, DataTable } from "../../shared/widgets/DataTable";
import { PlayerLink } from "../../shared/widgets/Links";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";
import { OvrHistory } from "../team/OvrHistory";
import { classOrder, positionOrder, potentialOrder } from "../team/roster";
import { byGain, classTable, developmentTiles, gain, highlightLine, highlights, ratingLongName, signedTenth } from "./development";

function GainText({ value }: { value: number }) {
  return <span className={["num", value > 0 ? "good" : value < 0 ? "bad" : ""].filter(Boolean).join(" ")}>{signedNumber(value)}</span>;
}

// The portrait seed of a reported player: his roster entry's, else one from his name.
function seedOf(entry: DevelopmentEntry, roster: readonly RosterPlayer[] | undefined): string {
  const player = roster?.find((p) => p.id === entry.player_id);
  return playerSeed(player ?? { id: entry.player_id, first_name: entry.name, last_name: "" });
}

const COLUMNS: Column<DevelopmentEntry>[] = [
  { key: "pos", label: "Pos", width: 52, sort: (e) => positionOrder(e.position), render: (e) => <PositionTag position={e.position} /> },
  { key: "name", label: "Name", clip: true, sort: (e) => e.name, render: (e) => <PlayerLink playerId={e.player_id}>{e.name}</PlayerLink> },
  { key: "yr", label: "Yr", width: 44, sort: (e) => classOrder(e.class), render: (e) => e.class },
  {
    key: "pot",
    label: "Pot",
    title: "Potential",
    width: 52,
    align: "center",
    sort: (e) => potentialOrder(e.potential),
    render: (e) => <GradeChip grade={e.potential} />,
  },
  { key: "was", label: "Was", width: 52, align: "right", sort: (e) => e.ovr_before, render: (e) => <RatingChip value={e.ovr_before} /> },
  { key: "now", label: "Now", width: 52, align: "right", sort: (e) => e.ovr_after, render: (e) => <RatingChip value={e.ovr_after} /> },
  { key: "change", label: "+/-", title: "Change", width: 52, align: "right", sort: gain, render: (e) => <GainText value={gain(e)} /> },
];

function Highlights({
  rows,
  roster,
  onSelect,
}: {
  rows: readonly DevelopmentEntry[];
  roster: readonly RosterPlayer[] | undefined;
  onSelect: (id: number) => void;
}) {
  const { program } = useUserTeam();
  return (
    <div className="dev-highlights">
      {highlights(rows).map((h) => (
        <section key={h.title} aria-label={h.title}>
          <h2>{h.title}</h2>
          <p className="muted tiny">{h.note}</p>
          {h.rows.length === 0 ? (
            <p className="muted">None</p>
          ) : (
            <ol>
              {h.rows.map((e, i) => (
                <li key={e.player_id}>
                  <button type="button" onClick={() => onSelect(e.player_id)}>
                    <span className="num faint">{i + 1}</span>
                    <Portrait seed={seedOf(e, roster)} colors={program?.colors} school={program?.school} year={classYear(e.class)} size={40} />
                    <span>
                      <strong>{e.name}</strong>
                      <div className="line">{highlightLine(e)}</div>
                    </span>
                    <GainText value={gain(e)} />
                  </button>
                </li>
              ))}
            </ol>
          )}
        </section>
      ))}
    </div>
  );
}

function PlayerPanel({ entry, roster }: { entry: DevelopmentEntry; roster: readonly RosterPlayer[] | undefined }) {
  const { program } = useUserTeam();
  return (
    <section className="player-card" aria-label="Player card">
      <div className="row">
        <Portrait seed={seedOf(entry, roster)} colors={program?.colors} school={program?.school} year={classYear(entry.class)} size={92} />
        <div>
          <PositionTag position={entry.position} />
          <span className="chip">{entry.class}</span>
          <h2>
            <PlayerLink playerId={entry.player_id}>{entry.name}</PlayerLink>
          </h2>
        </div>
      </div>
      <TileGrid columns={3}>
        <StatTile label="OVR" value={entry.ovr_after} numeric rating={entry.ovr_after} />
        <StatTile label="Change" value={signedNumber(gain(entry))} numeric tone={gain(entry) > 0 ? "good" : gain(entry) < 0 ? "bad" : undefined} />
        <StatTile label="Potential" value={<GradeChip grade={entry.potential} />} sub={`Avg ${signedTenth(entry.expected)}`} />
      </TileGrid>
      <OvrHistory playerId={entry.player_id} />
      <h3>Rating changes</h3>
      <ul className="rating-changes">
        {entry.ratings.map((r) => (
          <li key={r.name}>
            <span>{ratingLongName(r.name)}</span>
            <span>
              <span className="num">{r.after}</span> <GainText value={r.after - r.before} />
            </span>
          </li>
        ))}
      </ul>
    </section>
  );
}

export function DevelopmentScreen() {
  const version = useVersion();
  const programId = useGameState().user_program_id;
  const { roster } = useUserTeam();
  const [clicked, setClicked] = useState<number | null>(null);
  const report = useLoad(() => (programId === null ? Promise.resolve([]) : api().developmentReport({ programId })), [programId, version]);
  const rows = report.data ?? [];
  const selected = rows.find((r) => r.player_id === clicked) ?? rows[0] ?? null;
  const tiles = developmentTiles(rows);
  const classes = classTable(rows);

  let body;
  if (report.error !== undefined) body = <LoadError error={report.error} onRetry={report.retry} />;
  else if (!report.data) body = <Skeleton />;
  else if (rows.length === 0) body = <EmptyState title="No growth recorded" />;
  else
    body = (
      <>
        <TileGrid columns={4}>
          <StatTile label="Players" value={tiles.players} numeric />
          <StatTile label="Average gain" value={tiles.average} numeric />
          <StatTile label="Improved" value={tiles.improved} numeric />
          <StatTile label="Best" value={tiles.best} numeric />
        </TileGrid>
        <Highlights rows={rows} roster={roster} onSelect={setClicked} />
        {classes.length > 0 && (
          <section aria-label="By class">
            <h2>By class</h2>
            <table className="data compact">
              <thead>
                <tr>
                  <th>Class</th>
                  <th className="right">Players</th>
                  <th className="right">Avg gain</th>
                </tr>
              </thead>
              <tbody>
                {classes.map((c) => (
                  <tr key={c.cls}>
                    <td>{c.cls}</td>
                    <td className="right num">{c.players}</td>
                    <td className="right num">{c.average}</td>
                  </tr>
                ))}
              </tbody>
            </table>
          </section>
        )}
        <h2>All players ({rows.length})</h2>
        <DataTable
          label="All players"
          rows={byGain(rows)}
          columns={COLUMNS}
          rowKey={(e) => e.player_id}
          selected={selected?.player_id ?? null}
          onSelect={(e) => setClicked(e.player_id)}
        />
      </>
    );

  return (
    <Screen title="Development" detail={selected && <PlayerPanel entry={selected} roster={roster} />}>
      {body}
    </Screen>
  );
}
