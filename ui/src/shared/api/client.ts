// The command client: one method per backend command, named by the command's camelCase form.
// Names and argument keys come from the generated table, so a misspelled command or key does not
// compile; answers and argument types come from the command types.
import { COMMANDS, type CommandKeys, type CommandName } from "./commands.generated";
import { defaultTransport, type Transport } from "./transport";
import { sharingTransport } from "./answerCache";
import type { CommandAnswers, CommandArgs } from "./commandTypes";

type CamelCase<S extends string> = S extends `${infer H}_${infer T}` ? `${H}${Capitalize<CamelCase<T>>}` : S;

// A command's arguments as typed in the command types, else its keys with any JSON value; its
// answer as typed there, else unknown (and a call site may not cast it).
export type Args<N extends CommandName> = N extends keyof CommandArgs ? CommandArgs[N] : { [K in CommandKeys<N>]: unknown };
export type Result<N extends CommandName> = N extends keyof CommandAnswers ? CommandAnswers[N] : unknown;

type Method<N extends CommandName> = [CommandKeys<N>] extends [never] ? () => Promise<Result<N>> : (args: Args<N>) => Promise<Result<N>>;

// The three coach ratings in the order recruiting, scouting, development.
export type CoachRatings = readonly [number, number, number];
type RatingsCommand = "choose_program" | "spend_coach_points" | "coach_effects";

export type CommandClient = { [N in Exclude<CommandName, RatingsCommand> as CamelCase<N>]: Method<N> } & {
  chooseProgram(args: { programId: number; firstName: string; lastName: string }, ratings: CoachRatings): Promise<Result<"choose_program">>;
  spendCoachPoints(increments: CoachRatings): Promise<Result<"spend_coach_points">>;
  coachEffects(ratings: CoachRatings): Promise<Result<"coach_effects">>;
  call<N extends CommandName>(name: N, args: Args<N> | Record<string, never>): Promise<Result<N>>;
};

export function camelCase(name: string): string {
  return name.replace(/_([a-z])/g, (_, c: string) => c.toUpperCase());
}

function ratingArgs([recruiting, scouting, development]: CoachRatings) {
  return { recruiting, scouting, development };
}

// Reads of the open save are shared by every caller until the save changes (see answerCache).
export function makeClient(transport: Transport): CommandClient {
  const client: Record<string, unknown> = {};
  const send = sharingTransport(transport);
  const call = (name: string, args: Record<string, unknown> = {}) => send(name, args);
  for (const name of Object.keys(COMMANDS)) {
    client[camelCase(name)] = (args?: Record<string, unknown>) => call(name, args ?? {});
  }
  client.chooseProgram = (args: Record<string, unknown>, ratings: CoachRatings) => call("choose_program", { ...args, ...ratingArgs(ratings) });
  client.spendCoachPoints = (increments: CoachRatings) => call("spend_coach_points", ratingArgs(increments));
  client.coachEffects = (ratings: CoachRatings) => call("coach_effects", ratingArgs(ratings));
  client.call = call;
  return client as CommandClient;
}

let shared: CommandClient | null = null;

// The page's one client, on the transport the page was opened with.
export function api(): CommandClient {
  if (!shared) shared = makeClient(defaultTransport());
  return shared;
}

// Tests put a client of their own in place.
export function setApi(client: CommandClient | null): void {
  shared = client;
}
