import { describe, expect, it } from "vitest";
import type { PlaceEntry, SigningEntry, SigningReport } from "../../shared/api/recruitingAnswers";
import { ordinal } from "../../shared/format/format";
import { leads, rankAt, recommendedPicks, reportFoot, reportHead, reportTimes, spotsMeter, waitingList, waveEyebrow, waveFoot, waveHeading } from "./signing";
import { recruitRow } from "./recruitingTestKit";

const line = (place: number): PlaceEntry => ({ place, out: 0, ahead: [], next: null });

describe("leads and the waiting list", () => {
  const rows = [
    recruitRow({ id: 1, stars: 3, need: 0.9, leading: true, line: line(1) }),
    recruitRow({ id: 2, stars: 4, need: 0.2, leading: true, line: line(1) }),
    recruitRow({ id: 3, stars: 3, need: 0.95, leading: true, line: line(1) }),
    recruitRow({ id: 4, stars: 5, leading: true, line: line(1), signed_with: "Home U" }),
    recruitRow({ id: 5, stars: 2, line: line(3), pitches: 1 }),
    recruitRow({ id: 6, stars: 5, line: line(3), favorite: true }),
    recruitRow({ id: 7, stars: 1, line: line(2), pitches: 2 }),
    recruitRow({ id: 8, stars: 5, line: line(2) }),
    recruitRow({ id: 9, stars: 5, line: null, pitches: 2 }),
  ];
  it("leads go by stars, then need; the signed are left out", () => {
    expect(leads(rows).map((r) => r.id)).toEqual([2, 3, 1]);
  });
  it("waits on the pitched or starred with a line, by place then stars", () => {
    expect(waitingList(rows).map((r) => r.id)).toEqual([7, 6, 5]);
  });
  it("keeps only the recommended who still lead", () => {
    expect([...recommendedPicks([3, 8, 1], leads(rows))]).toEqual([3, 1]);
  });
});

describe("the wave", () => {
  it.each([
    [1, 2, "1 recruit picks you first"],
    [3, 0, "3 recruits pick you first"],
    [0, 2, "No one picks you first"],
    [0, 0, "Roster full"],
  ])("%i leads with %i open read %j", (n, open, heading) => {
    expect(waveHeading(n, open)).toBe(heading);
  });

  it.each([
    // leads, picks, open: spots, error, button
    [3, 3, 2, "2 spots open", true, "Sign 3"],
    [3, 2, 2, "0 spots left after this wave", false, "Sign 2 \u00b7 Pass 1"],
    [3, 0, 2, "2 spots left after this wave", false, "Pass on All"],
    [2, 2, 5, "3 spots left after this wave", false, "Sign 2"],
    [0, 0, 4, "4 spots left after this wave", false, "Next Wave"],
    [0, 0, 0, "0 spots left after this wave", false, "Finish Signing"],
  ])("%i leads, %i picked, %i open", (n, picks, open, spots, error, button) => {
    expect(waveFoot(n, picks, open)).toEqual({ spots, error, button, enabled: !error });
  });

  it("fills the spots meter with the picks that fit", () => {
    expect(spotsMeter(4, 3, 2)).toEqual({ value: 6, max: 6 });
    expect(spotsMeter(4, 1, 2)).toEqual({ value: 5, max: 6 });
  });

  it.each([
    [1234, 0, null, "1,234 unsigned nationally"],
    [12, 150, 7, "12 unsigned nationally \u00b7 Class rank 7th"],
  ])("the eyebrow with %i on the board and %i points", (onBoard, points, rank, text) => {
    expect(waveEyebrow(onBoard, points, rank, ordinal)).toBe(text);
  });
});

function entry(i: number): SigningEntry {
  return {
    recruit_id: i,
    name: `R ${i}`,
    position: "SS",
    stars: 3,
    national_rank: i,
    school: "Home U",
    colors: { primary: "#000000", secondary: "#ffffff" },
    wave: 1,
    passed: false,
  };
}

function report(extra: Partial<SigningReport>): SigningReport {
  return {
    first_wave: 1,
    last_wave: 1,
    signed: [],
    lost: [],
    moves: [],
    national: [],
    national_count: 0,
    class_before: { rank: 0, points: 0 },
    class_after: { rank: 0, points: 0 },
    done: false,
    ...extra,
  };
}

describe("signing results", () => {
  it.each([
    [{ first_wave: 2, last_wave: 4, national_count: 1500 }, "Waves 2\u20134 \u00b7 1,500 signed nationally", "No Signings"],
    [{ first_wave: 3, last_wave: 3, signed: [entry(1), entry(2)] }, "Wave 3 \u00b7 0 signed nationally", "2 Signed"],
    [{ done: true, signed: [entry(1)] }, "Wave 1 \u00b7 0 signed nationally", "Signing Complete"],
  ])("%j reads %j and %j", (extra, eyebrow, title) => {
    expect(reportHead(report(extra))).toEqual({ eyebrow, title });
  });

  it("spaces ten signings 240 ms apart and starts the class rank after them", () => {
    const signed = Array.from({ length: 10 }, (_, i) => entry(i + 1));
    const times = reportTimes(report({ signed, class_after: { rank: 3, points: 500 } }));
    expect(times.signed.slice(0, 3)).toEqual([350, 590, 830]);
    expect(times.classRank).toBe(350 + 2400 + 250);
  });

  it("spaces few signings 450 ms apart and lines up the later sections", () => {
    const move = { recruit_id: 9, name: "M", position: "C", stars: 2, before: line(3), after: line(1) };
    const times = reportTimes(
      report({ signed: [entry(1), entry(2)], moves: [move, move], lost: [entry(3)], national: [entry(4), entry(5)], class_after: { rank: 3, points: 200 } }),
    );
    const f = 350 + 900 + 250;
    const p = f + 900;
    expect(times).toEqual({
      signed: [350, 800],
      classRank: f,
      moves: [p, p + 450],
      lost: [p + 900 + 700],
      national: [p + 1600 + 200 + 300, p + 1600 + 200 + 300 + 140],
    });
  });

  it("shows no class rank without class points and starts at once without signings", () => {
    const times = reportTimes(report({ lost: [entry(3)] }));
    expect(times.classRank).toBeNull();
    expect(times.lost).toEqual([350]);
  });

  it.each([
    [5, 2, 0, 5],
    [5, 2, 800, 2],
    [5, 2, 400, 2],
    [1, 9, 200, 6],
  ])("the rank from %i to %i after %i ms reads %i", (from, to, t, shown) => {
    expect(rankAt(from, to, t)).toBe(shown);
  });

  it.each([
    [true, false, "Board cleared. Walk-ons fill open spots.", "Done"],
    [false, false, "Space to skip", "Next Wave"],
    [false, true, "New leads are up.", "Next Wave"],
  ])("done %s skipped %s", (done, skipped, text, button) => {
    expect(reportFoot(done, skipped)).toEqual({ text, button });
  });
});
