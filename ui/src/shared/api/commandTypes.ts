// What the commands take and answer as the interface uses them. The generated table gives every
// command's name and argument keys; here each command the interface calls has its answer type,
// written once, and the commands whose arguments the interface builds have their argument types.
// The client reads both, so a call site gets its answer typed and never casts it (a unit test
// fails on a cast of an answer, and on a call whose command has no answer type here).
import type { CommandKeys, CommandName } from "./commands.generated";
import type { AwardCeremony, AwardEntry, RushmoreCarving, RushmoreFace, RushmoreView } from "./awardsAnswers";
import type { AllocationForecast, BudgetView, FacilityKind, StaffMember } from "./budgetAnswers";
import type { CoachEffects, CoachingCareer, CoachRecord, EvaluationView, Mandate, Pennant } from "./careerAnswers";
import type { Action, GameDayView, GamePick } from "./gameDayAnswers";
import type { ConferenceYear, DevelopmentEntry, LedgerEntry, RecordTables, SeasonRow, TimelineYear } from "./historyAnswers";
import type { HomeWeek, RpiMove, TeamRank, WeekNote } from "./homeAnswers";
import type { ConferenceEdit, ConferenceSummaryRow, ImportFile, League, RecordsMeta, RevenueReview, Rules, Universe, UniverseRow } from "./leagueAnswers";
import type { Card, Depth, LineupView, Slot } from "./lineupAnswers";
import type { Bracket } from "./postseasonAnswers";
import type { ProgramListEntry, ProgramPreview } from "./programAnswers";
import type { SeasonPreview } from "./previewAnswers";
import type { PollRow } from "./rankingsAnswers";
import type {
  AutoWeekReport,
  ClassRankingRow,
  HometownMap,
  PitchSessionView,
  RecruitDetail,
  RecruitingState,
  RecruitRow,
  SigningReport,
} from "./recruitingAnswers";
import type { BoxScore, NationalGame } from "./resultsAnswers";
import type { Achievement, AppInfo, CrashNotice, GameState, SaveListEntry, Settings } from "./saveAnswers";
import type { ScheduleGame, SlateRow, SwapOptions } from "./scheduleAnswers";
import type { OddsRow, StandingsConference } from "./standingsAnswers";
import type { TeamStats } from "./statsAnswers";
import type { BoardRow, PlayerProfile, PlayerRatingsRow, Roster, SeasonOvr, TrainingSummary } from "./teamAnswers";

// A span and a scope of the leaders and leaderboards.
export type LeaderSpan = { kind: "season"; year: number } | { kind: "best_seasons" } | { kind: "career" };
export type LeaderScope = { kind: "national" } | { kind: "conference"; id: number } | { kind: "program"; id: number };

export interface CommandAnswers {
  // Saves, game state, achievements, settings, crashes and the window.
  list_saves: SaveListEntry[];
  create_save: GameState;
  open_save: GameState;
  delete_save: null;
  close_save: null;
  game_state: GameState;
  achievements: Achievement[];
  take_unlocks: Achievement[];
  log_error: null;
  report_crash: string;
  last_crash: CrashNotice | null;
  dismiss_crash: null;
  get_settings: Settings;
  set_settings: Settings;
  app_info: AppInfo;
  open_folder: null;
  quit_app: null;
  // Programs and the program choice.
  list_programs: ProgramListEntry[];
  program_preview: ProgramPreview;
  choose_program: GameState;
  // Roster, positions, training and players.
  roster: Roster;
  position_board: BoardRow[];
  relist_player: BoardRow[];
  release_player: null;
  training: TrainingSummary;
  // The gain in whole points.
  train: number;
  player_profile: PlayerProfile;
  player_history: SeasonOvr[];
  player_ratings: PlayerRatingsRow[];
  // The lineup card.
  lineup: LineupView;
  save_lineup: LineupView;
  reset_lineup: LineupView;
  auto_depth: Depth[];
  // Moving the season on.
  sim: GameState;
  play_next_game: GameState;
  advance: GameState;
  end_recruiting_week: GameState;
  finish_signing: GameState;
  // Schedule, results, standings, rankings and statistics.
  schedule: ScheduleGame[];
  swap_slate: SlateRow[];
  swap_options: SwapOptions;
  swap_opponent: SlateRow[];
  national_games: NationalGame[];
  box_score: BoxScore;
  standings: StandingsConference[];
  standings_odds: OddsRow[] | null;
  preseason_poll: PollRow[];
  season_preview: SeasonPreview;
  brackets: Bracket[];
  team_stats: TeamStats;
  team_ranks: TeamRank[];
  home_week: HomeWeek;
  rpi_moves: RpiMove[];
  week_notes: WeekNote[];
  leaders: RecordTables;
  records_meta: RecordsMeta;
  // History and the records book.
  leaderboard: RecordTables;
  program_ledger: LedgerEntry[];
  conference_history: ConferenceYear[];
  program_history: SeasonRow[];
  season_review: SeasonRow[];
  history_timeline: TimelineYear[];
  development_report: DevelopmentEntry[];
  conference_summary: ConferenceSummaryRow[];
  conference_revenue_review: RevenueReview | null;
  // Game Day.
  set_managed: GameState;
  game_day: GameDayView;
  start_game: GameDayView;
  game_action: GameDayView;
  game_sim: GameDayView;
  // Recruiting: pitches and scouting.
  pitch_start: PitchSessionView;
  pitch_play: PitchSessionView;
  pitch_auto: PitchSessionView;
  scout: null;
  // Recruiting: the board, the staff's week, signing, classes and hometowns.
  recruits: RecruitRow[];
  favorite_recruit: null;
  recruit: RecruitDetail;
  recruiting_state: RecruitingState;
  auto_recruit_week: AutoWeekReport;
  sign_recruits: { game: GameState; report: SigningReport };
  class_rankings: ClassRankingRow[];
  hometown_map: HometownMap;
  // Budget, facilities and staff.
  budget: BudgetView;
  set_allocation: BudgetView;
  allocation_forecast: AllocationForecast;
  start_project: BudgetView;
  renovate: BudgetView;
  coach_market: StaffMember[];
  hire_coach: BudgetView;
  fire_coach: BudgetView;
  // The coaching career.
  coach_effects: CoachEffects;
  spend_coach_points: CoachRecord;
  coaching_career: CoachingCareer;
  mandate: Mandate | null;
  career_pennants: Pennant[];
  evaluation: EvaluationView;
  accept_offer: GameState;
  // Awards and Mount Rushmore.
  awards: AwardEntry[];
  program_honors: AwardEntry[];
  award_ceremony: AwardCeremony;
  rushmore: RushmoreView;
  rushmore_candidates: RushmoreFace[];
  rushmore_carvings: RushmoreCarving[];
  rushmore_pick: null;
  rushmore_unpick: null;
  // League rules and universes.
  league_rules: Rules;
  league: League;
  set_league_rules: League;
  realign: League;
  list_universes: UniverseRow[];
  universe_detail: Universe;
  import_universe: UniverseRow;
  save_universe: UniverseRow;
  delete_universe: null;
  show_universe_files: null;
}

