// The board: the line score with the half-inning being played, and the situation.
import { Pips } from "../../shared/widgets/Tiles";
import { ordinal } from "../../shared/format/format";
import { LineScore } from "../results/LineScore";
import type { BoxTeam } from "../../shared/api/resultsAnswers";
import { halfLabel } from "./liveText";
import type { GameDayView } from "../../shared/api/gameDayAnswers";

// Today's lines of both teams in the box score's shape, the away team first.
export function boxTeams(view: GameDayView): [BoxTeam, BoxTeam] {
  const name = (id: number) => view.players[String(id)]?.name ?? "";
  const box = (i: 0 | 1): BoxTeam => {
    const t = view.state.teams[i];
    return {
      program_id: view.teams[i].program_id,
      school: view.teams[i].school,
      nickname: view.teams[i].nickname,
      runs: t.runs,
      hits: t.hits,
      errors: t.errors,
      innings: t.innings,
      batting: t.batting.map((b) => ({ ...b, name: name(b.player_id) })),
      pitching: t.pitching.map((p) => ({ ...p, name: name(p.player_id) })),
    };
  };
  return [box(0), box(1)];
}

export function LiveBoard({ view, userProgramId }: { view: GameDayView; userProgramId: number | null }) {
  const s = view.state;
  return (
    <section className="gd-board" aria-label="Board">
      <LineScore teams={boxTeams(view)} userProgramId={userProgramId} live={s.over ? null : { inning: s.inning, top: s.top }} />
      {!s.over && (
        <p className="gd-situation" aria-label={`${halfLabel(s.top, s.inning)}, ${s.outs} out`}>
          <span aria-hidden="true">
            {s.top ? "▲" : "▼"} {ordinal(s.inning)}
          </span>{" "}
          <Pips value={s.outs} max={3} label="Outs" />
        </p>
      )}
    </section>
  );
}
