// @vitest-environment jsdom
import { cleanup, render, screen, waitFor } from "@testing-library/react";
import { afterEach, describe, expect, it, vi } from "vitest";
import { makeClient, setApi } from "../../shared/api/client";
import { CommandError } from "../../shared/api/transport";
import { ErrorBoundary } from "./CrashScreen";
import { rejectionMessage } from "./errorReporting";

afterEach(() => {
  cleanup();
  setApi(null);
  vi.restoreAllMocks();
});

function Broken(): never {
  throw new Error("boom");
}

describe("the error boundary", () => {
  it("replaces everything with the crash screen and shows the written report", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    const transport = vi.fn(async (cmd: string, _args: Record<string, unknown>) => (cmd === "report_crash" ? "report at logs/crash-1.txt" : null));
    setApi(makeClient(transport));
    render(
      <ErrorBoundary>
        <p>before</p>
        <Broken />
      </ErrorBoundary>,
    );
    expect(await screen.findByText("report at logs/crash-1.txt")).toBeTruthy();
    expect(screen.getByRole("heading", { name: "Something broke." })).toBeTruthy();
    expect(screen.queryByText("before")).toBeNull();
    const calls = transport.mock.calls.filter(([cmd]) => cmd === "report_crash");
    expect(calls).toHaveLength(1);
    const args = calls[0]![1] as { message: string; detail: string };
    expect(args.message).toBe("boom");
    expect(args.detail).toContain("\n\nComponents:");
  });

  it("shows the message and detail when the report cannot be written", async () => {
    vi.spyOn(console, "error").mockImplementation(() => {});
    setApi(
      makeClient(async () => {
        throw new CommandError("file error: logs/crash-1.txt: Permission denied");
      }),
    );
    render(
      <ErrorBoundary>
        <Broken />
      </ErrorBoundary>,
    );
    await waitFor(() => expect(document.querySelector("pre")!.textContent).toMatch(/^boom\n\n[\s\S]*Components:/));
  });
});

describe("script error reporting", () => {
  it("writes rejections with their stack, or as text", () => {
    const error = new Error("lost");
    expect(rejectionMessage(error)).toBe(`unhandled: lost\n${error.stack}`);
    expect(rejectionMessage("plain")).toBe("unhandled: plain");
  });
});
