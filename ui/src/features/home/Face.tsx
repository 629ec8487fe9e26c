// A player's portrait on Home: the user's players are found on his roster; a probable starter
// brings his own seed and school.
import type { Colors } from "../../shared/api/programAnswers";
import { Portrait } from "../../shared/portrait/Portrait";
import { classYear, playerSeed } from "../../shared/portrait/traits";
import { useUserTeam } from "../../shared/game/gameContext";

export function RosterFace({ playerId, name, size }: { playerId: number; name: string; size: number }) {
  const { program, roster } = useUserTeam();
  const player = roster?.find((p) => p.id === playerId);
  const seed = player ? playerSeed(player) : `${playerId}|${name}`;
  return <Portrait seed={seed} colors={program?.colors} school={program?.school} year={classYear(player?.class)} size={size} />;
}

export function StarterFace({
  starter,
  colors,
  school,
}: {
  starter: { player_id: number; first_name: string; last_name: string; hometown: string; home_state: string; class: string };
  colors: Colors | undefined;
  school: string | undefined;
}) {
  const seed = playerSeed({ ...starter, id: starter.player_id });
  return <Portrait seed={seed} colors={colors} school={school} year={classYear(starter.class)} size={40} />;
}
