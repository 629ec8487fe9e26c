// The lineup commands with the shapes of their answers.
import { api } from "../../shared/api/client";
import type { Card, Depth, LineupView, Slot } from "../../shared/api/lineupAnswers";

export const loadLineup = () => api().lineup() as Promise<LineupView>;
export const saveLineup = (card: Card) => api().saveLineup({ card }) as Promise<LineupView>;
export const resetLineup = () => api().resetLineup() as Promise<LineupView>;
export const staffDepth = (order: readonly Slot[]) => api().autoDepth({ order }) as Promise<Depth[]>;
