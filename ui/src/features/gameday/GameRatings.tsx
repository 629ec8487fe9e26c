// A batter's hitting ratings and a pitcher's ratings as chips, the pitcher's as they play today.
import type { GamePlayer } from "../../shared/api/gameDayAnswers";
import { HITTER_RATINGS, PITCHER_RATINGS } from "../../shared/format/ratings";
import { RatingChip } from "../../shared/widgets/Chips";
import { ratingToday } from "./fatigue";

export function BatterRatings({ p }: { p: GamePlayer | undefined }) {
  return (
    <div className="gd-ratings">
      {HITTER_RATINGS.slice(0, 4).map(([key, short, long], i) => (
        <span key={key} title={long}>
          <span className="faint">{short}</span> <RatingChip value={p?.ratings[i]} />
        </span>
      ))}
    </div>
  );
}

export function PitcherRatings({ p, fatigue = 0 }: { p: GamePlayer | undefined; fatigue?: number }) {
  if (!p) return null;
  return (
    <div className="gd-ratings">
      {PITCHER_RATINGS.map(([key, short, long], i) => (
        <span key={key} title={long}>
          <span className="faint">{short}</span> <RatingChip value={ratingToday(p.ratings, i, fatigue)} />
        </span>
      ))}
    </div>
  );
}
