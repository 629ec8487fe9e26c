// @vitest-environment jsdom
import { act, cleanup, fireEvent, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { ConfirmButton } from "./Button";
import { placeLabels, thinLabels } from "./chartMath";
import { DataTable } from "./DataTable";
import { Modal } from "./Modal";
import { Select } from "./Select";
import { ErrorText } from "./States";
import { nextSort, sortRows } from "./tableSort";
import { ToastArea, useToast } from "./Toasts";

afterEach(() => {
  cleanup();
  vi.useRealTimers();
});

describe("ConfirmButton", () => {
  it("arms, then runs only on the confirming button", () => {
    const run = vi.fn();
    render(
      <ConfirmButton confirm="Sim Rest of Season" onConfirm={run}>
        Sim to End
      </ConfirmButton>,
    );
    fireEvent.click(screen.getByText("Sim to End"));
    expect(run).not.toHaveBeenCalled();
    fireEvent.click(screen.getByText("Sim Rest of Season"));
    expect(run).toHaveBeenCalledOnce();
    expect(screen.getByText("Sim to End")).toBeTruthy();
  });

  it("disarms by itself after six seconds, and on Escape", () => {
    vi.useFakeTimers();
    const run = vi.fn();
    render(
      <ConfirmButton confirm="Sure" onConfirm={run}>
        Go
      </ConfirmButton>,
    );
    fireEvent.click(screen.getByText("Go"));
    act(() => vi.advanceTimersByTime(5999));
    expect(screen.getByText("Sure")).toBeTruthy();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Sure")).toBeNull();
    fireEvent.click(screen.getByText("Go"));
    fireEvent.keyDown(window, { key: "Escape" });
    expect(screen.queryByText("Sure")).toBeNull();
    expect(run).not.toHaveBeenCalled();
  });
});

function Notifier({ hold }: { hold?: boolean }) {
  const toast = useToast();
  return <button onClick={() => toast({ title: "Saved", hold: hold ?? false })}>notify</button>;
}

describe("toasts", () => {
  it("close after 4.2 s, stop while hovered and restart a full period on leaving", () => {
    vi.useFakeTimers();
    render(
      <ToastArea>
        <Notifier />
      </ToastArea>,
    );
    fireEvent.click(screen.getByText("notify"));
    const toast = screen.getByText("Saved").closest(".toast")!;
    act(() => vi.advanceTimersByTime(4000));
    fireEvent.mouseEnter(toast);
    act(() => vi.advanceTimersByTime(10000));
    expect(screen.queryByText("Saved")).not.toBeNull();
    fireEvent.mouseLeave(toast);
    act(() => vi.advanceTimersByTime(4199));
    expect(screen.queryByText("Saved")).not.toBeNull();
    act(() => vi.advanceTimersByTime(1));
    expect(screen.queryByText("Saved")).toBeNull();
  });

  it("a held toast stays until dismissed", () => {
    vi.useFakeTimers();
    render(
      <ToastArea>
        <Notifier hold />
      </ToastArea>,
    );
    fireEvent.click(screen.getByText("notify"));
    act(() => vi.advanceTimersByTime(60000));
    fireEvent.click(screen.getByLabelText("Dismiss"));
    expect(screen.queryByText("Saved")).toBeNull();
  });
});

describe("Select", () => {
  const options = (n: number) => Array.from({ length: n }, (_, i) => ({ value: i, label: `Option ${i}` }));

  it("shows a search box only above twelve options", () => {
    const { rerender } = render(<Select label="Pick" value={0} options={options(12)} onChange={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Pick" }));
    expect(screen.queryByLabelText("Search Pick")).toBeNull();
    fireEvent.click(screen.getByRole("button", { name: "Pick" }));
    rerender(<Select label="Pick" value={0} options={options(13)} onChange={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Pick" }));
    expect(screen.getByLabelText("Search Pick")).toBeTruthy();
  });

  it("filters on label and sub text and says when nothing matches", () => {
    const opts = [
      { value: "a", label: "Alpha", sub: "first" },
      { value: "b", label: "Beta", sub: "second" },
    ];
    render(<Select label="Pick" value="a" options={opts} onChange={() => {}} search />);
    fireEvent.click(screen.getByRole("button", { name: "Pick" }));
    fireEvent.change(screen.getByLabelText("Search Pick"), { target: { value: "SEC" } });
    expect(screen.getAllByRole("option").map((o) => o.textContent)).toEqual(["Betasecond"]);
    fireEvent.change(screen.getByLabelText("Search Pick"), { target: { value: "zzz" } });
    expect(screen.getByText("No matches")).toBeTruthy();
  });

  it("moves with the keys, Home/End only without a search box, and picks with Enter", () => {
    const change = vi.fn();
    render(<Select label="Pick" value={0} options={options(5)} onChange={change} />);
    fireEvent.keyDown(screen.getByRole("button", { name: "Pick" }), { key: "ArrowDown" });
    const popup = document.querySelector(".popup")!;
    fireEvent.keyDown(popup, { key: "End" });
    fireEvent.keyDown(popup, { key: "ArrowUp" });
    fireEvent.keyDown(popup, { key: "Enter" });
    expect(change).toHaveBeenCalledWith(3);
  });

  it("stays open and follows its button when the page scrolls", () => {
    render(<Select label="Pick" value={0} options={options(3)} onChange={() => {}} />);
    fireEvent.click(screen.getByRole("button", { name: "Pick" }));
    fireEvent.scroll(document);
    expect(screen.getByRole("listbox", { name: "Pick" })).toBeTruthy();
    fireEvent.mouseDown(document.body);
    expect(document.querySelector(".popup")).toBeNull();
  });

  it("picking the chosen option only closes", () => {
    const change = vi.fn();
    render(<Select label="Pick" value={1} options={options(3)} onChange={change} />);
    fireEvent.click(screen.getByRole("button", { name: "Pick" }));
    fireEvent.click(screen.getByRole("option", { name: "Option 1" }));
    expect(change).not.toHaveBeenCalled();
    expect(document.querySelector(".popup")).toBeNull();
  });
});

describe("data table", () => {
  const rows = [
    { id: 1, name: "b", n: 2 },
    { id: 2, name: "a", n: 9 },
    { id: 3, name: "c", n: 5 },
  ];

  it("sorts a numeric column descending first and a text column ascending", () => {
    expect(nextSort(null, "n", rows, (r) => r.n)).toEqual({ key: "n", dir: "desc" });
    expect(nextSort(null, "name", rows, (r) => r.name)).toEqual({ key: "name", dir: "asc" });
    expect(nextSort({ key: "n", dir: "desc" }, "n", rows, (r) => r.n)).toEqual({ key: "n", dir: "asc" });
    expect(sortRows(rows, (r) => r.n, "desc").map((r) => r.id)).toEqual([2, 3, 1]);
  });

  it("sorts by header clicks and moves the selection with the arrow keys", () => {
    const select = vi.fn();
    render(
      <DataTable
        label="T"
        rows={rows}
        rowKey={(r) => r.id}
        selected={1}
        onSelect={select}
        columns={[
          { key: "name", label: "Name", sort: (r) => r.name, render: (r) => r.name },
          { key: "n", label: "N", sort: (r) => r.n, render: (r) => r.n },
        ]}
      />,
    );
    fireEvent.click(screen.getAllByRole("columnheader")[1]!);
    expect(
      screen
        .getAllByRole("row")
        .slice(1)
        .map((r) => r.textContent),
    ).toEqual(["a9", "c5", "b2"]);
    expect(screen.getAllByRole("columnheader")[1]!.textContent).toBe("N ▾");
    fireEvent.keyDown(screen.getByRole("table"), { key: "ArrowUp" });
    expect(select).toHaveBeenCalledWith(rows[2]);
  });

  it("brings the selected row into view when the keys move it, not when the table opens or the selection comes from elsewhere", () => {
    const scrolled = vi.fn();
    Element.prototype.scrollIntoView = scrolled;
    const columns = [{ key: "name", label: "Name", render: (r: (typeof rows)[number]) => r.name }];
    const table = (selected: number) => (
      <DataTable label="T" rows={rows} rowKey={(r) => r.id} selected={selected} onSelect={(r) => view.rerender(table(r.id))} columns={columns} />
    );
    const view = render(table(3));
    view.rerender(table(2));
    expect(scrolled).not.toHaveBeenCalled();
    fireEvent.keyDown(screen.getByRole("table"), { key: "ArrowDown" });
    expect(scrolled).toHaveBeenCalledTimes(1);
    expect((scrolled.mock.contexts[0] as HTMLElement).textContent).toBe("c");
    delete (Element.prototype as Partial<Element>).scrollIntoView;
  });

  it("sorts from the keyboard: sortable headers take the focus, Enter and Space sort, aria-sort tells the order", () => {
    render(
      <DataTable
        label="T"
        rows={rows}
        rowKey={(r) => r.id}
        columns={[
          { key: "id", label: "Id", render: (r) => r.id },
          { key: "name", label: "Name", sort: (r) => r.name, render: (r) => r.name },
          { key: "n", label: "N", sort: (r) => r.n, render: (r) => r.n },
        ]}
      />,
    );
    const [plain, name, n] = screen.getAllByRole("columnheader") as [HTMLElement, HTMLElement, HTMLElement];
    const order = () =>
      screen
        .getAllByRole("row")
        .slice(1)
        .map((r) => r.textContent);
    expect(plain.tabIndex).toBe(-1);
    expect(plain.getAttribute("aria-sort")).toBeNull();
    expect([name.tabIndex, n.tabIndex]).toEqual([0, 0]);
    expect([name.getAttribute("aria-sort"), n.getAttribute("aria-sort")]).toEqual(["none", "none"]);

    n.focus();
    fireEvent.keyDown(n, { key: "Enter" });
    expect(order()).toEqual(["2a9", "3c5", "1b2"]);
    expect(n.getAttribute("aria-sort")).toBe("descending");
    fireEvent.keyDown(n, { key: " " });
    expect(order()).toEqual(["1b2", "3c5", "2a9"]);
    expect(n.getAttribute("aria-sort")).toBe("ascending");
    fireEvent.keyDown(name, { key: "Enter" });
    expect(order()).toEqual(["2a9", "1b2", "3c5"]);
    expect([name.getAttribute("aria-sort"), n.getAttribute("aria-sort")]).toEqual(["ascending", "none"]);
    // Other keys leave the order alone.
    fireEvent.keyDown(name, { key: "a" });
    expect(order()).toEqual(["2a9", "1b2", "3c5"]);
  });
});

describe("Modal", () => {
  it("closes on Escape and on the backdrop, not on the panel", () => {
    const close = vi.fn();
    render(
      <Modal label="Box" onClose={close}>
        <button>inside</button>
      </Modal>,
    );
    fireEvent.mouseDown(screen.getByRole("dialog"));
    expect(close).not.toHaveBeenCalled();
    fireEvent.mouseDown(document.querySelector(".backdrop")!);
    fireEvent.keyDown(window, { key: "Escape" });
    expect(close).toHaveBeenCalledTimes(2);
  });
});

describe("error text", () => {
  it("shows markup in an error as text", () => {
    render(<ErrorText error={new Error("<img src=x onerror=alert(1)>")} />);
    expect(screen.getByRole("alert").textContent).toBe("<img src=x onerror=alert(1)>");
    expect(document.querySelector("img")).toBeNull();
  });
});

describe("chart layout", () => {
  it("thins season labels and always keeps the last", () => {
    expect(thinLabels(10, 480)).toEqual([0, 1, 2, 3, 4, 5, 6, 7, 8, 9]);
    expect(thinLabels(10, 240)).toEqual([1, 3, 5, 7, 9]);
    expect(thinLabels(3, 10)).toEqual([2]);
  });
  it("labels only tall parts and keeps labels apart", () => {
    expect(
      placeLabels([
        { name: "a", center: 100, height: 20 },
        { name: "b", center: 108, height: 30 },
        { name: "c", center: 50, height: 10 },
      ]),
    ).toEqual([
      { name: "a", y: 100 },
      { name: "b", y: 114 },
    ]);
  });
});
