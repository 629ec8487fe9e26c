// The signing results dialog: the user's new signees, his class rank, the recruits on whose lines
// he moved up, those who signed elsewhere and the best signings nationwide, one section after
// another; Space or a click shows everything at once.
import { useEffect, useState } from "react";
import type { RecruitRow, SigningReport } from "../../shared/api/recruitingAnswers";
import { ordinal } from "../../shared/format/format";
import { motionReduced } from "../../shared/prefs/motion";
import { Button } from "../../shared/widgets/Button";
import { GradeChip, PositionTag, Stars } from "../../shared/widgets/Chips";
import { Modal } from "../../shared/widgets/Modal";
import { schoolStyle } from "../../shared/widgets/School";
import { ovrText } from "./board";
import { LineChain } from "./LineChain";
import { RANK_COUNT_MS, rankAt, reportFoot, reportHead, reportTimes } from "./signing";

// Milliseconds since the dialog opened, counted frame by frame until `end`, when every section
// and the rank count-up are done; then it stops asking for frames.
function useElapsed(skipped: boolean, end: number): number {
  const [elapsed, setElapsed] = useState(0);
  useEffect(() => {
    if (skipped) return;
    const t0 = performance.now();
    let frame = requestAnimationFrame(function step(now) {
      setElapsed(Math.min(now - t0, end));
      if (now - t0 < end) frame = requestAnimationFrame(step);
    });
    return () => cancelAnimationFrame(frame);
  }, [skipped, end]);
  return skipped ? Number.POSITIVE_INFINITY : elapsed;
}

export function SigningResults({
  report,
  board,
  school,
  onClose,
}: {
  report: SigningReport;
  board: readonly RecruitRow[];
  school: string;
  onClose: () => void;
}) {
  const [skipped, setSkipped] = useState(() => motionReduced());
  const times = reportTimes(report);
  const end = Math.max(0, ...times.signed, ...times.moves, ...times.lost, ...times.national, (times.classRank ?? 0) + RANK_COUNT_MS);
  const elapsed = useElapsed(skipped, end);
  const head = reportHead(report);
  const foot = reportFoot(report.done, skipped);
  const byId = new Map(board.map((r) => [r.id, r]));
  const shown = (at: number) => elapsed >= at;

  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === " ") {
        e.preventDefault();
        setSkipped(true);
      } else if (e.key === "Enter") {
        e.preventDefault();
        onClose();
      }
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [onClose]);

  const rankStart = times.classRank ?? 0;
  const rank = rankAt(report.class_before.rank || report.class_after.rank, report.class_after.rank, elapsed - rankStart);
  const change = report.class_before.rank > 0 ? report.class_before.rank - report.class_after.rank : 0;
  const movesAt = times.moves[0] ?? 0;
  const lostAt = times.lost[0] ?? 0;
  const nationalAt = times.national[0] ?? 0;

  return (
    <Modal label="Signing results" onClose={onClose} className="signing-results">
      <div className="signing-body" onClick={() => setSkipped(true)}>
        <div className="eyebrow">{head.eyebrow}</div>
        <h2>{head.title}</h2>
        <div className="signed-cards">
          {report.signed.map((s, i) =>
            shown(times.signed[i]!) ? (
              <div key={s.recruit_id} className="signed-card">
                <PositionTag position={s.position} /> <Stars n={s.stars} />
                <strong>{s.name}</strong>
                {s.national_rank !== null && <span className="muted">{`#${s.national_rank} nationally`}</span>}
                <span>
                  <span className="num">{ovrText(byId.get(s.recruit_id)?.ovr ?? null)}</span> <GradeChip grade={byId.get(s.recruit_id)?.potential ?? null} />
                </span>
                <span className="stamp">Signed</span>
              </div>
            ) : null,
          )}
        </div>
        {times.classRank !== null && shown(times.classRank) && (
          <div className="class-rank-line">
            <span className="label">Class rank</span> <span className="num big">{ordinal(Math.max(1, rank))}</span>
            {change !== 0 && <span className={change > 0 ? "good" : "bad"}>{change > 0 ? `\u25b2${change}` : `\u25bc${-change}`}</span>}
            <span className="muted">{`${report.class_after.points} pts`}</span>
          </div>
        )}
        {report.moves.length > 0 && shown(movesAt) && (
          <section aria-label="Moving up">
            <h3>Moving up</h3>
            {report.moves.map((m, i) =>
              shown(times.moves[i]!) ? (
                <div key={m.recruit_id} className="move-row">
                  <PositionTag position={m.position} /> {m.name} <Stars n={m.stars} /> <LineChain line={m.after} before={skipped ? null : m.before} />
                  <span>{m.after.place === 1 ? "You're up" : `${ordinal(m.after.place)} in line`}</span>
                </div>
              ) : null,
            )}
          </section>
        )}
        {report.lost.length > 0 && shown(lostAt) && (
          <section aria-label="Signed elsewhere">
            <h3>Signed elsewhere</h3>
            {report.lost.map((l, i) =>
              shown(times.lost[i]!) ? (
                <div key={l.recruit_id} className="lost-row">
                  <PositionTag position={l.position} /> {l.name} <Stars n={l.stars} />{" "}
                  <span className="chain-school" style={schoolStyle(l.colors)}>
                    {l.school}
                  </span>
                  {l.passed && <span className="muted">You passed</span>}
                </div>
              ) : null,
            )}
          </section>
        )}
        {report.national.length > 0 && shown(nationalAt) && (
          <section aria-label="Around the nation">
            <h3>Around the nation</h3>
            {report.national.map((n, i) =>
              shown(times.national[i]!) ? (
                <div key={n.recruit_id} className={`national-row${n.school === school ? " mine" : ""}`}>
                  <span className="num">{`#${n.national_rank ?? ""}`}</span> <PositionTag position={n.position} /> {n.name} <Stars n={n.stars} />{" "}
                  <span className="chain-school" style={schoolStyle(n.colors)}>
                    {n.school}
                  </span>
                </div>
              ) : null,
            )}
          </section>
        )}
      </div>
      <footer className="dialog-foot">
        <span className="muted">{foot.text}</span>
        <Button variant="primary" onClick={onClose}>
          {foot.button}
        </Button>
      </footer>
    </Modal>
  );
}
