// The pennant wall behind the main menu: each pennant's size, place, tilt and label on an 800-unit
// canvas, laid right to left in rows in the order the pennants come.
import type { Pennant } from "../../shared/api/careerAnswers";

export const WALL_WIDTH = 800;
export const WALL_MIN_HEIGHT = 760;
const RIGHT = 752;
const LEFT = 48;
const TOP = 48;
const GAP_X = 28;
const GAP_Y = 30;

export function pennantSize(kind: string): { width: number; height: number } {
  if (kind === "national") return { width: 380, height: 124 };
  if (kind === "cws") return { width: 330, height: 104 };
  return { width: 310, height: 88 };
}

export function pennantLabel(p: Pennant): string {
  const conference = p.conference || "Conference";
  switch (p.kind) {
    case "national":
      return "National Champions";
    case "cws":
      return p.series_name ?? "";
    case "tournament":
      return `${conference} Tournament`;
    default:
      return `${conference} Champions`;
  }
}

export function pennantTilt(index: number): number {
  return (((index * 37) % 7) - 3) * 0.7;
}

export interface PlacedPennant {
  x: number;
  y: number;
  width: number;
  height: number;
  tilt: number;
  row: number;
}

export function layoutPennants(pennants: readonly Pennant[]): { placed: PlacedPennant[]; height: number } {
  const placed: PlacedPennant[] = [];
  let cursor = RIGHT;
  let top = TOP;
  let tallest = 0;
  let row = 0;
  let firstInRow = true;
  pennants.forEach((p, i) => {
    const { width, height } = pennantSize(p.kind);
    if (!firstInRow && cursor - width < LEFT) {
      top += tallest + GAP_Y;
      cursor = RIGHT;
      tallest = 0;
      row++;
    }
    placed.push({ x: cursor - width, y: top, width, height, tilt: pennantTilt(i), row });
    cursor -= width + GAP_X;
    tallest = Math.max(tallest, height);
    firstInRow = false;
  });
  return { placed, height: Math.max(WALL_MIN_HEIGHT, top + tallest + TOP) };
}
