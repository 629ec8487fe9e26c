// The searchable "Program" select of the History views: every program of the league, the user's
// marked "Yours" and chosen at first.
import { useState } from "react";
import type { RecordsMeta } from "../../shared/api/leagueAnswers";
import { useGameState } from "../../shared/game/gameContext";
import { Select } from "../../shared/widgets/Select";

export type ProgramRef = RecordsMeta["programs"][number];

// The program chosen (the user's until another is picked) and the select that chooses it.
export function useProgramChoice(programs: readonly ProgramRef[]) {
  const user = useGameState().user_program_id;
  const [chosen, setChosen] = useState<number | null>(null);
  const programId = chosen ?? user ?? programs[0]?.id ?? null;
  const program = programs.find((p) => p.id === programId);
  const select = (
    <Select
      label="Program"
      search
      value={programId}
      options={programs.map((p) => ({ value: p.id, label: p.id === user ? `${p.school} (Yours)` : p.school }))}
      onChange={setChosen}
    />
  );
  return { program, select };
}
