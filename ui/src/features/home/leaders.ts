// Home's team leaders: six categories in a fixed order, each value in its category's format.
import { inningsFromOuts, rate } from "../../shared/format/format";
import type { LeaderCategory, Leaders } from "../../shared/api/homeAnswers";

const SHOWN: readonly ["batting" | "pitching", string][] = [
  ["batting", "AVG"],
  ["batting", "HR"],
  ["batting", "RBI"],
  ["pitching", "ERA"],
  ["pitching", "SO"],
  ["pitching", "SV"],
];

// The categories Home shows, in their order, leaving out any the answer lacks.
export function leaderCategories(leaders: Leaders): LeaderCategory[] {
  const found: LeaderCategory[] = [];
  for (const [group, stat] of SHOWN) {
    const category = (leaders[group] ?? []).find((c) => c.stat.toUpperCase() === stat);
    if (category) found.push(category);
  }
  return found;
}

// avg ".312", pct "41.5%", era "2.45", dec1 "1.4", ip "54.1" (from outs), counts whole.
export function leaderValue(value: number, format: string): string {
  switch (format) {
    case "avg":
      return rate(value, 1);
    case "pct":
      return `${(value * 100).toFixed(1)}%`;
    case "era":
      return value.toFixed(2);
    case "dec1":
      return value.toFixed(1);
    case "ip":
      return inningsFromOuts(Math.round(value));
    default:
      return String(Math.round(value));
  }
}
