// "How Signing Day works": five steps over an example recruit and three example schools.
import { useEffect, useState } from "react";
import type { PlaceEntry, PlaceProgram } from "../../shared/api/recruitingAnswers";
import { Button } from "../../shared/widgets/Button";
import { PositionTag, Stars } from "../../shared/widgets/Chips";
import { Modal } from "../../shared/widgets/Modal";
import { LineChain } from "./LineChain";
import { markPrimerSeen, PRIMER_STEPS, primerLastButton } from "./primer";

const school = (name: string, primary: string, open: number): PlaceProgram => ({ school: name, colors: { primary, secondary: "#ffffff" }, open });
const RIDGE = school("Ridgeway", "#1f5f8b", 3);
const LAKE = school("Lakeshore", "#8b1f3a", 1);
const PINE = school("Pine Valley", "#2f6b2f", 2);
const line = (place: number, out: number, ahead: PlaceProgram[], next: PlaceProgram | null): PlaceEntry => ({ place, out, ahead, next });

function Stage({ step }: { step: number }) {
  const [signed, setSigned] = useState<boolean | null>(null);
  let body;
  if (step === 0) body = <LineChain line={line(2, 0, [RIDGE], PINE)} />;
  else if (step === 1)
    body = (
      <>
        <LineChain line={line(2, 1, [LAKE], PINE)} before={line(3, 0, [RIDGE, LAKE], PINE)} />
        <p className="muted">{`${RIDGE.school} fills its roster. Out.`}</p>
      </>
    );
  else if (step === 2)
    body = (
      <>
        <LineChain line={line(1, 2, [], PINE)} before={line(2, 1, [LAKE], PINE)} />
        <p className="muted">{`${LAKE.school} passes. You're first in line.`}</p>
      </>
    );
  else if (step === 3)
    body =
      signed === null ? (
        <div className="primer-choice">
          <Button variant="primary" onClick={() => setSigned(true)}>
            Sign
          </Button>
          <Button onClick={() => setSigned(false)}>Pass</Button>
        </div>
      ) : signed ? (
        <div className="signed-card">
          <strong>Marcus Hale</strong> <span className="muted">#41 nationally</span> <span className="stamp">Signed</span>
        </div>
      ) : (
        <p>
          {`Signs with ${PINE.school}`} <span className="muted">You passed</span>
        </p>
      );
  else body = <LineChain line={line(1, 2, [], PINE)} />;
  return (
    <div className="primer-stage">
      <div>
        <PositionTag position="SS" /> <strong>Marcus Hale</strong> <Stars n={4} />
      </div>
      {body}
    </div>
  );
}

export function SigningPrimer({ week, onClose }: { week: number; onClose: () => void }) {
  const [step, setStep] = useState(0);
  const close = () => {
    markPrimerSeen();
    onClose();
  };
  const last = step === PRIMER_STEPS.length - 1;
  const forward = () => (last ? close() : setStep(step + 1));
  useEffect(() => {
    const onKey = (e: KeyboardEvent) => {
      if (e.key === "Enter" || e.key === "ArrowRight") {
        e.preventDefault();
        if (last) {
          markPrimerSeen();
          onClose();
        } else setStep((s) => s + 1);
      } else if (e.key === "ArrowLeft") setStep((s) => Math.max(0, s - 1));
    };
    window.addEventListener("keydown", onKey);
    return () => window.removeEventListener("keydown", onKey);
  }, [last, onClose]);
  const { title, text } = PRIMER_STEPS[step]!;
  return (
    <Modal label={`How Signing Day works \u00b7 ${step + 1}/${PRIMER_STEPS.length}`} onClose={close} className="signing-primer">
      <div className="eyebrow">{`How Signing Day works \u00b7 ${step + 1}/${PRIMER_STEPS.length}`}</div>
      <h2>{title}</h2>
      <p>{text}</p>
      <Stage key={step} step={step} />
      <footer className="dialog-foot">
        <Button disabled={step === 0} onClick={() => setStep(step - 1)}>
          Back
        </Button>
        <Button variant="primary" onClick={forward}>
          {last ? primerLastButton(week) : "Next"}
        </Button>
      </footer>
    </Modal>
  );
}
