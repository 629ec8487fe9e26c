// Which of a year's carvings a season review shows: National Review the national and conference
// mountains; Team Review the user's program mountain and every carving of one of its players, each
// player once (on his program carving when there is one, else his first) with the other mountains
// he was carved on.
import type { RushmoreCarving } from "../../shared/api/awardsAnswers";

export type Review = "national" | "team";

export interface ShownCarving {
  carving: RushmoreCarving;
  also: string[];
}

export function reviewCarvings(carvings: readonly RushmoreCarving[], review: Review, programId: number | null): ShownCarving[] {
  if (review === "national") return carvings.filter((c) => c.scope !== "program").map((carving) => ({ carving, also: [] }));
  const ours = carvings.filter((c) => c.scope === "program" || c.face.program_id === programId);
  const byPlayer = new Map<number, RushmoreCarving[]>();
  for (const c of ours) byPlayer.set(c.face.player_id, [...(byPlayer.get(c.face.player_id) ?? []), c]);
  return [...byPlayer.values()].map((list) => {
    const shown = list.find((c) => c.scope === "program") ?? list[0]!;
    return { carving: shown, also: list.filter((c) => c !== shown).map((c) => c.title) };
  });
}
