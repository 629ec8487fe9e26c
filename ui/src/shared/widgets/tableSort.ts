// Sorting rules of the data table.

export type SortValue = number | string | null | undefined;
export type SortDir = "asc" | "desc";

export interface SortState {
  key: string;
  dir: SortDir;
}

// A new column sorts descending when its value in the first row is a number, ascending otherwise;
// clicking the sorted column reverses it.
export function nextSort<R>(current: SortState | null, key: string, rows: readonly R[], value: (row: R) => SortValue): SortState {
  if (current?.key === key) return { key, dir: current.dir === "asc" ? "desc" : "asc" };
  const first = rows[0];
  return { key, dir: first !== undefined && typeof value(first) === "number" ? "desc" : "asc" };
}

const collator = new Intl.Collator();

export function compareValues(a: SortValue, b: SortValue): number {
  if (typeof a === "number" && typeof b === "number") return a - b;
  return collator.compare(String(a ?? ""), String(b ?? ""));
}

// A stable sort of a copy of the rows.
export function sortRows<R>(rows: readonly R[], value: (row: R) => SortValue, dir: SortDir): R[] {
  const sign = dir === "asc" ? 1 : -1;
  return rows
    .map((row, index) => ({ row, index }))
    .sort((x, y) => sign * compareValues(value(x.row), value(y.row)) || x.index - y.index)
    .map((x) => x.row);
}
