// Fatigue: a tiring pitcher loses his fatigue from his fastball, offspeed and control (ratings 1
// to 3 of the pitcher set); his stamina and IQ hold.

export function tiresRating(index: number): boolean {
  return index >= 1 && index <= 3;
}

// A pitcher's rating at `index` as it plays today.
export function ratingToday(ratings: readonly number[], index: number, fatigue: number): number {
  const rating = ratings[index] ?? 0;
  return fatigue > 0 && tiresRating(index) ? rating - fatigue : rating;
}

// The label over his pitch count: "Pitches", or how much he has lost once he tires.
export function pitchesLabel(fatigue: number): string {
  const lost = Math.round(fatigue);
  return lost > 0 ? `Pitches \u00b7 tiring, \u2212${lost}` : "Pitches";
}
