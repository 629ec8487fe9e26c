import { describe, expect, it, vi } from "vitest";
import { LEAVES_SAVE, SHARED_READS, sharingTransport } from "./answerCache";
import { CommandError } from "./transport";

// A backend whose answers wait until the test lets them go, counting what it was asked.
function heldBackend() {
  const waiting: { cmd: string; resolve: (v: unknown) => void; reject: (e: unknown) => void }[] = [];
  const transport = vi.fn(
    (cmd: string, args: Record<string, unknown>) =>
      new Promise<unknown>((resolve, reject) => {
        waiting.push({ cmd, resolve: () => resolve(`${cmd} ${JSON.stringify(args)} #${transport.mock.calls.length}`), reject });
      }),
  );
  const answerAll = async () => {
    for (const w of waiting.splice(0)) w.resolve(null);
    await new Promise((r) => setTimeout(r, 0));
  };
  return { transport, waiting, answerAll };
}

describe("shared answers", () => {
  it("asks a read once for the same arguments and shares its answer", async () => {
    const { transport, answerAll } = heldBackend();
    const send = sharingTransport(transport);
    const a = send("schedule", { programId: 7 });
    const b = send("schedule", { programId: 7 });
    const c = send("schedule", { programId: 9 });
    await answerAll();
    expect(await a).toBe(await b);
    expect(await c).not.toBe(await a);
    expect(await send("schedule", { programId: 7 })).toBe(await a);
    expect(transport).toHaveBeenCalledTimes(2);
  });

  it("asks every read again after a command that changes the save, even one sent while it ran", async () => {
    const { transport, answerAll } = heldBackend();
    const send = sharingTransport(transport);
    const before = send("standings", {});
    await answerAll();
    const sim = send("sim", { scope: "week" });
    const during = send("standings", {});
    await answerAll();
    await sim;
    const after = send("standings", {});
    await answerAll();
    expect(await during).not.toBe(await before);
    expect(await after).not.toBe(await during);
    expect(transport.mock.calls.map(([cmd]) => cmd)).toEqual(["standings", "sim", "standings", "standings"]);
  });

  it("asks a refused read again, and keeps answers across commands that leave the save alone", async () => {
    let refuse = true;
    const transport = vi.fn(async (cmd: string) => {
      if (cmd === "roster" && refuse) throw new CommandError("no save is open");
      return cmd;
    });
    const send = sharingTransport(transport);
    await expect(send("roster", { programId: 7 })).rejects.toThrow("no save is open");
    refuse = false;
    expect(await send("roster", { programId: 7 })).toBe("roster");
    await send("take_unlocks", {});
    await send("log_error", { message: "x" });
    expect(await send("roster", { programId: 7 })).toBe("roster");
    expect(transport.mock.calls.map(([cmd]) => cmd)).toEqual(["roster", "roster", "take_unlocks", "log_error"]);
  });

  it("keeps the answers of only the latest two rankings, and of every other read", async () => {
    const transport = vi.fn(async (_cmd: string, _args: Record<string, unknown>) => null);
    const send = sharingTransport(transport);
    const ranking = (stat: string) => send("leaderboard", { span: { kind: "career" }, scope: { kind: "national" }, stat, pitching: false });
    await send("standings", {});
    for (const stat of ["HR", "WAR", "HR", "AVG", "HR", "WAR"]) await ranking(stat);
    await send("standings", {});
    const asked = transport.mock.calls.map(([cmd, args]) => (cmd === "leaderboard" ? args.stat : cmd));
    expect(asked).toEqual(["standings", "HR", "WAR", "AVG", "WAR"]);
  });

  it("never shares a command that changes the save", async () => {
    const transport = vi.fn(async () => null);
    const send = sharingTransport(transport);
    await send("set_managed", { gameId: 1, on: true });
    await send("set_managed", { gameId: 1, on: true });
    expect(transport).toHaveBeenCalledTimes(2);
    expect([...SHARED_READS].filter((name) => LEAVES_SAVE.has(name))).toEqual([]);
  });
});
