// A small score card of one game: "Final" or the weekday, runs, hits and errors of both teams;
// the winner's line carries its colours. A final card can be picked to show its box score.
import "./results.css";
import type { KeyboardEvent } from "react";
import { SchoolLink } from "../../shared/widgets/Links";
import { useSchoolStyle } from "../../shared/widgets/School";
import { isFinal } from "./scoreboard";
import type { NationalGame } from "../../shared/api/resultsAnswers";

function count(value: number | null): string {
  return value === null ? "" : String(value);
}

function CardLine({
  programId,
  school,
  runs,
  hits,
  errors,
  won,
  mine,
}: {
  programId: number;
  school: string;
  runs: number | null;
  hits: number | null;
  errors: number | null;
  won: boolean;
  mine: boolean;
}) {
  const style = useSchoolStyle(programId);
  return (
    <div className={["card-line", won ? "won" : "", mine ? "mine" : ""].filter(Boolean).join(" ")} style={won ? style : undefined}>
      <span className="school">
        <SchoolLink programId={programId}>{school}</SchoolLink>
      </span>
      <span className="num runs">{count(runs)}</span>
      <span className="num">{count(hits)}</span>
      <span className="num">{count(errors)}</span>
    </div>
  );
}

export interface ScoreCardProps {
  game: NationalGame;
  userProgramId?: number | null;
  selected?: boolean;
  onSelect?: (game: NationalGame) => void;
}

export function ScoreCard({ game, userProgramId = null, selected = false, onSelect }: ScoreCardProps) {
  const final = isFinal(game);
  const pick = final && onSelect ? () => onSelect(game) : undefined;
  const sides = [
    { programId: game.away_id, school: game.away, runs: game.away_runs, against: game.home_runs, hits: game.away_hits, errors: game.away_errors },
    { programId: game.home_id, school: game.home, runs: game.home_runs, against: game.away_runs, hits: game.home_hits, errors: game.home_errors },
  ];
  const onKey = (e: KeyboardEvent) => {
    if (pick && (e.key === "Enter" || e.key === " ") && e.target === e.currentTarget) {
      e.preventDefault();
      pick();
    }
  };
  return (
    <article
      className={["score-card", final ? "final" : "", selected ? "selected" : "", pick ? "clickable" : ""].filter(Boolean).join(" ")}
      aria-label={`${game.away} at ${game.home}`}
      aria-current={selected || undefined}
      tabIndex={pick ? 0 : undefined}
      onClick={pick}
      onKeyDown={onKey}
    >
      <div className="card-head">
        <span>
          {final ? "Final" : game.weekday}
          {game.conference && <span className="conf-mark">Conf</span>}
        </span>
        <span>R</span>
        <span>H</span>
        <span>E</span>
      </div>
      {sides.map((side) => (
        <CardLine key={side.programId} {...side} won={final && side.runs! > side.against!} mine={side.programId === userProgramId} />
      ))}
    </article>
  );
}
