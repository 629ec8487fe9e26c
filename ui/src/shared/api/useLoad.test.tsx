// @vitest-environment jsdom
import { act, cleanup, render, screen } from "@testing-library/react";
import { afterEach, describe, expect, it } from "vitest";
import { useLoad } from "./useLoad";

afterEach(cleanup);

function deferred<T>() {
  let resolve!: (v: T) => void;
  let reject!: (e: unknown) => void;
  const promise = new Promise<T>((res, rej) => {
    resolve = res;
    reject = rej;
  });
  return { promise, resolve, reject };
}

describe("useLoad", () => {
  it("drops an answer that arrives after the dependencies changed, and retries a failure", async () => {
    const pending = new Map<number, ReturnType<typeof deferred<string>>>();
    let retry = () => {};
    function Probe({ week }: { week: number }) {
      const loaded = useLoad(() => {
        const d = deferred<string>();
        pending.set(week, d);
        return d.promise;
      }, [week]);
      retry = loaded.retry;
      if (loaded.error !== undefined) return <p>error {String(loaded.error)}</p>;
      return <p>{loaded.data ?? "loading"}</p>;
    }
    const { rerender } = render(<Probe week={1} />);
    const first = pending.get(1)!;
    rerender(<Probe week={2} />);
    await act(async () => first.resolve("week 1"));
    expect(screen.getByText("loading")).toBeTruthy();
    await act(async () => pending.get(2)!.reject("no save is open"));
    expect(screen.getByText("error no save is open")).toBeTruthy();
    act(() => retry());
    expect(screen.getByText("loading")).toBeTruthy();
    await act(async () => pending.get(2)!.resolve("week 2"));
    expect(screen.getByText("week 2")).toBeTruthy();
  });

  it("never hands out the answer of the old dependencies, not even in the render where they change", async () => {
    const seen: string[] = [];
    function Probe({ week }: { week: number }) {
      const loaded = useLoad(async () => `week ${week}`, [week]);
      seen.push(`${week}: ${loaded.data ?? "-"}`);
      return <p>{loaded.data ?? "loading"}</p>;
    }
    const { rerender } = render(<Probe week={1} />);
    await screen.findByText("week 1");
    rerender(<Probe week={2} />);
    await screen.findByText("week 2");
    expect(seen.filter((s) => s.startsWith("2:"))).not.toContain("2: week 1");
    expect(seen).toContain("2: week 2");
  });
});
