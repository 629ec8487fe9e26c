// The week results dialog after "CPU Finish Week": what the staff pitched and scouted.
import type { AutoWeekReport } from "../../shared/api/recruitingAnswers";
import { ordinal } from "../../shared/format/format";
import { Button } from "../../shared/widgets/Button";
import { PositionTag, Stars } from "../../shared/widgets/Chips";
import { Modal } from "../../shared/widgets/Modal";
import { StatTile, TileGrid } from "../../shared/widgets/Tiles";
import { nothingDone, scoutedLine, weekTiles } from "./weekResults";

export function WeekResults({ report, onClose }: { report: AutoWeekReport; onClose: () => void }) {
  const tiles = weekTiles(report);
  return (
    <Modal label="Week results" onClose={onClose} className="week-results">
      <h2>Week results</h2>
      {nothingDone(report) ? (
        <p className="muted">Nothing left to spend</p>
      ) : (
        <>
          <TileGrid columns={4}>
            <StatTile label="Pitches" value={tiles.pitches} numeric />
            <StatTile label="Interest" value={`+${tiles.interest}`} numeric />
            <StatTile label="Moved up" value={tiles.movedUp} numeric />
            <StatTile label="Scouted" value={tiles.scouted} numeric />
          </TileGrid>
          {report.pitches.length > 0 && (
            <>
              <h3>Pitches</h3>
              <table className="plain" aria-label="Pitches">
                <thead>
                  <tr>
                    <th>Pos</th>
                    <th>Recruit</th>
                    <th>Stars</th>
                    <th className="num">Gain</th>
                    <th>Interest</th>
                  </tr>
                </thead>
                <tbody>
                  {report.pitches.map((p, i) => (
                    <tr key={i}>
                      <td>
                        <PositionTag position={p.position} />
                      </td>
                      <td>
                        {p.name} <span className="muted">{p.coach}</span>
                      </td>
                      <td>
                        <Stars n={p.stars} />
                      </td>
                      <td className="num">{`+${p.gain}`}</td>
                      <td>
                        {ordinal(p.after)}{" "}
                        {p.after < p.before ? (
                          <span className="good">{`\u25b2${p.before - p.after}`}</span>
                        ) : p.after > p.before ? (
                          <span className="bad">{`\u25bc${p.after - p.before}`}</span>
                        ) : null}
                      </td>
                    </tr>
                  ))}
                </tbody>
              </table>
            </>
          )}
          {report.scouted.length > 0 && (
            <>
              <h3>Scouted</h3>
              <p>{scoutedLine(report)}</p>
            </>
          )}
        </>
      )}
      <footer className="dialog-foot">
        <Button variant="primary" onClick={onClose}>
          Done
        </Button>
      </footer>
    </Modal>
  );
}
