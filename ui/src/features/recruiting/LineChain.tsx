// A recruit's signing line as a chain: the schools out, the open schools ahead in their colours,
// "You", and the school behind. Given a previous line it shows that first and changes to the new
// one after a delay (at once with reduced motion).
import { useEffect, useState } from "react";
import type { PlaceEntry } from "../../shared/api/recruitingAnswers";
import { motionReduced } from "../../shared/prefs/motion";
import { schoolStyle } from "../../shared/widgets/School";

function Chain({ line, leaving }: { line: PlaceEntry; leaving?: ReadonlySet<string> }) {
  const parts = [];
  if (line.out > 0) parts.push(<span key="out" className="chain-out" title="Passed on him or filled up">{`${line.out} out`}</span>);
  for (const s of line.ahead)
    parts.push(
      <span
        key={`a-${s.school}`}
        className={`chain-school${leaving?.has(s.school) ? " leaving" : ""}`}
        style={schoolStyle(s.colors)}
        title={`${s.school} \u00b7 ${s.open} open`}
      >
        {`${s.school} ${s.open}`}
      </span>,
    );
  const unnamed = line.place - 1 - line.ahead.length;
  if (unnamed > 0) parts.push(<span key="more" className="chain-more">{`+${unnamed}`}</span>);
  parts.push(
    <span key="you" className={`chain-you${line.place === 1 ? " leading" : ""}`}>
      You
    </span>,
  );
  if (line.next)
    parts.push(
      <span
        key="next"
        className="chain-school next"
        style={schoolStyle(line.next.colors)}
        title={line.place === 1 ? `${line.next.school} gets him if you pass` : `${line.next.school} is next behind you`}
      >
        {line.next.school}
      </span>,
    );
  return (
    <span className="line-chain">
      {parts.map((part, i) => (
        <span key={i} className="chain-part">
          {i > 0 && <span className="chain-sep">{"\u203a"}</span>}
          {part}
        </span>
      ))}
    </span>
  );
}

export function LineChain({ line, before, delay = 600 }: { line: PlaceEntry; before?: PlaceEntry | null; delay?: number }) {
  const [changed, setChanged] = useState(!before || motionReduced());
  useEffect(() => {
    if (changed) return;
    const timer = setTimeout(() => setChanged(true), delay);
    return () => clearTimeout(timer);
  }, [changed, delay]);
  if (!changed && before) {
    const staying = new Set(line.ahead.map((s) => s.school));
    return <Chain line={before} leaving={new Set(before.ahead.map((s) => s.school).filter((s) => !staying.has(s)))} />;
  }
  return <Chain line={line} />;
}
