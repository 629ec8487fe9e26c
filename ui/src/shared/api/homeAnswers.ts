// The answers of Home's commands: the week ahead, the RPI moves, team ranks, week notes and leaders.
import type { ScheduleGame } from "./scheduleAnswers";

// A probable starter of a coming game, with his pitching of the year.
export interface ProbableStarter {
  player_id: number;
  first_name: string;
  last_name: string;
  hometown: string;
  home_state: string;
  class: string;
  throws: string;
  w: number;
  l: number;
  outs: number;
  er: number;
}

// A coming game of the week, with both sides' probable starters.
export interface WeekGame extends Pick<ScheduleGame, "day" | "week" | "weekday" | "stage" | "home" | "conference" | "opponent_id"> {
  game_id: number;
  ours: ProbableStarter;
  theirs: ProbableStarter;
}

export interface RpiPoint {
  week: number;
  rank: number;
}

export interface HomeWeek {
  games: WeekGame[];
  rpi: RpiPoint[];
}

export interface RpiMove {
  program_id: number;
  school: string;
  w: number;
  l: number;
  rank: number;
  prior: number;
}

// One team metric of a program, ranked nationally.
export interface TeamRank {
  key: string;
  label: string;
  title: string;
  group: string;
  kind: "rate" | "per" | "count" | string;
  value: number;
  league: number;
  national: number;
  teams: number;
  conference: number;
  conference_teams: number;
}

export interface WeekNote {
  program_id: number;
  school: string;
  label: string;
  title: string;
}

export interface LeaderRow {
  player_id: number;
  name: string;
  value: number;
}

export interface LeaderCategory {
  stat: string;
  format: "avg" | "pct" | "era" | "dec1" | "ip" | string;
  rows: LeaderRow[];
}

export interface Leaders {
  batting: LeaderCategory[];
  pitching: LeaderCategory[];
}