export interface CommandArgs {
  open_save: { id: string };
  set_allocation: { development: number; recruiting: number };
  allocation_forecast: { development: number; recruiting: number };
  start_project: { facility: FacilityKind };
  renovate: { facility: FacilityKind };
  hire_coach: { coachId: number };
  fire_coach: { coachId: number };
  delete_save: { id: string };
  create_save: { name: string; universe: Universe | null; rules: Rules | null };
  program_preview: { programId: number };
  accept_offer: { programId: number };
  log_error: { message: string };
  report_crash: { message: string; detail: string };
  set_settings: { settings: Settings };
  open_folder: { kind: "saves" | "logs" };
  roster: { programId: number };
  relist_player: { playerId: number; position: string };
  // `rating` is the index in the player's set: 0 contact to 7 arm, or 0 stamina to 4 iq.
  train: { playerId: number; rating: number };
  release_player: { playerId: number };
  player_profile: { playerId: number };
  player_history: { playerId: number };
  save_lineup: { card: Card };
  auto_depth: { order: readonly Slot[] };
  sim: { scope: "day" | "week" | "round" | "phase" };
  schedule: { programId: number };
  swap_options: { gameId: number };
  swap_opponent: { gameId: number; programId: number };
  national_games: { week: number };
  box_score: { gameId: number };
  preseason_poll: { year: number | null };
  team_ranks: { programId: number };
  home_week: { programId: number };
  rpi_moves: { week: number };
  week_notes: { week: number };
  leaders: { span: LeaderSpan; scope: LeaderScope };
  leaderboard: { span: LeaderSpan; scope: LeaderScope; stat: string; pitching: boolean };
  conference_history: { conferenceId: number };
  program_history: { programId: number };
  development_report: { programId: number };
  conference_revenue_review: { programId: number };
  set_league_rules: { rules: Partial<Rules> };
  realign: { conferences: ConferenceEdit[] };
  set_managed: { gameId: number; on: boolean };
  game_day: { pick: GamePick };
  start_game: { pick: GamePick };
  game_action: { action: Action };
  game_sim: { until: "end" };
  pitch_start: { recruitId: number; coachId: number };
  pitch_play: { card: number | null };
  pitch_auto: { recruitId: number; coachId: number };
  scout: { recruitId: number };
  favorite_recruit: { recruitId: number; on: boolean };
  recruit: { id: number };
  sign_recruits: { recruitIds: number[] };
  hometown_map: { programId: number };
  universe_detail: { id: string };
  import_universe: { name: string; files: ImportFile[] };
  save_universe: { universe: Universe };
  delete_universe: { id: string };
  show_universe_files: { id: string };
  awards: { year: number };
  program_honors: { programId: number };
  award_ceremony: { year: number };
  rushmore: { scope: LeaderScope };
  rushmore_carvings: { year: number };
  rushmore_pick: { playerId: number; replaceId: number | null };
  rushmore_unpick: { playerId: number };
}

// Both tables name commands of the generated table only, and an argument type has exactly the
// command's keys: a command renamed or dropped there, or a key changed, stops the build here.
type OnlyCommands<K extends CommandName> = K;
export type AnsweredCommand = OnlyCommands<keyof CommandAnswers>;
export type TypedArgsCommand = OnlyCommands<keyof CommandArgs>;
type SameKeys<A, B> = [A] extends [B] ? ([B] extends [A] ? true : false) : false;
type WrongKeys = { [N in TypedArgsCommand]: SameKeys<keyof CommandArgs[N], CommandKeys<N>> extends true ? never : N }[TypedArgsCommand];
type NoneOf<T extends never> = T;
export type ArgumentKeysChecked = NoneOf<WrongKeys>;
