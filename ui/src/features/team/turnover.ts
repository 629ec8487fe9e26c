// Roster turnover: the seniors who graduate, the players who return, the roster spots open for
// recruiting, and the notice of a released player.
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import type { ToastInput } from "../../shared/widgets/toastQueue";
import { playerName, positionOrder } from "./roster";

export const ROSTER_LIMIT = 34;

export type TurnoverGroup = "departing" | "returning";

export function isDeparting(player: Pick<RosterPlayer, "class">): boolean {
  return player.class === "SR";
}

// The group's players in position order, then by last and first name and id.
export function turnoverPlayers<P extends Pick<RosterPlayer, "id" | "class" | "position" | "first_name" | "last_name">>(
  roster: readonly P[],
  group: TurnoverGroup,
): P[] {
  return roster
    .filter((p) => isDeparting(p) === (group === "departing"))
    .sort(
      (a, b) =>
        positionOrder(a.position) - positionOrder(b.position) ||
        a.last_name.localeCompare(b.last_name) ||
        a.first_name.localeCompare(b.first_name) ||
        a.id - b.id,
    );
}

export interface TurnoverCounts {
  departing: number;
  returning: number;
  open: number;
}

export function turnoverCounts(roster: readonly Pick<RosterPlayer, "class">[]): TurnoverCounts {
  const departing = roster.filter(isDeparting).length;
  const returning = roster.length - departing;
  return { departing, returning, open: Math.max(0, ROSTER_LIMIT - returning) };
}

export function releaseToast(player: Pick<RosterPlayer, "first_name" | "last_name" | "position" | "class" | "ovr">): ToastInput {
  return { title: `Released ${playerName(player)}`, body: `${player.position} \u00b7 ${player.class} \u00b7 ${player.ovr} OVR` };
}
