// Behind the main menu: a stylised ballpark and the wall of the user's pennants from every save.
import type { Pennant } from "../../shared/api/careerAnswers";
import { layoutPennants, pennantLabel, WALL_WIDTH, type PlacedPennant } from "./pennantLayout";

const FELT = "#3a3f44";
const STRIP = "#f2efe6";

export function Ballpark() {
  return (
    <svg className="ballpark" viewBox="0 0 1000 700" preserveAspectRatio="xMidYMax slice" aria-hidden="true">
      <path d="M500 690 L40 230 A650 650 0 0 1 960 230 Z" fill="#3b2f24" />
      <path d="M500 690 L70 260 A610 610 0 0 1 930 260 Z" fill="#1d3b27" />
      <path d="M500 690 L40 230 M500 690 L960 230" stroke="#e8e4d8" strokeOpacity="0.5" strokeWidth="2" />
      <path d="M500 640 L380 520 L500 400 L620 520 Z" fill="#5a4330" opacity="0.75" />
      <path d="M500 612 L405 520 L500 428 L595 520 Z" fill="#1f4029" />
      <circle cx="500" cy="528" r="16" fill="#5a4330" opacity="0.9" />
      {[
        [500, 636],
        [384, 520],
        [500, 404],
        [616, 520],
      ].map(([x, y]) => (
        <rect key={`${x}-${y}`} x={x! - 6} y={y! - 6} width="12" height="12" fill="#e8e4d8" transform={`rotate(45 ${x} ${y})`} />
      ))}
    </svg>
  );
}

function PennantShape({ pennant, place }: { pennant: Pennant; place: PlacedPennant }) {
  const { x, y, width: w, height: h, tilt } = place;
  const felt = pennant.primary_color || FELT;
  const strip = pennant.secondary_color || STRIP;
  const strip_w = Math.round(w * 0.12);
  const label = pennantLabel(pennant);
  const fit = (text: string, size: number, room: number) =>
    text.length * size * 0.55 > room ? { textLength: room, lengthAdjust: "spacingAndGlyphs" as const } : {};
  return (
    <g transform={`rotate(${tilt} ${x} ${y + h / 2})`}>
      <path d={`M${x} ${y} L${x + w} ${y + h / 2} L${x} ${y + h} Z`} fill={felt} />
      <path d={`M${x + 6} ${y + 8} L${x + w - 22} ${y + h / 2} L${x + 6} ${y + h - 8}`} fill="none" stroke={strip} strokeOpacity="0.5" strokeDasharray="4 4" />
      <rect x={x} y={y} width={strip_w} height={h} fill={strip} />
      <circle cx={x + strip_w / 2} cy={y + 8} r="3" fill="#c9ced3" />
      <circle cx={x + strip_w / 2} cy={y + h - 8} r="3" fill="#c9ced3" />
      <text x={x + strip_w + 10} y={y + h * 0.42} fill={strip} fontWeight="900" fontSize={h * 0.3} {...fit(String(pennant.year), h * 0.3, w * 0.4)}>
        {pennant.year}
      </text>
      <text x={x + strip_w + 10} y={y + h * 0.62} fill={strip} fontWeight="700" fontSize={h * 0.13} {...fit(label, h * 0.13, w * 0.5)}>
        {label}
      </text>
      {pennant.school && (
        <text x={x + strip_w + 10} y={y + h * 0.77} fill={strip} fontSize={h * 0.1} opacity="0.85" {...fit(pennant.school, h * 0.1, w * 0.42)}>
          {pennant.school}
        </text>
      )}
    </g>
  );
}

export function PennantWall({ pennants }: { pennants: readonly Pennant[] | undefined }) {
  if (pennants === undefined) return null;
  const { placed, height } = layoutPennants(pennants);
  return (
    <svg className="pennant-wall" viewBox={`0 0 ${WALL_WIDTH} ${height}`} preserveAspectRatio="xMaxYMin meet" aria-hidden="true">
      <defs>
        <linearGradient id="pennant-fade" x1="0" x2="1" y1="0" y2="0">
          <stop offset="0" stopColor="#fff" stopOpacity="0" />
          <stop offset="0.45" stopColor="#fff" stopOpacity="1" />
        </linearGradient>
        <mask id="pennant-fade-mask">
          <rect width={WALL_WIDTH} height={height} fill="url(#pennant-fade)" />
        </mask>
      </defs>
      <g mask="url(#pennant-fade-mask)">
        {pennants.length === 0 ? (
          <path d="M442 48 L752 92 L442 136 Z" fill="none" stroke="#808b8a" strokeOpacity="0.5" strokeDasharray="6 6" />
        ) : (
          pennants.map((p, i) => <PennantShape key={i} pennant={p} place={placed[i]!} />)
        )}
      </g>
    </svg>
  );
}
