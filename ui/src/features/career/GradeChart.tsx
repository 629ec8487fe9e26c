// The career's grades as bars by season, oldest on the left, with the scale, the verdict guide lines
// and a divider where the school changes; pointing at a season shows its line.
import { useState } from "react";
import type { CareerSeason } from "../../shared/api/careerAnswers";
import { chipGrade, verdictLabel } from "./careerText";
import { CHART_HEIGHT, CHART_LEFT, gradeChart, seasonLabel } from "./gradeChart";

const CHART_WIDTH = 760;

export function VerdictChip({ season }: { season: Pick<CareerSeason, "grade" | "verdict" | "fired"> }) {
  if (season.fired) return <span className="chip bad">Fired {chipGrade(season.grade)}</span>;
  const verdict = verdictLabel(season.verdict);
  return (
    <span className={`chip ${verdict.tone ?? ""}`}>
      {verdict.text} {chipGrade(season.grade)}
    </span>
  );
}

function barTone(season: CareerSeason): string {
  if (season.fired) return "bad";
  return verdictLabel(season.verdict).tone ?? "neutral";
}

export function GradeChart({ seasons }: { seasons: readonly CareerSeason[] }) {
  const [pointed, setPointed] = useState<number | null>(null);
  const chart = gradeChart(seasons, CHART_WIDTH);
  const last = chart.bars.at(-1);
  const shown = pointed !== null ? chart.bars[pointed] : undefined;
  const spoken = `Grade by season: ${chart.bars.map((b) => `${b.season.year} ${chipGrade(b.season.grade)}`).join(", ")}`;
  const right = CHART_WIDTH - 72;
  return (
    <div className="grade-chart">
      <svg viewBox={`0 0 ${CHART_WIDTH} ${CHART_HEIGHT}`} role="img" aria-label={spoken} onMouseLeave={() => setPointed(null)}>
        <line className="zero" x1={CHART_LEFT} x2={right} y1={chart.zeroY} y2={chart.zeroY} />
        {[chart.scale, 0, -chart.scale].map((v) => (
          <text key={v} className="scale" x={CHART_LEFT - 6} y={chart.yOf(v) + 4} textAnchor="end">
            {chipGrade(v)}
          </text>
        ))}
        {[
          [8, "Exceeded"],
          [-12, "Failed"],
        ].map(([v, label]) => (
          <g key={label} className="guide">
            <line x1={CHART_LEFT} x2={right} y1={chart.yOf(Number(v))} y2={chart.yOf(Number(v))} />
            <text x={right + 6} y={chart.yOf(Number(v)) + 4}>
              {label}
            </text>
          </g>
        ))}
        {chart.dividers.map((d) => (
          <g key={`${d.x}`} className="divider">
            <line x1={d.x} x2={d.x} y1={8} y2={CHART_HEIGHT - 24} />
            <text x={d.x + 4} y={14}>
              {d.school}
            </text>
          </g>
        ))}
        {chart.bars.map((b, i) => (
          <g key={b.season.year} className={pointed === i ? "slot pointed" : "slot"} onMouseEnter={() => setPointed(i)}>
            <rect className="hit" x={b.x - chart.slot / 2} y={0} width={chart.slot} height={CHART_HEIGHT} />
            <rect className={`grade-bar ${barTone(b.season)}`} x={b.x - b.width / 2} y={b.y} width={b.width} height={Math.max(1, b.height)} />
            {b.label && (
              <text className="year" x={b.x} y={CHART_HEIGHT - 6} textAnchor="middle">
                {seasonLabel(b.season.year)}
              </text>
            )}
          </g>
        ))}
        {last && (
          <text className="last" x={last.x} y={last.season.grade >= 0 ? last.y - 4 : last.y + last.height + 12} textAnchor="middle">
            {chipGrade(last.season.grade)}
          </text>
        )}
      </svg>
      {shown && (
        <p className="chart-note">
          {shown.season.year} · {shown.season.school} · {shown.season.w}-{shown.season.l} <VerdictChip season={shown.season} />
        </p>
      )}
    </div>
  );
}
