// A stand-in backend for component tests: each command answers from the given table (a thrown
// CommandError is its refusal); any other command is refused with "no stand-in answer: <name>".
import { vi } from "vitest";
import { makeClient, setApi } from "../api/client";
import { CommandError } from "../api/transport";

export type Answers = Record<string, (args: Record<string, unknown>) => unknown>;

export function fakeBackend(answers: Answers) {
  const transport = vi.fn(async (cmd: string, args: Record<string, unknown>) => {
    const answer = answers[cmd];
    if (!answer) throw new CommandError(`no stand-in answer: ${cmd}`);
    return answer(args);
  });
  setApi(makeClient(transport));
  return transport;
}

export function refuse(text: string): never {
  throw new CommandError(text);
}
