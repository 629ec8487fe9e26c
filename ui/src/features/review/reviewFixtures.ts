// A season row for the review tests: a program's closed season with plain values.
import type { SeasonRow } from "../../shared/api/historyAnswers";

export function season(program_id: number, school: string, finish: SeasonRow["finish"], rpi_rank: number | null, over: Partial<SeasonRow> = {}): SeasonRow {
  return {
    program_id,
    school,
    conference: "MWC",
    year: 2027,
    w: 30,
    l: 25,
    conf_w: 15,
    conf_l: 15,
    conf_rank: 4,
    rpi_rank,
    class_rank: null,
    finish,
    prestige_before: 50,
    prestige_after: 50,
    ...over,
  };
}
