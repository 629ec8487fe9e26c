// Table columns of whole-number statistics read straight off a row.
import type { Column } from "./DataTable";

// The row's field, the column's label and its header tooltip; the key is the field's name unless
// a fourth entry gives another.
export type CountSpec<R> = readonly [field: keyof R & string, label: string, title: string, key?: string];

export function countColumns<R>(specs: readonly CountSpec<R>[], sortable = false): Column<R>[] {
  return specs.map(([field, label, title, key = field]) => ({
    key,
    label,
    title,
    align: "right",
    render: (row) => String(row[field]),
    ...(sortable ? { sort: (row: R) => row[field] as number } : {}),
  }));
}
