// The answer of `team_stats`: a program's season lines, and the counts its lines share with a
// game's box lines.

// The counts of a batting line, in a season's line and in a game's box line alike.
export interface BattingCounts {
  ab: number;
  r: number;
  h: number;
  doubles: number;
  triples: number;
  hr: number;
  rbi: number;
  bb: number;
  so: number;
  sb: number;
}

// The counts of a pitching line, in a season's line and in a game's box line alike.
export interface PitchingCounts {
  outs: number;
  h: number;
  er: number;
  bb: number;
  so: number;
  hr: number;
}

export interface BattingRow extends BattingCounts {
  player_id: number;
  name: string;
  position: string;
  g: number;
  pa: number;
  hbp: number;
  sf: number;
  cs: number;
  war: number;
}

export interface PitchingRow extends PitchingCounts {
  player_id: number;
  name: string;
  position: string;
  g: number;
  gs: number;
  w: number;
  l: number;
  sv: number;
  r: number;
  hbp: number;
  fip_base: number;
  war: number;
}

export interface FieldingRow {
  player_id: number;
  name: string;
  year: number;
  program_id: number;
  position: string;
  g: number;
  pa: number;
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
