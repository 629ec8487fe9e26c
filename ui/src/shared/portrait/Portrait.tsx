import { useId, useMemo } from "react";
import type { Colors } from "../api/programAnswers";
import { faceGeometry, NO_SCHOOL, palette } from "./drawPortrait";
import { capMark, traitsFromSeed } from "./traits";

export interface PortraitProps {
  seed: string;
  colors?: Colors | null;
  school?: string | null;
  year?: number;
  size?: number;
  crop?: "bust" | "head";
  backdrop?: boolean;
  detail?: "simple" | "full";
  title?: string;
}

const FRECKLES: [number, number][] = [
  [-19, 114],
  [-16, 117],
  [-22, 118],
  [-13, 115],
  [-18, 121],
  [-11, 119],
  [19, 114],
  [16, 117],
  [22, 118],
  [13, 115],
  [18, 121],
  [11, 119],
];

// A head-and-shoulders figure in a cap and jersey of the school's colours, drawn from a seed.
export function Portrait({ seed, colors, school, year = 2, size = 120, crop = "bust", backdrop, detail, title }: PortraitProps) {
  const uid = useId().replace(/[^a-zA-Z0-9_-]/g, "");
  const t = useMemo(() => traitsFromSeed(seed), [seed]);
  const g = useMemo(() => faceGeometry(t, year), [t, year]);
  const c = useMemo(() => palette(t, colors ?? NO_SCHOOL), [t, colors]);
  const simple = (detail ?? (size <= 48 ? "simple" : "full")) === "simple";
  const mark = capMark(school);
  const view = crop === "head" ? "40 36 120 120" : "24 38 152 152";
  const s = g.shift;
  const ear = s * 0.5;
  const nose = s * 0.8;
  const cap = s * 0.6;
  const backward = t.gear === "backward";
  const brimDepth = t.gear === "flat" ? 1.2 : 4 + 6 * t.brim;
  const eye = (side: -1 | 1) => {
    const cx = 100 + side * g.eyeDx + s;
    return (
      <g key={`eye${side}`}>
        <ellipse cx={cx} cy={g.eyeY} rx={g.eyeW} ry={g.eyeH} fill="#f4efe8" />
        <circle cx={cx + s * 0.2} cy={g.eyeY} r={Math.min(g.eyeH, 2.6)} fill={c.iris} />
        {!simple && t.glint > 0.2 && <circle cx={cx + s * 0.2 + 0.8} cy={g.eyeY - 0.8} r={0.7} fill="#fff" />}
        {g.hooded && (
          <path d={`M${cx - g.eyeW},${g.eyeY - 0.5} Q${cx},${g.eyeY - g.eyeH - 1.6} ${cx + g.eyeW},${g.eyeY - 0.5}`} fill={c.shadow} opacity={0.6} />
        )}
        {t.eyeBlack && <rect x={cx - 6} y={g.eyeY + 4} width={12} height={3} rx={1} fill="#111" />}
      </g>
    );
  };
  const brow = (side: -1 | 1) => {
    const inner = 100 + side * (g.eyeDx - 6) + s;
    const outer = 100 + side * (g.eyeDx + 7) + s;
    const tilt = (t.browTilt - 0.5) * 3;
    const arch = 1 + 2.5 * t.browArch;
    return (
      <path
        key={`brow${side}`}
        d={`M${inner},${g.browY + tilt} Q${(inner + outer) / 2},${g.browY - arch} ${outer},${g.browY - tilt * 0.3 + 1}`}
        stroke={c.brow}
        strokeWidth={g.browThick}
        strokeLinecap="round"
        fill="none"
      />
    );
  };
  const mx = 100 + s * 0.9;
  const mouth = `M${mx - g.mouthHalf},${g.mouthY - g.leftLift} Q${mx},${g.mouthY + (g.mouthOpen ? 4 : 1.5)} ${mx + g.mouthHalf},${g.mouthY - g.rightLift}`;
  const hairBehind = t.hairStyle === "flow" || t.hairStyle === "curls" || t.hairStyle === "locs";

  return (
    <svg
      width={size}
      height={size}
      viewBox={view}
      role={title ? "img" : undefined}
      aria-label={title}
      aria-hidden={title ? undefined : true}
      className="portrait"
    >
      {title && <title>{title}</title>}
      <defs>
        <clipPath id={`${uid}-face`}>
          <path d={g.face} />
        </clipPath>
        {!simple && (
          <filter id={`${uid}-soft`}>
            <feGaussianBlur stdDeviation="1.2" />
          </filter>
        )}
      </defs>
      {backdrop && (
        <g>
          <rect x={24} y={38} width={152} height={152} rx={10} fill={c.crown} opacity={0.35} />
          <circle cx={60} cy={70} r={40} fill="#fff" opacity={0.06} />
          <circle cx={150} cy={60} r={26} fill="#fff" opacity={0.05} />
          <ellipse cx={100} cy={196} rx={70} ry={8} fill="#000" opacity={0.25} />
        </g>
      )}
      <g transform={`rotate(${g.rotate} 100 150)`}>
        {hairBehind && (
          <path
            d={`M${100 - g.headHalf - 6 + s},80 Q${100 + s},${t.hairStyle === "curls" ? 40 : 44} ${100 + g.headHalf + 6 + s},80 L${100 + g.headHalf + (t.hairStyle === "locs" ? 10 : 4) + s},${t.hairStyle === "flow" ? 140 : 128} L${100 - g.headHalf - (t.hairStyle === "locs" ? 10 : 4) + s},${t.hairStyle === "flow" ? 140 : 128} Z`}
            fill={c.hair}
          />
        )}
        <path
          d={`M${100 - g.neckHalf + s * 0.3},${g.chinY - 12} L${100 - g.neckHalf},190 L${100 + g.neckHalf},190 L${100 + g.neckHalf + s * 0.3},${g.chinY - 12} Z`}
          fill={c.skin}
        />
        <path
          d={`M${100 - g.neckHalf},${g.chinY - 2} Q100,${g.chinY + 8} ${100 + g.neckHalf},${g.chinY - 2} L${100 + g.neckHalf},${g.chinY + 6} L${100 - g.neckHalf},${g.chinY + 6} Z`}
          fill={c.shadow}
          opacity={0.45}
        />
        <path
          d={`M${100 - g.shoulders},212 Q${100 - g.shoulders + 8},176 ${100 - g.neckHalf - 4},172 L${100 + g.neckHalf + 4},172 Q${100 + g.shoulders - 8},176 ${100 + g.shoulders},212 Z`}
          fill={c.jersey}
        />
        <path d={`M${100 - g.neckHalf - 2},172 L100,192 L${100 + g.neckHalf + 2},172`} fill="none" stroke={c.trim} strokeWidth={3} />
        {!simple && (
          <g>
            <line x1={100} y1={192} x2={100} y2={212} stroke={c.trim} strokeWidth={1.2} />
            <circle cx={103} cy={198} r={1.1} fill={c.trim} />
            <circle cx={103} cy={206} r={1.1} fill={c.trim} />
          </g>
        )}
        {t.gear === "chain" && <path d={`M${100 - g.neckHalf + 1},174 Q100,190 ${100 + g.neckHalf - 1},174`} fill="none" stroke="#d9b44a" strokeWidth={1.4} />}
        <ellipse cx={100 - g.headHalf + 1 + ear} cy={110} rx={5} ry={8} fill={c.skin} />
        <ellipse cx={100 + g.headHalf - 1 + ear} cy={110} rx={5} ry={8} fill={c.skin} />
        <path d={g.face} fill={c.skin} />
        <g clipPath={`url(#${uid}-face)`}>
          <path d={g.face} fill="none" stroke={c.shadow} strokeWidth={5} opacity={0.35} filter={simple ? undefined : `url(#${uid}-soft)`} />
          {(t.hairStyle === "short" || t.hairStyle === "flow" || t.hairStyle === "curls") && (
            <g fill={c.hair}>
              <rect x={100 - g.headHalf - 2 + s} y={84} width={7} height={99 + 8 * t.sideburns - 84} />
              <rect x={100 + g.headHalf - 5 + s} y={84} width={7} height={99 + 8 * t.sideburns - 84} />
            </g>
          )}
          {t.hairStyle === "buzz" && <rect x={60 + s} y={80} width={80} height={8} fill={c.hair} opacity={0.5} />}
          {g.beard && t.beard === "stubble" && !simple && (
            <path
              d={`M${100 - g.jawHalf},122 Q100,${g.chinY + 10} ${100 + g.jawHalf},122`}
              fill="none"
              stroke={c.hair}
              strokeWidth={10}
              strokeDasharray="0.6 1.4"
              opacity={0.35}
            />
          )}
          {t.freckles && !simple && FRECKLES.map(([dx, y], i) => <circle key={i} cx={100 + dx + s} cy={y} r={0.7} fill={c.shadow} opacity={0.8} />)}
          <rect x={50} y={80} width={100} height={10} fill="#000" opacity={0.18} filter={simple ? undefined : `url(#${uid}-soft)`} />
          {g.beard && t.beard === "full" && (
            <path
              d={`M${100 - g.jawHalf - 4 + s},118 Q${100 + s},${g.chinY + 14} ${100 + g.jawHalf + 4 + s},118 L${100 + g.jawHalf - 6 + s},${g.mouthY - 4} Q${100 + s},${g.mouthY + 6} ${100 - g.jawHalf + 6 + s},${g.mouthY - 4} Z`}
              fill={c.hair}
            />
          )}
        </g>
        {brow(-1)}
        {brow(1)}
        {eye(-1)}
        {eye(1)}
        <path
          d={`M${100 + nose},${g.eyeY + 2} L${100 + nose - g.noseHalf},${g.noseY} Q${100 + nose},${g.noseY + 2.5} ${100 + nose + g.noseHalf},${g.noseY}`}
          fill="none"
          stroke={c.shadow}
          strokeWidth={1.4}
          strokeLinecap="round"
        />
        <path d={mouth} fill={g.mouthOpen ? "#3b1d1a" : "none"} stroke={c.lips} strokeWidth={1.6 + 1.4 * t.lips} strokeLinecap="round" />
        {!simple &&
          g.creases.map((side) => (
            <path
              key={side}
              d={side === "left" ? `M${mx - g.mouthHalf - 3},${g.mouthY - 6} q-2,4 0,8` : `M${mx + g.mouthHalf + 3},${g.mouthY - 6} q2,4 0,8`}
              stroke={c.shadow}
              fill="none"
              strokeWidth={1}
            />
          ))}
        {g.beard && (t.beard === "mustache" || t.beard === "goatee") && (
          <path
            d={`M${mx - g.mouthHalf + 1},${g.mouthY - 3} Q${mx},${g.mouthY - 7} ${mx + g.mouthHalf - 1},${g.mouthY - 3}`}
            stroke={c.hair}
            strokeWidth={2.6}
            fill="none"
            strokeLinecap="round"
          />
        )}
        {g.beard && t.beard === "goatee" && <ellipse cx={mx} cy={g.chinY - 5} rx={5} ry={4.5} fill={c.hair} />}
        {backward ? (
          <g>
            <path d={`M${100 - g.headHalf - 4 + cap},92 Q${100 + cap},46 ${100 + g.headHalf + 4 + cap},92 Z`} fill={c.crown} />
            <rect x={100 - 12 + cap} y={88} width={24} height={5} rx={2} fill={c.brimColor} />
          </g>
        ) : (
          <g>
            <path d={`M${100 - g.headHalf - 4 + cap},92 Q${100 + cap},44 ${100 + g.headHalf + 4 + cap},92 Z`} fill={c.crown} />
            <circle cx={100 + cap} cy={53} r={2.4} fill={c.brimColor} />
            {!simple && mark && (
              <text
                x={100 + cap}
                y={84}
                textAnchor="middle"
                fontWeight={900}
                fontSize={mark.length === 1 ? 23 : mark.length === 2 ? 18 : 14}
                fill={c.mark}
                fontFamily="Archivo Variable, system-ui, sans-serif"
              >
                {mark}
              </text>
            )}
            {t.gear === "shades" && (
              <g fill="#111" opacity={0.9}>
                <rect x={100 - g.eyeDx - 7 + s} y={g.eyeY - 4} width={14} height={8} rx={3} />
                <rect x={100 + g.eyeDx - 7 + s} y={g.eyeY - 4} width={14} height={8} rx={3} />
                <rect x={100 - g.eyeDx + 7 + s} y={g.eyeY - 2} width={2 * g.eyeDx - 14} height={2} />
              </g>
            )}
            <path
              d={`M${100 - g.headHalf - 5 + cap},91 Q${100 + cap * 1.4},${91 + brimDepth * 2} ${100 + g.headHalf + 5 + cap},91 Q${100 + cap},${89 + brimDepth * 0.6} ${100 - g.headHalf - 5 + cap},91 Z`}
              fill={c.brimColor}
            />
          </g>
        )}
      </g>
    </svg>
  );
}
