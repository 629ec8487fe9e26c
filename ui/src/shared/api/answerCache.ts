// One answer per question while the save stays as it is: the commands that only read the open save
// are asked once for the same arguments and their answer is shared by every caller, until any
// command that may change the save is sent. That command drops every answer when it is sent and
// again when it answers, so a read that crossed it is asked anew by the next caller.
import type { CommandName } from "./commands.generated";
import type { Transport } from "./transport";

// Reads of the open save: the same arguments give the same answer until the save changes.
export const SHARED_READS: ReadonlySet<CommandName> = new Set<CommandName>([
  "list_programs",
  "program_preview",
  "roster",
  "player_ratings",
  "lineup",
  "auto_depth",
  "position_board",
  "schedule",
  "national_games",
  "week_notes",
  "rpi_moves",
  "standings",
  "box_score",
  "team_stats",
  "team_ranks",
  "home_week",
  "brackets",
  "game_day",
  "recruits",
  "class_rankings",
  "recruit",
  "recruiting_state",
  "hometown_map",
  "budget",
  "coach_market",
  "mandate",
  "evaluation",
  "coaching_career",
  "awards",
  "award_ceremony",
  "program_honors",
  "rushmore",
  "rushmore_candidates",
  "rushmore_carvings",
  "season_review",
  "program_history",
  "development_report",
  "player_profile",
  "player_history",
  "records_meta",
  "leaders",
  "leaderboard",
  "history_timeline",
  "conference_history",
  "program_ledger",
  "standings_odds",
  "season_preview",
  "preseason_poll",
  "training",
  "swap_slate",
  "swap_options",
  "conference_revenue_review",
  "conference_summary",
  "league",
  "league_rules",
]);

// Commands that change nothing a shared read answers (the application's own files, pure
// computations, the queue of unlocked achievements, the game state, which the shell asks fresh
// after a change): they are neither shared nor drop anything.
export const LEAVES_SAVE: ReadonlySet<CommandName> = new Set<CommandName>([
  "game_state",
  "take_unlocks",
  "log_error",
  "report_crash",
  "app_info",
  "open_folder",
  "show_universe_files",
  "quit_app",
  "coach_effects",
  "allocation_forecast",
  "list_saves",
  "achievements",
  "career_pennants",
  "last_crash",
  "get_settings",
  "list_universes",
  "universe_detail",
]);

// Reads whose answer can be very large (a whole ranking of many seasons runs to tens of megabytes):
// only the latest few of their questions keep an answer.
export const FEW_KEPT: ReadonlyMap<CommandName, number> = new Map<CommandName, number>([["leaderboard", 2]]);

// The question a read asks: its command and its arguments.
function questionKey(cmd: string, args: Record<string, unknown>): string {
  return `${cmd} ${JSON.stringify(args)}`;
}

export function sharingTransport(transport: Transport): Transport {
  let answers = new Map<string, Promise<unknown>>();
  const drop = () => {
    answers = new Map();
  };
  return (cmd, args) => {
    const name = cmd as CommandName;
    if (SHARED_READS.has(name)) {
      const key = questionKey(cmd, args);
      const asked = answers.get(key);
      if (asked) {
        // Asked again, it is the latest of its command's questions.
        answers.delete(key);
        answers.set(key, asked);
        return asked;
      }
      const into = answers;
      const answer = transport(cmd, args);
      into.set(key, answer);
      const kept = FEW_KEPT.get(name);
      if (kept !== undefined) {
        const mine = [...into.keys()].filter((k) => k.startsWith(`${cmd} `));
        for (const old of mine.slice(0, Math.max(0, mine.length - kept))) into.delete(old);
      }
      // A refusal is not kept: the next caller (a Retry) asks again.
      answer.catch(() => {
        if (into.get(key) === answer) into.delete(key);
      });
      return answer;
    }
    if (LEAVES_SAVE.has(name)) return transport(cmd, args);
    drop();
    const done = transport(cmd, args);
    done.then(drop, drop);
    return done;
  };
}
