// The command client: one method per backend command, named by the command's camelCase form.
// Names and argument keys come from the generated table, so a misspelled command or key does not
// compile.
import { COMMANDS, type CommandKeys, type CommandName } from "./commands.generated";
import { defaultTransport, type Transport } from "./transport";
import type {
  Achievement,
  AppInfo,
  BoardRow,
  CoachEffects,
  CoachingCareer,
  CrashNotice,
  GameState,
  ImportFile,
  Pennant,
  ProgramListEntry,
  ProgramPreview,
  RecordsMeta,
  Roster,
  Rules,
  SaveSummary,
  ScheduleGame,
  Settings,
  StandingsConference,
  TrainingSummary,
  Universe,
  UniverseRow,
} from "./answers";

type CamelCase<S extends string> = S extends `${infer H}_${infer T}` ? `${H}${Capitalize<CamelCase<T>>}` : S;

// Argument types the interface relies on; other keys take any JSON value.
interface ArgTypes {
  sim: { scope: "day" | "week" | "round" | "phase" };
  open_save: { id: string };
  delete_save: { id: string };
  create_save: { name: string; universe: Universe | null; rules: Rules | null };
  program_preview: { programId: number };
  universe_detail: { id: string };
  import_universe: { name: string; files: ImportFile[] };
  save_universe: { universe: Universe };
  delete_universe: { id: string };
  show_universe_files: { id: string };
  set_settings: { settings: Settings };
  open_folder: { kind: "saves" | "logs" };
  log_error: { message: string };
  report_crash: { message: string; detail: string };
  schedule: { programId: number };
  roster: { programId: number };
  relist_player: { playerId: number; position: string };
}

// Result types the interface relies on; the rest are read by their screens.
interface ResultTypes {
  list_saves: SaveSummary[];
  create_save: GameState;
  open_save: GameState;
  game_state: GameState;
  choose_program: GameState;
  sim: GameState;
  play_next_game: GameState;
  advance: GameState;
  end_recruiting_week: GameState;
  finish_signing: GameState;
  delete_save: null;
  achievements: Achievement[];
  career_pennants: Pennant[];
  last_crash: CrashNotice | null;
  program_preview: ProgramPreview;
  list_universes: UniverseRow[];
  universe_detail: Universe;
  import_universe: UniverseRow;
  save_universe: UniverseRow;
  take_unlocks: Achievement[];
  list_programs: ProgramListEntry[];
  standings: StandingsConference[];
  schedule: ScheduleGame[];
  training: TrainingSummary;
  coaching_career: CoachingCareer;
  records_meta: RecordsMeta;
  get_settings: Settings;
  set_settings: null;
  app_info: AppInfo;
  report_crash: string;
  roster: Roster;
  position_board: BoardRow[];
  relist_player: BoardRow[];
}

export type Args<N extends CommandName> = N extends keyof ArgTypes
  ? ArgTypes[N]
  : { [K in CommandKeys<N>]: unknown };
export type Result<N extends CommandName> = N extends keyof ResultTypes ? ResultTypes[N] : unknown;

type Method<N extends CommandName> = [CommandKeys<N>] extends [never]
  ? () => Promise<Result<N>>
  : (args: Args<N>) => Promise<Result<N>>;

// The three coach ratings in the order recruiting, scouting, development.
export type CoachRatings = readonly [number, number, number];
type RatingsCommand = "choose_program" | "spend_coach_points" | "coach_effects";

export type CommandClient = { [N in Exclude<CommandName, RatingsCommand> as CamelCase<N>]: Method<N> } & {
  chooseProgram(args: { programId: number; firstName: string; lastName: string }, ratings: CoachRatings): Promise<GameState>;
  spendCoachPoints(increments: CoachRatings): Promise<unknown>;
  coachEffects(ratings: CoachRatings): Promise<CoachEffects>;
  call<N extends CommandName>(name: N, args: Args<N> | Record<string, never>): Promise<Result<N>>;
};

export function camelCase(name: string): string {
  return name.replace(/_([a-z])/g, (_, c: string) => c.toUpperCase());
}

function ratingArgs([recruiting, scouting, development]: CoachRatings) {
  return { recruiting, scouting, development };
}

export function makeClient(transport: Transport): CommandClient {
  const client: Record<string, unknown> = {};
  const call = (name: string, args: Record<string, unknown> = {}) => transport(name, args);
  for (const name of Object.keys(COMMANDS)) {
    client[camelCase(name)] = (args?: Record<string, unknown>) => call(name, args ?? {});
  }
  client.chooseProgram = (args: Record<string, unknown>, ratings: CoachRatings) =>
    call("choose_program", { ...args, ...ratingArgs(ratings) });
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
