// The buttons that move the season on: which show for a game state and view, and what a sim's
// results read as.
import type { Bracket } from "../../shared/api/postseasonAnswers";
import type { GameState } from "../../shared/api/saveAnswers";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import type { ViewKey } from "../../shared/game/views";
import { isFinished as finished, isWon as won, resultText, venue } from "../../shared/season/games";
import type { Tone, ToastInput } from "../../shared/widgets/toastQueue";

export type ActionCommand =
  | { name: "sim"; scope: "day" | "week" | "round" | "phase" }
  | { name: "play_next_game" }
  | { name: "advance" }
  | { name: "end_recruiting_week" }
  | { name: "finish_signing" }
  | { name: "game_state" };

export interface PhaseAction {
  label: string;
  command: ActionCommand;
  primary: boolean;
  confirm?: string;
  tooltip?: string;
  view?: ViewKey; // a click only switches to this view
  sim?: boolean;
  disabled?: boolean;
}

export interface ActionInputs {
  state: Pick<GameState, "phase" | "year" | "week" | "can_advance" | "recruiting_week" | "game_day" | "standing">;
  view: ViewKey;
  trainingPicks: number;
  budgetDirty: boolean;
  coachPoints: number;
}

const ADVANCE: ActionCommand = { name: "advance" };
const GAME_STATE: ActionCommand = { name: "game_state" };

function goTo(label: string, view: ViewKey): PhaseAction {
  return { label, command: GAME_STATE, primary: true, view };
}

function countPhrase(lead: string, n: number, one: string, many: string, tail: string): string {
  return `${lead} ${n} ${n === 1 ? one : many} ${tail}`;
}

export function phaseActions({ state, view, trainingPicks, budgetDirty, coachPoints }: ActionInputs): PhaseAction[] {
  // Game Day has buttons of its own: before, during and after the game (once over, only "Done").
  if (view === "game") return [];
  // The way to the game while it waits.
  if (state.game_day) return [goTo(state.game_day.started ? "Resume Game" : "Game Day", "game")];

  switch (state.phase) {
    case "preseason": {
      const start: PhaseAction = { label: "Start Season", command: ADVANCE, primary: true };
      if (trainingPicks > 0) start.confirm = countPhrase("Start With", trainingPicks, "Pick", "Picks", "Unused");
      return [start];
    }
    case "regular_season":
      if (state.can_advance) return [{ label: "Start Postseason", command: ADVANCE, primary: true }];
      return [
        { label: "Sim to End", command: { name: "sim", scope: "phase" }, primary: false, confirm: "Sim Rest of Season", sim: true },
        {
          label: "Play Next Game",
          command: { name: "play_next_game" },
          primary: false,
          tooltip: "Sim to your next game and manage it",
          sim: true,
        },
        { label: `Sim Week ${state.week ?? ""}`.trim(), command: { name: "sim", scope: "week" }, primary: true, sim: true },
      ];
    case "postseason": {
      if (state.can_advance) return [{ label: "Season Review", command: ADVANCE, primary: true }];
      const actions: PhaseAction[] = [
        { label: "Sim to End", command: { name: "sim", scope: "phase" }, primary: false, confirm: "Sim Rest of Postseason", sim: true },
        {
          label: "Sim this Round",
          command: { name: "sim", scope: "round" },
          primary: false,
          confirm: "Sim Rest of Round",
          tooltip: "Finish the current round across all brackets; pause for games marked to manage",
          sim: true,
        },
      ];
      if (state.standing === "alive") {
        actions.push({ label: "Play Next Game", command: { name: "play_next_game" }, primary: false, sim: true });
      }
      actions.push({ label: "Sim Day", command: { name: "sim", scope: "day" }, primary: true, sim: true });
      return actions;
    }
    case "postseason_wrap": {
      const next: Partial<Record<ViewKey, [string, ViewKey]>> = {
        phase: ["National Review", "national"],
        national: ["Conference Summary", "conference-summary"],
        "conference-summary": ["Awards", "awards"],
        awards: ["Evaluation", "evaluation"],
      };
      const step = next[view];
      if (step) return [goTo(step[0], step[1])];
      if (state.can_advance) {
        const action: PhaseAction = { label: "Continue to Budget", command: ADVANCE, primary: true };
        if (coachPoints > 0) {
          action.confirm = countPhrase("Continue With", coachPoints, "Point", "Points", "Unplaced");
          action.tooltip = "Your coach has rating points to place";
        }
        return [action];
      }
      if (view === "evaluation") return [{ label: "Take a Job to Continue", command: ADVANCE, primary: true, disabled: true }];
      return [goTo("Choose Your Next Job", "evaluation")];
    }
    case "program_investment": {
      const action: PhaseAction = { label: "Continue to Roster Turnover", command: ADVANCE, primary: true };
      if (budgetDirty) {
        action.confirm = "Drop Unset Budget and Continue";
        action.tooltip = "The sliders hold an amount you haven't set";
      }
      return [action];
    }
    case "roster_attrition":
      if (view === "cuts") return [{ label: "Start Recruiting", command: ADVANCE, primary: true }];
      return [goTo("Continue to Cut Players", "cuts")];
    case "recruiting":
      if (state.can_advance) return [{ label: "Continue to Class Rankings", command: ADVANCE, primary: true }];
      if (state.recruiting_week === 5) {
        return [
          {
            label: "Auto-Sign Rest",
            command: { name: "finish_signing" },
            primary: false,
            confirm: "Staff Signs the Rest",
            tooltip: "Your staff makes every remaining signing",
          },
        ];
      }
      // Before the first pitching week there is no week to end: the action waits and says why.
      if (state.recruiting_week < 1) {
        return [{ label: "End Week", command: { name: "end_recruiting_week" }, primary: true, disabled: true, tooltip: "The recruiting class is not out yet" }];
      }
      return [{ label: `End Week ${state.recruiting_week}`, command: { name: "end_recruiting_week" }, primary: true }];
    case "class_rankings":
      return [{ label: "Continue to Development", command: ADVANCE, primary: true }];
    case "development":
      return [{ label: `Start ${state.year + 1} Preseason`, command: ADVANCE, primary: true }];
    default:
      return [];
  }
}

