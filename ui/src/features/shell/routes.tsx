// The in-game shell's views, each named once: its title, its screen, its navigation entry and the
// phases it shows in.
// The order of the table is the order of the navigation within each group; the phase's tasks go
// by their steps.
import type { ComponentType } from "react";
import type { Phase } from "../../shared/api/saveAnswers";
import { useGameState } from "../../shared/game/gameContext";
import type { ViewKey } from "../../shared/game/views";
import { PHASES } from "../../shared/season/phases";
import { CeremonyScreen } from "../awards/CeremonyScreen";
import { HistoryScreen } from "../history/HistoryScreen";
import { BudgetScreen } from "../budget/BudgetScreen";
import { CareerScreen } from "../career/CareerScreen";
import { EvaluationScreen } from "../career/EvaluationScreen";
import { GameDayScreen } from "../gameday/GameDayScreen";
import { HomeScreen } from "../home/HomeScreen";
import { LeaderboardsScreen } from "../leaders/LeaderboardsScreen";
import { LineupScreen } from "../lineup/LineupScreen";
import { PostseasonScreen } from "../postseason/PostseasonScreen";
import { RankingsScreen } from "../rankings/RankingsScreen";
import { ScoreboardScreen } from "../results/ScoreboardScreen";
import { ScheduleScreen } from "../schedule/ScheduleScreen";
import { StandingsScreen } from "../standings/StandingsScreen";
import { StatsScreen } from "../stats/StatsScreen";
import { ConferenceScreen } from "../conference/ConferenceScreen";
import { ProgramScreen } from "../program/ProgramScreen";
import { CutScreen } from "../team/CutScreen";
import { DepartingScreen } from "../team/DepartingScreen";
import { PositionsScreen } from "../team/PositionsScreen";
import { RosterScreen } from "../team/RosterScreen";
import { ConferenceSummaryScreen } from "../review/ConferenceSummary";
import { NationalReviewScreen } from "../review/NationalReview";
import { TeamReviewScreen } from "../review/TeamReview";
import { PreviewScreen } from "../preview/PreviewScreen";
import { DevelopmentScreen } from "../training/DevelopmentScreen";
import { TrainingScreen } from "../training/TrainingScreen";
import { ClassRankingsScreen } from "../recruiting/ClassRankingsScreen";
import { RecruitingScreen } from "../recruiting/RecruitingScreen";

// The phases a view or an entry shows in: only some, all but some, or every phase from one on.
export type PhaseRule = { only: readonly Phase[] } | { except: readonly Phase[] } | { from: Phase };

export function inPhases(rule: PhaseRule | undefined, phase: string): boolean {
  if (!rule) return true;
  if ("only" in rule) return (rule.only as readonly string[]).includes(phase);
  if ("except" in rule) return !(rule.except as readonly string[]).includes(phase);
  const index = PHASES.findIndex(([key]) => key === phase);
  return index >= 0 && index >= PHASES.findIndex(([key]) => key === rule.from);
}

// A view's screen.
export type Page = { screen: ComponentType };

export type NavGroup = "task" | "home" | "Team" | "League" | "Office";

// What a title may depend on: the phase, and the program or conference page shown.
export interface TitleAt {
  phase: string;
  program?: string | undefined;
  conference?: string | null;
}

export type Route = Page & {
  title: string | ((at: TitleAt) => string);
  glyph: string;
  // The phases the view shows in; in any other, Home shows instead.
  shows?: PhaseRule;
  // Its entry in a group of the navigation, in the phases given.
  nav?: { group: Exclude<NavGroup, "task">; label?: string; shows?: PhaseRule };
  // Its entry among the tasks at the top, by step: in the phases given (else where the view
  // shows), or while a game day is on; with the count of what still needs doing as its badge.
  task?: { step: number; label?: string; shows?: PhaseRule; onGameDay?: true; badge?: "trainingPicks" | "coachPoints" };
};

// The phase's own screen ("phase" view): the phases that have one, its title and its screen.
export const PHASE_PAGES: Readonly<Partial<Record<Phase, Page & { title: string }>>> = {
  preseason: { title: "Preview", screen: PreviewScreen },
  postseason_wrap: { title: "Team Review", screen: TeamReviewScreen },
  program_investment: { title: "Budget", screen: BudgetScreen },
  roster_attrition: { title: "Departing Players", screen: DepartingScreen },
  recruiting: { title: "Recruiting", screen: RecruitingScreen },
  class_rankings: { title: "Class Rankings", screen: ClassRankingsScreen },
  development: { title: "Development", screen: DevelopmentScreen },
};

