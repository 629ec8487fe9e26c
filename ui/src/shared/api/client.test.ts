import { execFileSync } from "node:child_process";
import { fileURLToPath } from "node:url";
import { describe, expect, expectTypeOf, it, vi } from "vitest";
import type { AnsweredCommand } from "./commandTypes";
import { COMMANDS, type CommandName } from "./commands.generated";
import { camelCase, makeClient } from "./client";
import type { GameState } from "./saveAnswers";
import type { StandingsConference } from "./standingsAnswers";
import { CommandError, errorText, httpTransport, pageKey, windowTransport } from "./transport";

describe("the command table", () => {
  it("matches the backend's table", () => {
    const tool = fileURLToPath(new URL("../../../../tools/gen_ui_commands.mjs", import.meta.url));
    expect(() => execFileSync("node", [tool, "--check"], { stdio: "pipe" })).not.toThrow();
    expect(Object.keys(COMMANDS)).toHaveLength(115);
  });

  it("has a method for every command", () => {
    const client = makeClient(async () => null) as unknown as Record<string, unknown>;
    for (const name of Object.keys(COMMANDS)) expect(typeof client[camelCase(name)]).toBe("function");
    expect(camelCase("take_unlocks")).toBe("takeUnlocks");
    expect(camelCase("rushmore_unpick")).toBe("rushmoreUnpick");
  });
});

describe("the client", () => {
  it("sends the command name and its named arguments", async () => {
    const transport = vi.fn(async () => ({ ok: true }));
    const client = makeClient(transport);
    await client.sim({ scope: "week" });
    await client.listSaves();
    expect(transport).toHaveBeenNthCalledWith(1, "sim", { scope: "week" });
    expect(transport).toHaveBeenNthCalledWith(2, "list_saves", {});
  });

  it("types each answer and argument from the command types (checked by the type check)", () => {
    const client = makeClient(async () => null);
    expectTypeOf(client.standings).returns.resolves.toEqualTypeOf<StandingsConference[]>();
    expectTypeOf(client.sim).returns.resolves.toEqualTypeOf<GameState>();
    expectTypeOf(client.chooseProgram).returns.resolves.toEqualTypeOf<GameState>();
    // Every command's answer is typed: a new command without its answer type fails here.
    expectTypeOf<Exclude<CommandName, AnsweredCommand>>().toBeNever();
    expectTypeOf(client.sim).parameter(0).toEqualTypeOf<{ scope: "day" | "week" | "round" | "phase" }>();
    // @ts-expect-error a key the command does not take
    void client.roster({ program: 7 });
  });

  it("sends the coach ratings list as three keys", async () => {
    const transport = vi.fn(async () => null);
    const client = makeClient(transport);
    await client.chooseProgram({ programId: 4, firstName: "Ann", lastName: "Lee" }, [50, 49, 1]);
    await client.coachEffects([10, 20, 30]);
    expect(transport).toHaveBeenNthCalledWith(1, "choose_program", {
      programId: 4,
      firstName: "Ann",
      lastName: "Lee",
      recruiting: 50,
      scouting: 49,
      development: 1,
    });
    expect(transport).toHaveBeenNthCalledWith(2, "coach_effects", { recruiting: 10, scouting: 20, development: 30 });
  });
});

describe("the development bridge", () => {
  const reply = (status: number, body: string) => vi.fn(async () => new Response(body, { status }));

  it("posts to /invoke/<cmd> with the key and answers the JSON result", async () => {
    const fetcher = reply(200, '{"version":"0.2.1"}');
    await expect(httpTransport("k1", fetcher)("app_info", {})).resolves.toEqual({ version: "0.2.1" });
    expect(fetcher).toHaveBeenCalledWith("/invoke/app_info", {
      method: "POST",
      headers: { "Content-Type": "application/json", "X-Bridge-Key": "k1" },
      body: "{}",
    });
  });

  it("rejects with the backend's error text", async () => {
    await expect(httpTransport("k", reply(400, '"no save is open"'))("sim", {})).rejects.toThrow(new CommandError("no save is open"));
    await expect(httpTransport("k", reply(403, '"wrong or missing bridge key"'))("sim", {})).rejects.toThrow("wrong or missing bridge key");
    await expect(httpTransport("k", reply(500, ""))("sim", {})).rejects.toThrow("request failed with status 500");
    const down = vi.fn(async () => {
      throw new TypeError("Failed to fetch");
    });
    await expect(httpTransport("k", down)("sim", {})).rejects.toThrow("Failed to fetch");
  });

  it("takes the key from the page's address", () => {
    expect(pageKey("?key=abc123")).toBe("abc123");
    expect(pageKey("")).toBe("");
  });
});

describe("the window bridge", () => {
  it("posts {cmd, args} as its JSON text and reads the reply", async () => {
    const postMessage = vi.fn(async () => '{"year":2027}');
    await expect(windowTransport({ postMessage })("game_state", {})).resolves.toEqual({ year: 2027 });
    expect(postMessage).toHaveBeenCalledWith('{"cmd":"game_state","args":{}}');
  });

  it("turns a refusal into the error text", async () => {
    const postMessage = vi.fn(async () => {
      throw new Error("no save is open");
    });
    await expect(windowTransport({ postMessage })("game_state", {})).rejects.toThrow("no save is open");
  });
});

describe("errorText", () => {
  it("shows errors, strings and other values as text", () => {
    expect(errorText(new CommandError("choose a program first"))).toBe("choose a program first");
    expect(errorText("plain")).toBe("plain");
    expect(errorText({ a: 1 })).toBe('{"a":1}');
  });
});
