// A stand-in backend for component tests: each command answers from the given table (a thrown
// CommandError is its refusal); any other command is refused with "no stand-in answer: <name>".
import { vi } from "vitest";
import { makeClient, setApi } from "../api/client";
import type { AnsweredCommand, CommandAnswers, CommandArgs } from "../api/commandTypes";
import type { CommandKeys } from "../api/commands.generated";
import { CommandError } from "../api/transport";

// The arguments as the interface types them, or else by the command's keys alone.
type ArgsOf<N extends AnsweredCommand> = N extends keyof CommandArgs ? CommandArgs[N] : Record<CommandKeys<N>, unknown>;

// An answer with any part left out that a test does not read; what it has is of the answer's keys
// and kinds.
export type PartialAnswer<T> = T extends readonly unknown[]
  ? { [I in keyof T]: PartialAnswer<T[I]> }
  : T extends object
    ? { [K in keyof T]?: PartialAnswer<T[K]> }
    : T;

// Each command's stand-in, by its name: it takes the command's arguments and answers (now or
// later) its answer type, in part.
export type Answers = {
  [N in AnsweredCommand]?: (args: ArgsOf<N>) => PartialAnswer<CommandAnswers[N]> | Promise<PartialAnswer<CommandAnswers[N]>>;
};

export function fakeBackend(answers: Answers) {
  const transport = vi.fn(async (cmd: string, args: Record<string, unknown>) => {
    const answer = answers[cmd as AnsweredCommand] as ((args: Record<string, unknown>) => unknown) | undefined;
    if (!answer) throw new CommandError(`no stand-in answer: ${cmd}`);
    return answer(args);
  });
  setApi(makeClient(transport));
  return transport;
}

export function refuse(text: string): never {
  throw new CommandError(text);
}
