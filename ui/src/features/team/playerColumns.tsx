// The player columns the team tables share: position, name with hometown, class, OVR and potential.
import type { RosterPlayer } from "../../shared/api/teamAnswers";
import { GradeChip, PositionTag, RatingChip } from "../../shared/widgets/Chips";
import type { Column } from "../../shared/widgets/DataTable";
import { PlayerLink } from "../../shared/widgets/Links";
import { HITTER_RATINGS, PITCHER_RATINGS } from "../../shared/format/ratings";
import { classOrder, playerName, positionOrder, potentialOrder, ratingOff, type RosterGroup } from "./roster";

type PlayerColumn = Column<RosterPlayer>;

export const POS_COLUMN: PlayerColumn = {
  key: "pos",
  label: "Pos",
  width: 52,
  sort: (p) => positionOrder(p.position),
  render: (p) => <PositionTag position={p.position} />,
};

export const NAME_COLUMN: PlayerColumn = {
  key: "name",
  label: "Name",
  clip: true,
  sort: (p) => `${p.last_name} ${p.first_name}`,
  render: (p) => (
    <>
      <PlayerLink playerId={p.id}>{playerName(p)}</PlayerLink>
      <div className="faint">{[p.hometown, p.home_state].filter(Boolean).join(", ")}</div>
    </>
  ),
};

// The name column of a table that scrolls sideways rather than cut a name: each name and hometown
// whole, on one line.
export const WHOLE_NAME_COLUMN: PlayerColumn = {
  ...NAME_COLUMN,
  clip: false,
  render: (p) => <div className="whole-lines">{NAME_COLUMN.render(p)}</div>,
};

export const YR_COLUMN: PlayerColumn = { key: "yr", label: "Yr", width: 44, sort: (p) => classOrder(p.class), render: (p) => p.class };

export const OVR_COLUMN: PlayerColumn = {
  key: "ovr",
  label: "OVR",
  width: 56,
  align: "right",
  sort: (p) => p.ovr,
  render: (p) => <RatingChip value={p.ovr} />,
};

export const POT_COLUMN: PlayerColumn = {
  key: "pot",
  label: "Pot",
  title: "Potential",
  width: 52,
  align: "center",
  sort: (p) => potentialOrder(p.potential),
  render: (p) => <GradeChip grade={p.potential} />,
};

// A group's ratings by short label, each a column.
export function ratingColumns(group: RosterGroup): PlayerColumn[] {
  const ratings = group === "pitchers" ? PITCHER_RATINGS : HITTER_RATINGS;
  return ratings.map(([key, short, long], i) => ({
    key,
    label: short,
    title: long,
    width: 52,
    align: "right",
    sort: (p) => p.ratings[i] ?? 0,
    render: (p) => <RatingChip value={p.ratings[i]} off={ratingOff(p.position, i)} />,
  }));
}
