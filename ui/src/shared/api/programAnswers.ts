// The answers of the program list and the program choice's preview.

export interface Colors {
  primary: string;
  secondary: string;
}

export interface ProgramListEntry {
  id: number;
  school: string;
  nickname: string;
  conference: string;
  city: string;
  state: string;
  prestige: number;
  team_ovr: number;
  colors: Colors;
}

export interface PreviewPlayer {
  id: number;
  position: string;
  first_name: string;
  last_name: string;
  class: string;
  bats: string;
  throws: string;
  hometown: string;
  home_state: string;
  potential: string | null;
  ovr: number;
  ratings: number[];
}

export interface PreviewAssistant {
  id: number;
  name: string;
  role: string;
  recruiting: number;
  scouting: number;
  development: number;
  salary: number;
  pitches: number;
  scouts: number;
  picks: number;
  dev_change: number;
}

export interface ProgramPreview {
  reserves: number;
  boosters: number;
  booster_capacity: number;
  facilities: { label: string; level: number }[];
  best: PreviewPlayer[];
  assistants: PreviewAssistant[];
}
