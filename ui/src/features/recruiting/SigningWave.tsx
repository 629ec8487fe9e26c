// The Signing Day wave: the recruits who pick the user first, to sign or pass, the roster spots,
// the button that runs the wave, and the recruits the user still waits on.
import type { RecruitingState, RecruitRow } from "../../shared/api/recruitingAnswers";
import { ordinal } from "../../shared/format/format";
import { useStateFor } from "../../shared/widgets/useStateFor";
import { Button } from "../../shared/widgets/Button";
import { GradeChip, PositionTag, Stars } from "../../shared/widgets/Chips";
import { Switch } from "../../shared/widgets/Switch";
import { Meter } from "../../shared/widgets/Tiles";
import { ovrText } from "./board";
import { LineChain } from "./LineChain";
import { leadNeed, leads, recommendedPicks, spotsMeter, waitingList, waveEyebrow, waveFoot, waveHeading } from "./signing";

export function SigningWave(props: {
  rows: readonly RecruitRow[];
  state: RecruitingState;
  busy: boolean;
  onSelect: (id: number) => void;
  onSign: (ids: number[]) => void;
}) {
  const { rows, state, busy, onSelect, onSign } = props;
  const led = leads(rows);
  const waiting = waitingList(rows);
  const open = state.open_slots;
  const [picks, setPicks] = useStateFor(`${state.wave}|${state.recommended_signings.join(",")}|${led.map((r) => r.id).join(",")}`, () =>
    recommendedPicks(state.recommended_signings, led),
  );
  const foot = waveFoot(led.length, picks.size, open);
  const meter = spotsMeter(state.signed, picks.size, open);
  const flip = (id: number, on: boolean) => {
    const next = new Set(picks);
    if (on) next.add(id);
    else next.delete(id);
    setPicks(next);
  };

  return (
    <section className="signing-wave" aria-label="Signing wave">
      <div className="eyebrow">{waveEyebrow(state.on_board, state.class?.points ?? null, state.class?.rank ?? null, ordinal)}</div>
      <h2>{waveHeading(led.length, open)}</h2>
      <Meter label="Roster spots" value={meter.value} max={meter.max} />
      {open > 0 && <p className="muted">Each recruit goes to his top school with an open spot. Sign and he&apos;s yours. Pass and he moves down his list.</p>}
      <ul className="lead-rows">
        {led.map((r) => (
          <li key={r.id} onClick={() => onSelect(r.id)}>
            <Switch label={`Sign ${r.first_name} ${r.last_name}`} checked={picks.has(r.id)} onChange={(on) => flip(r.id, on)} disabled={busy} />
            <span className="sign-word">{picks.has(r.id) ? "Sign" : "Pass"}</span>
            <PositionTag position={r.position} />
            <span className="lead-name">
              {`${r.first_name} ${r.last_name}`} <span className="muted">{leadNeed(r)}</span>
            </span>
            <Stars n={r.stars} />
            <span className="num">{ovrText(r.ovr)}</span>
            <GradeChip grade={r.potential} />
            {r.line && <LineChain line={r.line} />}
          </li>
        ))}
      </ul>
      <footer className="wave-foot">
        <span className={foot.error ? "error-text" : "muted"}>{foot.spots}</span>
        <Button variant="primary" disabled={!foot.enabled || busy} busy={busy} onClick={() => onSign([...picks])}>
          {foot.button}
        </Button>
      </footer>
      {waiting.length > 0 && (
        <>
          <h3>{`Waiting on \u00b7 ${waiting.length}`}</h3>
          <ul className="waiting-rows">
            {waiting.map((r) => (
              <li key={r.id} onClick={() => onSelect(r.id)}>
                <PositionTag position={r.position} /> <span>{`${r.first_name} ${r.last_name}`}</span> <Stars n={r.stars} />{" "}
                <span className="num">{ovrText(r.ovr)}</span>
                {r.line && <LineChain line={r.line} />}
              </li>
            ))}
          </ul>
        </>
      )}
    </section>
  );
}
