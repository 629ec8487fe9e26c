// The screen of each view. The screens themselves are built view by view; until a view has its
// screen it shows its title and says so.
import { EmptyState } from "../../shared/widgets/States";
import { GameDayScreen } from "../gameday/GameDayScreen";
import { PHASE_VIEWS } from "../../shared/season/phases";
import { useGame } from "../../shared/game/gameContext";
import { LineupScreen } from "../lineup/LineupScreen";
import { RankingsScreen } from "../rankings/RankingsScreen";
import { ScoreboardScreen } from "../results/ScoreboardScreen";
import { ScheduleScreen } from "../schedule/ScheduleScreen";
import { HomeScreen } from "../home/HomeScreen";
import { Screen } from "./Screen";
import { StatsScreen } from "../stats/StatsScreen";
import { CutScreen } from "../team/CutScreen";
import { DepartingScreen } from "../team/DepartingScreen";
import { PositionsScreen } from "../team/PositionsScreen";
import { PostseasonScreen } from "../postseason/PostseasonScreen";
import { RosterScreen } from "../team/RosterScreen";
import { StandingsScreen } from "../standings/StandingsScreen";

const TITLES: Record<string, string> = {
  game: "Game Day",
  cuts: "Cut Players",
  evaluation: "Evaluation",
  career: "Career",
  national: "National Review",
  "conference-summary": "Conference Summary",
  awards: "Awards",
  positions: "Positions",
  training: "Training",
  home: "Home",
  scoreboard: "Scoreboard",
  schedule: "Schedule",
  standings: "Standings",
  rankings: "Rankings",
  "class-rankings": "Class Rankings",
  stats: "Stats",
  leaderboards: "Leaderboards",
  roster: "Roster",
  lineup: "Lineup",
  postseason: "Postseason",
  history: "History",
  finances: "Finances",
};

export function viewTitle(view: string, phase: string, place: { program: string | undefined; conference: string | null }): string {
  if (view === "phase") return PHASE_VIEWS[phase] ?? "Home";
  if (view === "program") return place.program ?? "Program";
  if (view === "conference") return place.conference ?? "Conference";
  return TITLES[view] ?? view;
}

export function PendingScreen({ title }: { title: string }) {
  useGame();
  return (
    <Screen title={title}>
      <EmptyState title={title} text="This screen is not built yet." />
    </Screen>
  );
}

// The built screens of the phase view by phase; every other phase shows its pending screen.
const PHASE_SCREENS: Record<string, () => React.JSX.Element> = {
  roster_attrition: DepartingScreen,
};

function PhaseScreen() {
  const phase = useGame().state.phase;
  const Built = PHASE_SCREENS[phase];
  return Built ? <Built /> : <PendingScreen title={PHASE_VIEWS[phase] ?? "Home"} />;
}

// The built screens by view; every other view shows its pending screen.
const SCREENS: Record<string, () => React.JSX.Element> = {
  game: GameDayScreen,
  home: HomeScreen,
  roster: RosterScreen,
  positions: PositionsScreen,
  scoreboard: ScoreboardScreen,
  stats: StatsScreen,
  schedule: ScheduleScreen,
  rankings: RankingsScreen,
  lineup: LineupScreen,
  phase: PhaseScreen,
  cuts: CutScreen,
  standings: StandingsScreen,
  postseason: PostseasonScreen,
};

export function ViewScreen({ view, title }: { view: string; title: string }) {
  const Built = SCREENS[view];
  return Built ? <Built /> : <PendingScreen title={title} />;
}

// The player page panel that opens over any screen from a player's name; it comes with the player
// page and shows nothing until then.
export function PlayerPanel(_: { playerId: number; onClose: () => void }) {
  return null;
}
