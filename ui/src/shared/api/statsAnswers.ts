// The answer of `team_stats`: a program's season lines.

export interface BattingRow {
  player_id: number;
  name: string;
  position: string;
  g: number;
  pa: number;
  ab: number;
  r: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  rbi: number;
  bb: number;
  hbp: number;
  sf: number;
  so: number;
  sb: number;
  war: number;
}

export interface PitchingRow {
  player_id: number;
  name: string;
  position: string;
  g: number;
  gs: number;
  w: number;
  l: number;
  sv: number;
  outs: number;
  h: number;
  er: number;
  bb: number;
  hbp: number;
  so: number;
  hr: number;
  fip_base: number;
  war: number;
}

export interface FieldingRow {
  player_id: number;
  name: string;
  position: string;
  g: number;
  outs: number;
  po: number;
  a: number;
  e: number;
  oaa: number;
  fld: number;
}

export interface TeamStats {
  batting: BattingRow[];
  pitching: PitchingRow[];
  fielding: FieldingRow[];
}

export type StatGroup = "batting" | "pitching" | "fielding";
export type StatDetail = "standard" | "advanced";
