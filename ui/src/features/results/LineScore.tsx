// The line score: runs by inning for both teams, then runs, hits and errors. Shared by the box
// score, Home's last game and Game Day's board.
import "./results.css";
import { SchoolLink } from "../../shared/widgets/Links";
import { useSchoolStyle } from "../../shared/widgets/School";
import { lineScoreCells, type LiveInning } from "./lineScoreCells";
import type { LineTeam } from "../../shared/api/resultsAnswers";

export interface LineScoreProps {
  // The away team first, the home team second.
  teams: readonly [LineTeam, LineTeam];
  // The user's program, whose row is marked.
  userProgramId?: number | null;
  // The half-inning being played while the game goes on; its cell is highlighted.
  live?: LiveInning | null;
}

function TeamRow({ team, cells, mine, current }: { team: LineTeam; cells: string[]; mine: boolean; current: number | null }) {
  const style = useSchoolStyle(team.program_id);
  return (
    <tr className={mine ? "mine" : undefined} style={style}>
      <th scope="row" className="school">
        <span className="school-name">
          <SchoolLink programId={team.program_id}>{team.school}</SchoolLink>
        </span>
      </th>
      {cells.map((cell, i) => (
        <td key={i} className={i === current ? "current" : undefined}>
          {cell}
        </td>
      ))}
      <td className="total">{team.runs}</td>
      <td className="total">{team.hits}</td>
      <td className="total">{team.errors}</td>
    </tr>
  );
}

export function LineScore({ teams, userProgramId = null, live = null }: LineScoreProps) {
  const [away, home] = teams;
  const [awayCells, homeCells] = lineScoreCells(away, home, live);
  const current = live ? live.inning - 1 : null;
  return (
    <div className="table-wrap line-score-wrap">
      <table className="line-score">
        <thead>
          <tr>
            <th scope="col" className="school">
              <span className="visually-hidden">Team</span>
            </th>
            {awayCells.map((_, i) => (
              <th key={i} scope="col">
                {i + 1}
              </th>
            ))}
            <th scope="col" className="total">
              R
            </th>
            <th scope="col" className="total">
              H
            </th>
            <th scope="col" className="total">
              E
            </th>
          </tr>
        </thead>
        <tbody>
          <TeamRow team={away} cells={awayCells} mine={away.program_id === userProgramId} current={live?.top ? current : null} />
          <TeamRow team={home} cells={homeCells} mine={home.program_id === userProgramId} current={live && !live.top ? current : null} />
        </tbody>
      </table>
    </div>
  );
}
