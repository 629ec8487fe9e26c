// The layout of the career's grade chart: one slot per graded season, oldest on the left, bars up or
// down from a zero line, the scale, the guide lines, the school dividers and the year labels.
import type { CareerSeason } from "../../shared/api/careerAnswers";

export const CHART_HEIGHT = 176;
export const CHART_LEFT = 40;
export const CHART_RIGHT = 72;
const MIN_SLOTS = 12;
const MAX_BAR = 28;
const LABEL_ROOM = 40;
const PAD_Y = 14;

// The scale runs to ± the larger of 15 and the largest grade size rounded up to a multiple of 5.
export function gradeScale(grades: readonly number[]): number {
  const largest = grades.reduce((m, g) => Math.max(m, Math.abs(g)), 0);
  return Math.max(15, Math.ceil(largest / 5) * 5);
}

// Which year labels show: each needs 40 px, the last always shows.
export function labelledSlots(count: number, slotWidth: number): boolean[] {
  const every = Math.max(1, Math.ceil(LABEL_ROOM / Math.max(1, slotWidth)));
  const shown = Array.from({ length: count }, (_, i) => (count - 1 - i) % every === 0);
  return shown;
}

export interface ChartBar {
  season: CareerSeason;
  x: number; // the slot's centre
  y: number; // the bar's top
  width: number;
  height: number;
  label: boolean;
}

export interface GradeChart {
  width: number;
  scale: number;
  zeroY: number;
  slot: number;
  bars: ChartBar[];
  dividers: { x: number; school: string }[];
  yOf: (grade: number) => number;
}

export function gradeChart(newestFirst: readonly CareerSeason[], width: number): GradeChart {
  const seasons = [...newestFirst].reverse();
  const scale = gradeScale(seasons.map((s) => s.grade));
  const plotWidth = Math.max(1, width - CHART_LEFT - CHART_RIGHT);
  const slot = plotWidth / Math.max(MIN_SLOTS, seasons.length);
  const top = PAD_Y;
  const bottom = CHART_HEIGHT - PAD_Y - 14;
  const zeroY = (top + bottom) / 2;
  const yOf = (grade: number) => zeroY - (grade / scale) * (zeroY - top);
  const barWidth = Math.min(MAX_BAR, slot / 2);
  const labels = labelledSlots(seasons.length, slot);
  const bars = seasons.map((season, i) => {
    const y = yOf(season.grade);
    return {
      season,
      x: CHART_LEFT + slot * (i + 0.5),
      y: Math.min(y, zeroY),
      width: barWidth,
      height: Math.abs(y - zeroY),
      label: labels[i]!,
    };
  });
  const dividers: { x: number; school: string }[] = [];
  for (let i = 1; i < seasons.length; i++) {
    if (seasons[i]!.program_id !== seasons[i - 1]!.program_id) dividers.push({ x: CHART_LEFT + slot * i, school: seasons[i]!.school });
  }
  return { width, scale, zeroY, slot, bars, dividers, yOf };
}

// "’27".
export function seasonLabel(year: number): string {
  return `\u2019${String(year % 100).padStart(2, "0")}`;
}
