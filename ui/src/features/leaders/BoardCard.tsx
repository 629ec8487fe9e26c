// One category's board as a card: its head (a button that opens the full ranking in a grid) and
// its first rows.
import type { RecordTable, RecordRow } from "../../shared/api/historyAnswers";
import { PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { leaderValue } from "../home/leaders";

export function BoardRowLine({ row, format, years, mine }: { row: RecordRow; format: string; years: boolean; mine: boolean }) {
  return (
    <li className={mine ? "mine" : undefined}>
      <span className="rank num">{row.rank}</span>
      <span className="who">
        <PlayerLink playerId={row.player_id}>{row.name}</PlayerLink>{" "}
        <span className="faint">
          <SchoolLink programId={row.program_id} swatch={false}>
            {row.school}
          </SchoolLink>
          {years && ` · ${row.years}`}
        </span>
      </span>
      <span className="value num">{leaderValue(row.value, format)}</span>
    </li>
  );
}

export function BoardCard({
  board,
  limit,
  years,
  userProgram,
  onOpen,
}: {
  board: RecordTable;
  limit: number;
  years: boolean;
  userProgram: number | null;
  onOpen?: () => void;
}) {
  const head = (
    <>
      <strong>{board.stat}</strong>
      {board.title !== board.stat && <span className="muted"> {board.title}</span>}
    </>
  );
  return (
    <section className="board-card card" aria-label={board.title}>
      {onOpen ? (
        <button type="button" className="board-head link" aria-label={`${board.title}: full ranking`} onClick={onOpen}>
          {head} <span className="faint">Full list →</span>
        </button>
      ) : (
        <div className="board-head">{head}</div>
      )}
      {board.rows.length === 0 ? (
        <p className="muted">No qualifiers</p>
      ) : (
        <ol className="board-rows">
          {board.rows.slice(0, limit).map((r) => (
            <BoardRowLine key={`${r.player_id}-${r.years}-${r.program_id}`} row={r} format={board.format} years={years} mine={r.program_id === userProgram} />
          ))}
        </ol>
      )}
    </section>
  );
}
