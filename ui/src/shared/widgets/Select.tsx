import { useCallback, useEffect, useLayoutEffect, useMemo, useRef, useState, type KeyboardEvent } from "react";
import { createPortal } from "react-dom";
import { measure } from "./popupPosition";

export interface SelectOption<T> {
  value: T;
  label: string;
  sub?: string;
  group?: string;
}

export interface SelectProps<T> {
  label: string;
  value: T | null;
  options: readonly SelectOption<T>[];
  onChange: (value: T) => void;
  placeholder?: string;
  search?: boolean;
  compact?: boolean;
  disabled?: boolean;
}

export const SEARCH_ABOVE = 12;

// Options whose label or sub text holds the query, case-insensitively.
export function filterOptions<T>(options: readonly SelectOption<T>[], query: string): SelectOption<T>[] {
  const q = query.trim().toLowerCase();
  if (!q) return [...options];
  return options.filter((o) => `${o.label} ${o.sub ?? ""}`.toLowerCase().includes(q));
}

interface Placement {
  left: number;
  top?: number;
  bottom?: number;
  width: number;
  maxHeight: number;
}

function place(element: Element): Placement {
  const { box: anchor, viewWidth, viewHeight } = measure(element);
  const margin = 12;
  const below = viewHeight - anchor.bottom;
  const above = anchor.top;
  const width = Math.max(200, anchor.width);
  const left = Math.min(Math.max(margin, anchor.left), viewWidth - width - margin);
  if (below < 240 && above > below) {
    return { left, bottom: viewHeight - anchor.top + 4, width, maxHeight: Math.min(360, above - margin) };
  }
  return { left, top: anchor.bottom + 4, width, maxHeight: Math.min(360, below - margin) };
}

export function Select<T>({ label, value, options, onChange, placeholder, search, compact, disabled }: SelectProps<T>) {
  const [open, setOpen] = useState(false);
  const [query, setQuery] = useState("");
  const [active, setActive] = useState(0);
  const [placement, setPlacement] = useState<Placement | null>(null);
  const button = useRef<HTMLButtonElement>(null);
  const popup = useRef<HTMLDivElement>(null);
  const searchBox = useRef<HTMLInputElement>(null);

  const withSearch = search || options.length > SEARCH_ABOVE;
  const shown = useMemo(() => filterOptions(options, withSearch ? query : ""), [options, query, withSearch]);
  const chosen = options.find((o) => Object.is(o.value, value));

  const close = useCallback((refocus = true) => {
    setOpen(false);
    setQuery("");
    if (refocus) button.current?.focus();
  }, []);
  const openList = () => {
    if (disabled) return;
    const index = options.findIndex((o) => Object.is(o.value, value));
    setActive(Math.max(0, index));
    setOpen(true);
  };
  const pick = (option: SelectOption<T> | undefined) => {
    if (!option) return;
    close();
    if (!Object.is(option.value, value)) onChange(option.value);
  };

  useLayoutEffect(() => {
    if (open && button.current) setPlacement(place(button.current));
  }, [open]);

  useEffect(() => {
    if (!open) return;
    if (withSearch) searchBox.current?.focus();
    else popup.current?.focus();
    const onPress = (e: MouseEvent) => {
      const target = e.target as Node;
      if (!popup.current?.contains(target) && !button.current?.contains(target)) close(false);
    };
    // A scroll of the page moves the button, so the list follows it. Closing instead raced with
    // the scroll that brings the button into view: that event can arrive just after the click.
    const onScroll = (e: Event) => {
      if (!popup.current?.contains(e.target as Node) && button.current) setPlacement(place(button.current));
    };
    const onResize = () => close(false);
    window.addEventListener("mousedown", onPress);
    window.addEventListener("scroll", onScroll, true);
    window.addEventListener("resize", onResize);
    return () => {
      window.removeEventListener("mousedown", onPress);
      window.removeEventListener("scroll", onScroll, true);
      window.removeEventListener("resize", onResize);
    };
  }, [open, withSearch, close]);

  useEffect(() => {
    popup.current?.querySelector(".option.active")?.scrollIntoView?.({ block: "nearest" });
  }, [active]);

  const onListKey = (e: KeyboardEvent) => {
    const last = shown.length - 1;
    const move = (to: number) => {
      e.preventDefault();
      setActive(Math.min(Math.max(0, to), Math.max(0, last)));
    };
    switch (e.key) {
      case "ArrowDown":
        return move(active + 1);
      case "ArrowUp":
        return move(active - 1);
      case "PageDown":
        return move(active + 8);
      case "PageUp":
        return move(active - 8);
      case "Home":
        if (!withSearch) move(0);
        return;
      case "End":
        if (!withSearch) move(last);
        return;
      case "Enter":
        e.preventDefault();
        return pick(shown[active]);
      case "Escape":
        e.preventDefault();
        e.stopPropagation();
        return close();
      case "Tab":
        return close(false);
    }
  };

  const onButtonKey = (e: KeyboardEvent) => {
    if (!open && ["ArrowDown", "ArrowUp", "Enter", " "].includes(e.key)) {
      e.preventDefault();
      openList();
    }
  };

  let lastGroup: string | undefined;
  return (
    <>
      <button
        ref={button}
        type="button"
        className={`select-button${compact ? " compact" : ""}`}
        aria-haspopup="listbox"
        aria-expanded={open}
        aria-label={label}
        disabled={disabled}
        onClick={() => (open ? close() : openList())}
        onKeyDown={onButtonKey}
      >
        <span className={chosen ? "" : "faint"}>{chosen ? chosen.label : (placeholder ?? "Choose")}</span>
        <span aria-hidden="true">▾</span>
      </button>
      {open &&
        createPortal(
          <div
            ref={popup}
            className="popup"
            tabIndex={-1}
            onKeyDown={onListKey}
            style={placement ? { ...placement, maxHeight: placement.maxHeight } : { visibility: "hidden" }}
          >
            {withSearch && (
              <input
                ref={searchBox}
                className="input search-box"
                placeholder="Search"
                aria-label={`Search ${label}`}
                value={query}
                onChange={(e) => {
                  setQuery(e.target.value);
                  setActive(0);
                }}
              />
            )}
            <div className="list" role="listbox" aria-label={label}>
              {shown.length === 0 && (
                <p className="faint" style={{ padding: 8 }}>
                  No matches
                </p>
              )}
              {shown.map((o, i) => {
                const heading = o.group !== undefined && o.group !== lastGroup ? o.group : undefined;
                lastGroup = o.group;
                return (
                  <div key={i}>
                    {heading !== undefined && <div className="group eyebrow">{heading}</div>}
                    <button
                      type="button"
                      role="option"
                      tabIndex={-1}
                      aria-selected={Object.is(o.value, value)}
                      className={`option${i === active ? " active" : ""}`}
                      onMouseEnter={() => setActive(i)}
                      onClick={() => pick(o)}
                    >
                      {o.label}
                      {o.sub && <span className="sub">{o.sub}</span>}
                    </button>
                  </div>
                );
              })}
            </div>
          </div>,
          document.body,
        )}
    </>
  );
}