// The toast for the games a sim finished, or nothing when it finished none of the user's games.
export function simResultToast(before: readonly ScheduleGame[], after: readonly ScheduleGame[]): ToastInput | null {
  const finishedBefore = new Set(before.filter(finished).map((g) => g.id));
  const done = after.filter(finished);
  const fresh = done.filter((g) => !finishedBefore.has(g.id));
  if (fresh.length === 0) return null;

  const wins = done.filter(won).length;
  const body = `${wins}-${done.length - wins} overall`;
  if (fresh.length === 1) {
    const g = fresh[0]!;
    const win = won(g);
    return {
      title: `${resultText(g)} ${venue(g)} ${g.opponent}`,
      body,
      tone: win ? "good" : "bad",
    };
  }
  const w = fresh.filter(won).length;
  const l = fresh.length - w;
  const toast: ToastInput = { title: `Went ${w}-${l}`, body };
  const tone: Tone | undefined = w > l ? "good" : l > w ? "bad" : undefined;
  if (tone) toast.tone = tone;
  return toast;
}

// What a postseason sim that played none of the user's games says.
export const MISSED_FIELD = "No game: you missed the field";

// Whether the user's program is out of the year's postseason without a game: in no bracket of the
// national tournament, and either the national field is drawn without it or it is not in its
// conference's tournament either (while the national field is still to come, a program that
// plays in its conference's tournament is still in the running).
export function missedTheField(brackets: readonly Bracket[], programId: number): boolean {
  const holds = (b: Bracket) => b.teams.some((t) => t.program_id === programId);
  const national = brackets.filter((b) => b.stage !== "conference");
  if (brackets.length === 0 || national.some(holds)) return false;
  return national.length > 0 || !brackets.some(holds);
}
