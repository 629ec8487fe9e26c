// The Class Rankings screen: the user's signing class with its rank, points and signees, and every
// program's class in a table, with the chosen class in the side panel.
import "./recruiting.css";
import { useState } from "react";
import { api } from "../../shared/api/client";
import type { ClassRankingRow, RecruitRow } from "../../shared/api/recruitingAnswers";
import { useLoad } from "../../shared/api/useLoad";
import { ordinal } from "../../shared/format/format";
import { useUserTeam, useVersion } from "../../shared/game/gameContext";
import { useShellLinks } from "../../shared/game/shellLinks";
import { Portrait } from "../../shared/portrait/Portrait";
import { playerSeed } from "../../shared/portrait/traits";
import { GradeChip, PositionTag, Stars } from "../../shared/widgets/Chips";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { ConferenceLink, PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { EmptyState, LoadError, Skeleton } from "../../shared/widgets/States";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { Screen } from "../frame/Screen";
import { anySignee, classLine, conferencePlace, signeesOf, starCell, starCounts } from "./classes";
import { ovrText } from "./board";

const PANEL_SIGNEES = 12;

function starColumn(key: "five" | "four" | "three" | "two" | "one", stars: number): Column<ClassRankingRow> {
  return { key, label: `${stars}\u2605`, width: 40, align: "right", sort: (r) => r[key], render: (r) => <span className="num">{starCell(r[key])}</span> };
}

const COLUMNS: Column<ClassRankingRow>[] = [
  { key: "rank", label: "Rank", width: 52, align: "right", sort: (r) => r.rank, render: (r) => <span className="num">{r.rank}</span> },
  { key: "team", label: "Team", clip: true, sort: (r) => r.school, render: (r) => <SchoolLink programId={r.program_id}>{r.school}</SchoolLink> },
  {
    key: "conference",
    label: "Conference",
    sort: (r) => r.conference,
    render: (r) => <ConferenceLink conference={r.conference}>{r.conference}</ConferenceLink>,
  },
  { key: "points", label: "Pts", title: "Class points", align: "right", sort: (r) => r.points, render: (r) => <span className="num">{r.points}</span> },
  starColumn("five", 5),
  starColumn("four", 4),
  starColumn("three", 3),
  starColumn("two", 2),
  starColumn("one", 1),
  {
    key: "best",
    label: "Top Signee",
    clip: true,
    render: (r) => (r.best_id !== null ? <PlayerLink playerId={r.best_id}>{r.best ?? ""}</PlayerLink> : (r.best ?? "\u2014")),
  },
];

// The signees are null while the board that names them is loading: neither a count nor "None" then.
function YourClass({ row, rows, signees }: { row: ClassRankingRow; rows: readonly ClassRankingRow[]; signees: readonly RecruitRow[] | null }) {
  const { program } = useUserTeam();
  const { place, of } = conferencePlace(rows, row);
  return (
    <>
      <section className="class-hero" aria-label="Your class">
        <div className="eyebrow">Your class</div>
        <div className="class-rank num">{ordinal(row.rank)}</div>
        <div>{classLine(row)}</div>
        <div className="class-stars">
          {starCounts(row).map(({ stars, count }) => (
            <span key={stars} className="chip">{`${stars}\u2605 ${count}`}</span>
          ))}
        </div>
        <div className="muted">
          <ConferenceLink conference={row.conference}>{row.conference}</ConferenceLink> {`${place} of ${of}`}
        </div>
        {row.best_id !== null && (
          <div>
            Top signee <PlayerLink playerId={row.best_id}>{row.best ?? ""}</PlayerLink>
          </div>
        )}
      </section>
      <h2>Your signees {signees && <span className="count">{signees.length}</span>}</h2>
      {!signees && <Skeleton rows={2} />}
      <div className="signee-cards">
        {(signees ?? []).map((r) => (
          <div key={r.id} className="signee-card">
            <Portrait seed={playerSeed(r)} colors={program?.colors} school={program?.school} year={0} size={64} />
            <div>
              <PositionTag position={r.position} /> <PlayerLink playerId={r.id}>{`${r.first_name} ${r.last_name}`}</PlayerLink> <Stars n={r.stars} />
              <div className="muted">{`#${r.national_rank} nationally \u00b7 #${r.position_rank} ${r.position}`}</div>
              <div>
                <span className="num">{ovrText(r.ovr)}</span> <GradeChip grade={r.potential} />
              </div>
            </div>
          </div>
        ))}
      </div>
    </>
  );
}

function ClassPanel({ row, signees }: { row: ClassRankingRow; signees: readonly RecruitRow[] | null }) {
  const { schools } = useShellLinks();
  return (
    <section className="class-panel" aria-label="Class">
      <ConferenceLink conference={row.conference}>{row.conference}</ConferenceLink>
      <h2>
        <SchoolLink programId={row.program_id}>{row.school}</SchoolLink>
      </h2>
      <TileGrid columns={3}>
        <StatTile label="Rank" value={row.rank} numeric />
        <StatTile label="Points" value={row.points} numeric />
        <StatTile label="Signees" value={row.signees} numeric />
      </TileGrid>
      <h3>Signees {signees && <span className="count">{signees.length}</span>}</h3>
      {!signees ? (
        <Skeleton rows={2} />
      ) : signees.length === 0 ? (
        <p className="muted">None</p>
      ) : (
        <ul className="panel-signees">
          {signees.slice(0, PANEL_SIGNEES).map((r) => (
            <li key={r.id}>
              <Portrait seed={playerSeed(r)} colors={schools.get(row.program_id)?.colors} school={row.school} year={0} size={44} />
              <div>
                <PlayerLink playerId={r.id}>{`${r.first_name} ${r.last_name}`}</PlayerLink>
                <div className="muted">{`${r.position} \u00b7 #${r.national_rank} nationally`}</div>
              </div>
              <Stars n={r.stars} />
            </li>
          ))}
        </ul>
      )}
    </section>
  );
}

export function ClassRankingsScreen() {
  const version = useVersion();
  const { program } = useUserTeam();
  const classes = useLoad(() => api().classRankings(), [version]);
  const board = useLoad(() => api().recruits(), [version]);
  const [chosen, setChosen] = useState<number | null>(null);
  const rows = classes.data;
  const recruits = board.data;
  const signees = (school: string) => (recruits ? signeesOf(recruits, school) : null);

  let body;
  let detail;
  if (classes.error || board.error) {
    const failed = classes.error ? classes : board;
    body = <LoadError error={failed.error} onRetry={failed.retry} />;
  } else if (!rows) body = <Skeleton />;
  else if (!anySignee(rows)) body = <EmptyState title="No signees yet" />;
  else {
    const mine = rows.find((r) => r.program_id === program?.id);
    const shown = rows.find((r) => r.program_id === chosen) ?? mine ?? rows[0];
    detail = shown && <ClassPanel row={shown} signees={signees(shown.school)} />;
    body = (
      <>
        {mine && <YourClass row={mine} rows={rows} signees={signees(mine.school)} />}
        <h2>
          Every class <span className="count">{rows.length}</span>
        </h2>
        <DataTable
          label="Every class"
          rows={rows}
          columns={COLUMNS}
          rowKey={(r) => r.program_id}
          defaultSort={{ key: "rank", dir: "asc" }}
          selected={shown?.program_id ?? null}
          onSelect={(r) => setChosen(r.program_id)}
        />
      </>
    );
  }
  return (
    <Screen title="Class Rankings" detail={detail}>
      {body}
    </Screen>
  );
}
