// Table columns of a whole-number statistic read straight off a row.
import type { Column } from "../../components/DataTable";

export function countColumn<R>(field: keyof R & string, label: string, title: string, key: string = field): Column<R> {
  return { key, label, title, align: "right", render: (row) => String(row[field]) };
}
