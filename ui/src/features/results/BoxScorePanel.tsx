// The box-score panel other screens open beside their page: the score, the line score and each
// team's batting and pitching lines.
import "./results.css";
import { useContext, useState } from "react";
import { api } from "../../shared/api/client";
import { Button } from "../../shared/widgets/Button";
import { DataTable, type Column } from "../../shared/widgets/DataTable";
import { PlayerLink, SchoolLink, SchoolSwatch } from "../../shared/widgets/Links";
import { useSchoolStyle } from "../../shared/widgets/School";
import { Segmented } from "../../shared/widgets/Segmented";
import { LoadError, Skeleton } from "../../shared/widgets/States";
import { useLoad } from "../../shared/api/useLoad";
import { inningsFromOuts } from "../../shared/format/format";
import { GameStateContext, useVersion } from "../../shared/game/gameContext";
import { countColumns } from "../../shared/widgets/countColumns";
import { batterTag, boxEyebrow, boxNotes, firstTeam, isSubstitute, winnerIndex } from "./boxScore";
import { LineScore } from "./LineScore";
import type { BoxBatter, BoxPitcher, BoxScore, BoxTeam } from "../../shared/api/resultsAnswers";

const BATTING: Column<BoxBatter>[] = [
  {
    key: "batter",
    label: "Batter",
    clip: true,
    render: (b) => (
      <span className={isSubstitute(b) ? "name-line box-sub" : "name-line"}>
        <PlayerLink playerId={b.player_id}>{b.name}</PlayerLink> <span className="faint">{batterTag(b)}</span>
      </span>
    ),
  },
  ...countColumns<BoxBatter>([
    ["ab", "AB", "At bats"],
    ["r", "R", "Runs"],
    ["h", "H", "Hits"],
    ["rbi", "RBI", "Runs batted in"],
    ["bb", "BB", "Walks"],
    ["so", "SO", "Strikeouts"],
  ]),
];

const PITCHING: Column<BoxPitcher>[] = [
  {
    key: "pitcher",
    label: "Pitcher",
    clip: true,
    render: (p) => (
      <span className="name-line">
        <PlayerLink playerId={p.player_id}>{p.name}</PlayerLink>
        {p.decision && <span className="decision">{p.decision}</span>}
      </span>
    ),
  },
  { key: "ip", label: "IP", title: "Innings pitched", align: "right", render: (p) => inningsFromOuts(p.outs) },
  ...countColumns<BoxPitcher>([
    ["h", "H", "Hits"],
    ["r", "R", "Runs"],
    ["er", "ER", "Earned runs"],
    ["bb", "BB", "Walks"],
    ["so", "SO", "Strikeouts"],
    ["pitches", "PC", "Pitch count", "pc"],
  ]),
];

function BannerSide({ team, outcome }: { team: BoxTeam; outcome: "won" | "lost" | null }) {
  const style = useSchoolStyle(team.program_id);
  return (
    <div className={["banner-side", outcome ?? ""].filter(Boolean).join(" ")} style={outcome === "won" ? style : undefined}>
      <SchoolLink programId={team.program_id}>{team.school}</SchoolLink>
      <span className="runs num">{team.runs}</span>
    </div>
  );
}

export function ScoreBanner({ teams }: { teams: BoxScore["teams"] }) {
  const winner = winnerIndex(teams);
  const outcome = (i: 0 | 1) => (winner === null ? null : winner === i ? "won" : "lost");
  const [away, home] = teams;
  return (
    <div className="score-banner" role="group" aria-label={`${away.school} ${away.runs}, ${home.school} ${home.runs}`}>
      <BannerSide team={away} outcome={outcome(0)} />
      <BannerSide team={home} outcome={outcome(1)} />
    </div>
  );
}

export function TeamLines({ team }: { team: BoxTeam }) {
  const notes = boxNotes(team.batting);
  return (
    <>
      <DataTable label={`${team.school} batting`} rows={team.batting} columns={BATTING} rowKey={(b) => team.batting.indexOf(b)} />
      {notes.length > 0 && (
        <dl className="box-notes">
          {notes.map((n) => (
            <div key={n.label}>
              <dt>{n.label}</dt>
              <dd>{n.text}</dd>
            </div>
          ))}
        </dl>
      )}
      <h3>Pitching</h3>
      <DataTable label={`${team.school} pitching`} rows={team.pitching} columns={PITCHING} rowKey={(p) => team.pitching.indexOf(p)} />
    </>
  );
}

function BoxBody({ box, userProgramId }: { box: BoxScore; userProgramId: number | null }) {
  // Each box score mounts afresh (the load clears it first), so this starts over for every game.
  const [shown, setShown] = useState(() => firstTeam(box, userProgramId));
  const team = box.teams.find((t) => t.program_id === shown) ?? box.teams[0];
  return (
    <>
      <p className="eyebrow">{boxEyebrow(box)}</p>
      <ScoreBanner teams={box.teams} />
      <LineScore teams={box.teams} userProgramId={userProgramId} />
      <Segmented
        label="Team"
        value={String(team.program_id)}
        options={box.teams.map((t) => ({ value: String(t.program_id), label: t.school, mark: <SchoolSwatch programId={t.program_id} /> }))}
        onChange={(v) => setShown(Number(v))}
      />
      <TeamLines team={team} />
    </>
  );
}

export interface BoxScorePanelProps {
  gameId: number;
  onClose?: () => void;
  // The program whose team is shown first and marked; the user's by default.
  userProgramId?: number | null;
}

export function BoxScorePanel({ gameId, onClose, userProgramId }: BoxScorePanelProps) {
  const state = useContext(GameStateContext);
  const version = useVersion();
  const mine = userProgramId !== undefined ? userProgramId : (state?.user_program_id ?? null);
  const { data, error, retry } = useLoad(() => api().boxScore({ gameId }), [gameId, version]);
  return (
    <section className="box-score" aria-label="Box score">
      {error !== undefined ? (
        <LoadError error={error} onRetry={retry} />
      ) : data ? (
        <BoxBody key={data.id} box={data} userProgramId={mine} />
      ) : (
        <Skeleton rows={6} />
      )}
      {onClose && (
        <div className="box-foot">
          <Button size="small" variant="quiet" onClick={onClose}>
            Close
          </Button>
        </div>
      )}
    </section>
  );
}
