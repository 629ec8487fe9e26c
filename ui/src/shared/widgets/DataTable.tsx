import { useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent, type MouseEvent, type ReactNode } from "react";
import { nextSort, sortRows, type SortState, type SortValue } from "./tableSort";
import { titleIfCut } from "./cutText";

export interface Column<R> {
  key: string;
  label: ReactNode;
  title?: string;
  width?: number | string;
  align?: "left" | "right" | "center";
  hide?: 1 | 2; // hidden at table widths of at most 720 px (1) or 620 px (2)
  // The column that gives way: it takes the width the others leave and cuts each of its lines
  // with an ellipsis (a cut name shows in full as its tooltip).
  clip?: boolean;
  sort?: (row: R) => SortValue;
  render: (row: R) => ReactNode;
}

export interface DataTableProps<R> {
  rows: readonly R[];
  columns: readonly Column<R>[];
  rowKey: (row: R) => string | number;
  defaultSort?: SortState;
  onSortChange?: (sort: SortState) => void;
  offset?: number;
  limit?: number;
  selected?: string | number | null;
  onSelect?: (row: R) => void;
  selectFocus?: boolean;
  onActivate?: (row: R) => void;
  rowClass?: (row: R) => string | undefined;
  label?: string;
}

// The lines of a clipped cell other than links (which see to their own) get their tooltip when
// the pointer comes to them.
function titleWhenCut(e: MouseEvent<HTMLElement>) {
  const line = (e.target as HTMLElement).closest<HTMLElement>(".clip-lines > *");
  if (line && !line.classList.contains("link")) titleIfCut(line);
}

export function DataTable<R>(props: DataTableProps<R>) {
  const { rows, columns, rowKey, defaultSort, onSortChange, offset = 0, limit, selected, onSelect, selectFocus, onActivate, rowClass, label } = props;
  const [sort, setSort] = useState<SortState | null>(defaultSort ?? null);
  const [fit, setFit] = useState({ narrow: 0, scrolls: false });
  const narrow = fit.narrow;
  const wrap = useRef<HTMLDivElement>(null);
  // Set while the arrow keys move the selection: only then does the selected row scroll into view,
  // so a screen opens at its top wherever its first selection lies.
  const keyed = useRef(false);

  useLayoutEffect(() => {
    const el = wrap.current;
    if (!el || typeof ResizeObserver === "undefined") return;
    // The table's own width as well: wider than its box (its name column at its least), it scrolls.
    const table = el.querySelector("table");
    const observer = new ResizeObserver(() => {
      const width = el.clientWidth;
      const next = { narrow: width <= 620 ? 2 : width <= 720 ? 1 : 0, scrolls: (table?.offsetWidth ?? 0) > width + 1 };
      setFit((now) => (now.narrow === next.narrow && now.scrolls === next.scrolls ? now : next));
    });
    observer.observe(el);
    if (table) observer.observe(table);
    return () => observer.disconnect();
  }, []);

  const sortColumn = columns.find((c) => c.key === sort?.key && c.sort);
  const shown = useMemo(() => {
    const sorted = sortColumn && sort ? sortRows(rows, sortColumn.sort!, sort.dir) : [...rows];
    return sorted.slice(offset, limit === undefined ? undefined : offset + limit);
  }, [rows, sortColumn, sort, offset, limit]);

  const clickHeader = (column: Column<R>) => {
    if (!column.sort) return;
    const next = nextSort(sort, column.key, rows, column.sort);
    setSort(next);
    onSortChange?.(next);
  };
  // A sortable header takes the focus and sorts on Enter or Space as on a click.
  const headerKey = (e: KeyboardEvent<HTMLTableCellElement>, column: Column<R>) => {
    if (e.key !== "Enter" && e.key !== " ") return;
    e.preventDefault();
    clickHeader(column);
  };
  const ariaSort = (column: Column<R>) => {
    if (!column.sort) return undefined;
    if (sort?.key !== column.key) return "none";
    return sort.dir === "asc" ? "ascending" : "descending";
  };

  const onKey = (e: KeyboardEvent<HTMLTableElement>) => {
    if (!onSelect || e.altKey || e.ctrlKey || e.metaKey || e.shiftKey) return;
    if ((e.target as HTMLElement).closest("input, textarea, select")) return;
    if (e.key !== "ArrowDown" && e.key !== "ArrowUp") return;
    const index = shown.findIndex((r) => rowKey(r) === selected);
    const to = Math.min(shown.length - 1, Math.max(0, index + (e.key === "ArrowDown" ? 1 : -1)));
    const row = shown[to];
    if (!row) return;
    e.preventDefault();
    keyed.current = rowKey(row) !== selected;
    onSelect(row);
  };

  useEffect(() => {
    if (!keyed.current || selected === undefined || selected === null) return;
    keyed.current = false;
    wrap.current?.querySelector("tr.selected")?.scrollIntoView?.({ block: "nearest" });
  }, [selected]);

  const align = (c: Column<R>) =>
    [c.align && c.align !== "left" ? c.align : "", c.hide ? `hide-${c.hide}` : "", c.clip ? "clip" : ""].join(" ").trim() || undefined;
  // A narrow table sizes its columns by their content: a set width would only push it wider.
  const widthStyle = (c: Column<R>) => (c.width !== undefined && !narrow ? { width: c.width } : undefined);
  return (
    <div ref={wrap} className={`table-wrap${narrow ? ` narrow-${narrow}` : ""}${fit.scrolls ? " scrolls" : ""}`}>
      <table className="data" aria-label={label} tabIndex={onSelect ? 0 : undefined} onKeyDown={onKey}>
        <thead>
          <tr>
            {columns.map((c) => (
              <th
                key={c.key}
                className={[align(c), c.sort ? "sortable" : ""].join(" ").trim() || undefined}
                style={widthStyle(c)}
                title={c.title}
                aria-sort={ariaSort(c)}
                tabIndex={c.sort ? 0 : undefined}
                onClick={() => clickHeader(c)}
                onKeyDown={c.sort ? (e) => headerKey(e, c) : undefined}
              >
                {c.label}
                {sort?.key === c.key && (sort.dir === "desc" ? " ▾" : " ▴")}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {shown.map((row) => {
            const key = rowKey(row);
            const classes = [rowClass?.(row), key === selected ? "selected" : "", onSelect || onActivate ? "clickable" : ""];
            return (
              <tr
                key={key}
                className={classes.filter(Boolean).join(" ") || undefined}
                aria-selected={onSelect ? key === selected : undefined}
                tabIndex={onActivate ? 0 : undefined}
                onClick={(e) => {
                  // A table that only activates its rows (no selection) acts on a click.
                  if (!onSelect) {
                    onActivate?.(row);
                    return;
                  }
                  onSelect(row);
                  if (selectFocus) (e.currentTarget.closest("table") as HTMLElement | null)?.focus();
                }}
                onKeyDown={(e) => {
                  if (onActivate && (e.key === "Enter" || e.key === " ") && e.target === e.currentTarget) {
                    e.preventDefault();
                    onActivate(row);
                  }
                }}
              >
                {columns.map((c) => (
                  <td key={c.key} className={align(c)} onMouseOver={c.clip ? titleWhenCut : undefined}>
                    {c.clip ? <div className="clip-lines">{c.render(row)}</div> : c.render(row)}
                  </td>
                ))}
              </tr>
            );
          })}
        </tbody>
      </table>
    </div>
  );
}
