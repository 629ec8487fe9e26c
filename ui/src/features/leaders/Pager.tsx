// The paging bar of a long table: rows per page, the four page buttons and "Page n of m".
import type { ReactNode } from "react";
import { Button } from "../../shared/widgets/Button";
import { Select } from "../../shared/widgets/Select";

export const PAGE_SIZES = [25, 50, 100] as const;

export function Pager({
  size,
  page,
  pages,
  onSize,
  onPage,
  children,
}: {
  size: number;
  page: number;
  pages: number;
  onSize: (size: number) => void;
  onPage: (page: number) => void;
  children?: ReactNode;
}) {
  return (
    <div className="toolbar pager">
      <Select label="Rows per page" value={size} options={PAGE_SIZES.map((n) => ({ value: n, label: String(n) }))} onChange={onSize} compact />
      {children}
      <Button size="small" disabled={page === 0} onClick={() => onPage(0)}>
        First page
      </Button>
      <Button size="small" disabled={page === 0} onClick={() => onPage(page - 1)}>
        Previous page
      </Button>
      <span className="muted">{`Page ${page + 1} of ${pages}`}</span>
      <Button size="small" disabled={page >= pages - 1} onClick={() => onPage(page + 1)}>
        Next page
      </Button>
      <Button size="small" disabled={page >= pages - 1} onClick={() => onPage(pages - 1)}>
        Last page
      </Button>
    </div>
  );
}
