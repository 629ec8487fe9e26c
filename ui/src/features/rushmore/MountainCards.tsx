// The cards of a mountain: a face in full (the Rushmore view), the compact face of a program strip,
// a vacant place, and the carved card of the season reviews.
import type { ReactNode } from "react";
import type { RushmoreCarving, RushmoreFace } from "../../shared/api/awardsAnswers";
import { Portrait } from "../../shared/portrait/Portrait";
import { Button } from "../../shared/widgets/Button";
import { PositionTag } from "../../shared/widgets/Chips";
import { PlayerLink, SchoolLink } from "../../shared/widgets/Links";
import { SchoolScope } from "../../shared/widgets/School";
import { honorTexts, LEGACY_TIP, legacy, QUALIFY_BAR, splitName, successLine, yearsText } from "./rushmoreText";

// A senior's class year for the portrait: every face has finished his career.
const SENIOR = 4;

function Figure({ label, value, title }: { label: string; value: ReactNode; title?: string }) {
  return (
    <div className="face-figure" title={title}>
      <span className="face-figure-value num">{value}</span>
      <span className="face-figure-label">{label}</span>
    </div>
  );
}

export interface FaceActions {
  busy: boolean;
  onReplace: (face: RushmoreFace) => void;
  onReset: (face: RushmoreFace) => void;
}

export function FaceCard({ face, rank, showSchool, actions }: { face: RushmoreFace; rank: number; showSchool: boolean; actions?: FaceActions | undefined }) {
  const [first, last] = splitName(face.name);
  const success = successLine(face);
  const years = yearsText(face.first, face.last);
  return (
    <SchoolScope colors={face.colors} className="face-card">
      <div className="face-band">
        <span className="face-rank">{rank}</span>
        {showSchool ? <SchoolLink programId={face.program_id}>{face.school}</SchoolLink> : <span>{years}</span>}
      </div>
      <div className="face-portrait">
        <Portrait seed={face.face_key} colors={face.colors} school={face.school} year={SENIOR} size={132} backdrop />
      </div>
      <div className="face-meta">
        <PositionTag position={face.position} />
        {showSchool && <span className="face-years">{years}</span>}
      </div>
      <h3 className="face-name">
        <PlayerLink playerId={face.player_id}>
          <span className="face-first">{first}</span> <span className="face-last">{last}</span>
        </PlayerLink>
      </h3>
      <div className="face-figures">
        <Figure label="Legacy" value={legacy(face.score)} title={LEGACY_TIP} />
        <Figure label="WAR" value={face.war.toFixed(1)} />
        <Figure label="Seasons" value={face.seasons} />
      </div>
      <ul className="face-honors">
        {[...honorTexts(face), ...(success ? [success] : [])].map((text) => (
          <li key={text}>{text}</li>
        ))}
      </ul>
      <div className="face-foot">
        <span>{face.picked_by ? `Coach's pick · ${face.picked_by}` : face.carved !== null ? `Carved ${face.carved}` : ""}</span>
        {actions && (
          <span className="face-actions">
            {face.picked_by && (
              <Button size="small" disabled={actions.busy} onClick={() => actions.onReset(face)}>
                Reset
              </Button>
            )}
            <Button size="small" disabled={actions.busy} onClick={() => actions.onReplace(face)}>
              Replace
            </Button>
          </span>
        )}
      </div>
    </SchoolScope>
  );
}

export function VacantCard({ rank, onPick, busy }: { rank: number; onPick?: (() => void) | undefined; busy?: boolean }) {
  return (
    <div className="face-card vacant">
      <div className="face-band">
        <span className="face-rank">{rank}</span>
      </div>
      <div className="face-portrait empty-portrait" aria-hidden="true" />
      <h3 className="face-name">Vacant</h3>
      <div className="face-bar">{QUALIFY_BAR}</div>
      {onPick && (
        <div className="face-foot">
          <Button variant="primary" size="small" disabled={busy} onClick={onPick}>
            Pick
          </Button>
        </div>
      )}
    </div>
  );
}

// The legacy and WAR line and the first two honours of a small card.
function FaceGist({ face }: { face: RushmoreFace }) {
  return (
    <>
      <p className="face-line">
        {legacy(face.score)} Legacy · {face.war.toFixed(1)} WAR
      </p>
      <ul className="face-honors">
        {honorTexts(face)
          .slice(0, 2)
          .map((text) => (
            <li key={text}>{text}</li>
          ))}
      </ul>
    </>
  );
}

// The program strip's face: rank, years, a small portrait and the first two honours.
export function CompactFace({ face, rank }: { face: RushmoreFace | null; rank: number }) {
  if (!face) {
    return (
      <div className="face-compact vacant">
        <span className="face-rank">{rank}</span>
        <span>Vacant</span>
      </div>
    );
  }
  return (
    <SchoolScope colors={face.colors} className="face-compact">
      <div className="face-band">
        <span className="face-rank">{rank}</span>
        <span>{yearsText(face.first, face.last)}</span>
      </div>
      <Portrait seed={face.face_key} colors={face.colors} school={face.school} year={SENIOR} size={84} />
      <PositionTag position={face.position} />
      <PlayerLink playerId={face.player_id}>{face.name}</PlayerLink>
      <FaceGist face={face} />
    </SchoolScope>
  );
}

// A face carved in the year, as the season reviews show it.
export function CarvedCard({ carving, also }: { carving: RushmoreCarving; also?: readonly string[] }) {
  const face = carving.face;
  return (
    <SchoolScope colors={face.colors} className="face-compact carved">
      <div className="face-band">
        {carving.rank !== null && <span className="face-rank">{carving.rank}</span>}
        <span>{carving.title}</span>
      </div>
      <Portrait seed={face.face_key} colors={face.colors} school={face.school} year={SENIOR} size={84} />
      <div className="face-meta">
        <PositionTag position={face.position} />
        {carving.scope !== "program" && <SchoolLink programId={face.program_id}>{face.school}</SchoolLink>}
        <span className="face-years">{yearsText(face.first, face.last)}</span>
      </div>
      <PlayerLink playerId={face.player_id}>{face.name}</PlayerLink>
      <FaceGist face={face} />
      <div className="face-foot">
        {carving.replaced_id !== null && carving.replaced ? (
          <span>
            Replaces <PlayerLink playerId={carving.replaced_id}>{carving.replaced}</PlayerLink>
          </span>
        ) : (
          <span>Open slot</span>
        )}
        {also && also.length > 0 && <span>Also {also.join(" · ")}</span>}
      </div>
    </SchoolScope>
  );
}
