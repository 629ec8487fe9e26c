// Layout rules of the charts.

// Indices of the season labels to show when each label needs `space` px, always keeping the last.
export function thinLabels(count: number, width: number, space = 48): number[] {
  if (count <= 0) return [];
  const fit = Math.max(1, Math.floor(width / space));
  const every = Math.max(1, Math.ceil(count / fit));
  const keep: number[] = [];
  for (let i = count - 1; i >= 0; i -= every) keep.unshift(i);
  return keep;
}

// Labels of parts at least `min` px high, pushed apart so that neighbours are at least `gap` px apart.
export function placeLabels(parts: { name: string; center: number; height: number }[], min = 14, gap = 14): { name: string; y: number }[] {
  const tall = parts.filter((p) => p.height >= min).sort((a, b) => a.center - b.center);
  const placed: { name: string; y: number }[] = [];
  for (const p of tall) {
    const previous = placed[placed.length - 1];
    placed.push({ name: p.name, y: previous && p.center - previous.y < gap ? previous.y + gap : p.center });
  }
  return placed;
}