export function phasePage(phase: string): (Page & { title: string }) | undefined {
  return PHASE_PAGES[phase as Phase];
}

const PHASE_SCREEN_PHASES = Object.keys(PHASE_PAGES) as Phase[];
const WRAP: PhaseRule = { only: ["postseason_wrap"] };
const PRESEASON: PhaseRule = { only: ["preseason"] };

export const ROUTES: { readonly [K in ViewKey]: Route } = {
  game: { title: "Game Day", glyph: "◆", screen: GameDayScreen, task: { step: 0, onGameDay: true } },
  phase: {
    title: ({ phase }) => phasePage(phase)?.title ?? "Home",
    glyph: "★",
    screen: PhaseScreen,
    shows: { only: PHASE_SCREEN_PHASES },
    task: { step: 1 },
  },
  cuts: { title: "Cut Players", glyph: "✂", screen: CutScreen, shows: { only: ["roster_attrition"] }, task: { step: 2 } },
  positions: { title: "Positions", glyph: "⇄", screen: PositionsScreen, shows: PRESEASON, task: { step: 3 } },
  training: { title: "Training", glyph: "▲", screen: TrainingScreen, shows: PRESEASON, task: { step: 4, badge: "trainingPicks" } },
  national: { title: "National Review", glyph: "◎", screen: NationalReviewScreen, shows: WRAP, task: { step: 7 } },
  "conference-summary": { title: "Conference Summary", glyph: "◫", screen: ConferenceSummaryScreen, shows: WRAP, task: { step: 8 } },
  awards: { title: "Awards", glyph: "✦", screen: CeremonyScreen, shows: WRAP, task: { step: 9 } },
  evaluation: { title: "Evaluation", glyph: "✓", screen: EvaluationScreen, shows: WRAP, task: { step: 10, badge: "coachPoints" } },
  home: { title: "Home", glyph: "⌂", screen: HomeScreen, nav: { group: "home" } },
  schedule: {
    title: "Schedule",
    glyph: "▦",
    screen: ScheduleScreen,
    nav: { group: "Team", shows: { except: ["preseason"] } },
    task: { step: 6, shows: PRESEASON },
  },
  roster: { title: "Roster", glyph: "☰", screen: RosterScreen, nav: { group: "Team" } },
  lineup: {
    title: "Lineup",
    glyph: "≡",
    screen: LineupScreen,
    nav: { group: "Team", shows: { except: ["preseason"] } },
    task: { step: 5, label: "Lineup & Staff", shows: PRESEASON },
  },
  stats: { title: "Stats", glyph: "▤", screen: StatsScreen, nav: { group: "Team" } },
  finances: { title: "Finances", glyph: "$", screen: BudgetScreen, nav: { group: "Team", shows: { except: ["program_investment"] } } },
  scoreboard: { title: "Scoreboard", glyph: "▣", screen: ScoreboardScreen, nav: { group: "League" } },
  standings: { title: "Standings", glyph: "▥", screen: StandingsScreen, nav: { group: "League" } },
  postseason: { title: "Postseason", glyph: "⊞", screen: PostseasonScreen, nav: { group: "League", shows: { from: "postseason" } } },
  rankings: { title: "Rankings", glyph: "#", screen: RankingsScreen, nav: { group: "League" } },
  "class-rankings": {
    title: "Class Rankings",
    glyph: "◈",
    screen: ClassRankingsScreen,
    shows: { only: ["development"] },
    nav: { group: "League", shows: { only: ["development"] } },
  },
  leaderboards: { title: "Leaderboards", glyph: "▧", screen: LeaderboardsScreen, nav: { group: "League" } },
  career: { title: "Career", glyph: "◉", screen: CareerScreen, nav: { group: "Office" } },
  history: { title: "History", glyph: "⟲", screen: HistoryScreen, nav: { group: "Office" } },
  program: { title: ({ program }) => program ?? "Program", glyph: "•", screen: ProgramScreen },
  conference: { title: ({ conference }) => conference ?? "Conference", glyph: "•", screen: ConferenceScreen },
};

// The screen of a page.
export function PageScreen({ page }: { page: Page }) {
  const Screen = page.screen;
  return <Screen />;
}

// The phase view: the phase's own screen, or Home in a phase without one.
function PhaseScreen() {
  const page = phasePage(useGameState().phase);
  return page ? <PageScreen page={page} /> : <HomeScreen />;
}
