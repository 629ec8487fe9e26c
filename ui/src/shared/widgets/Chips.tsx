import { ratingChip } from "../format/ratings";

export function RatingChip({ value, off }: { value: number | readonly [number, number] | null | undefined; off?: boolean }) {
  const chip = ratingChip(value, off);
  return <span className={["chip", chip.heat ?? "", chip.wide ? "wide" : ""].filter(Boolean).join(" ")}>{chip.text}</span>;
}

export function GradeChip({ grade }: { grade: string | null | undefined }) {
  if (!grade) {
    return (
      <span className="chip" title="Not scouted">
        ?
      </span>
    );
  }
  return <span className={`chip grade-${grade.charAt(0).toUpperCase()}`}>{grade}</span>;
}

export function Stars({ n }: { n: number }) {
  return (
    <span className="stars" role="img" aria-label={`${n} stars`}>
      {Array.from({ length: 5 }, (_, i) => (
        <span key={i} className={i < n ? "lit" : undefined}>
          ★
        </span>
      ))}
    </span>
  );
}

export function PositionTag({ position }: { position: string }) {
  return <span className="pos-tag">{position}</span>;
}
