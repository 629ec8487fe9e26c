// The answer of `preseason_poll`.

export interface LastSeason {
  w: number;
  l: number;
  rpi_rank: number | null;
  finish: string;
}

// A program of the frozen preseason poll; units are lineup, defense, rotation and bullpen.
export interface PollRow {
  rank: number;
  program_id: number;
  school: string;
  conference: string;
  prestige: number; // today's
  power: number;
  units: [number, number, number, number];
  last: LastSeason | null;
}
