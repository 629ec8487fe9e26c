import { describe, expect, it } from "vitest";
import type { DevelopmentEntry } from "../../shared/api/historyAnswers";
import type { RosterPlayer, TrainingPick } from "../../shared/api/teamAnswers";
import { byGain, classTable, developmentTiles, highlightLine, highlights, ratingLongName, signedTenth } from "./development";
import { gainToast, pickTag, picksLeftText, ratingButtons, trainButtonText, trainees } from "./training";
import { rosterPlayer } from "../../shared/testing/shellFixtures";

function player(id: number, position: string, cls: string, ovr: number): RosterPlayer {
  const pitcher = position === "SP" || position === "RP";
  const ratings = pitcher ? [41, 52, 63, 44, 55] : [41, 52, 63, 44, 55, 66, 37, 48];
  return rosterPlayer({ id, first_name: "P", last_name: String(id), position, class: cls, ovr, ratings });
}

describe("who can be trained", () => {
  it("leaves out the incoming class and orders each group by position, OVR and id", () => {
    const roster = [
      player(1, "SS", "SR", 50),
      player(2, "C", "JR", 45),
      player(3, "SS", "SO", 55),
      player(4, "C", "IN", 60),
      player(5, "RP", "FR", 40),
      player(6, "SP", "SO", 40),
      player(7, "SS", "FR", 55),
    ];
    expect(trainees(roster, "hitters").map((p) => p.id)).toEqual([2, 3, 7, 1]);
    expect(trainees(roster, "pitchers").map((p) => p.id)).toEqual([6, 5]);
  });
});

describe("the rating buttons", () => {
  const picks: TrainingPick[] = [
    { player_id: 2, rating: "Contact", gain: 3 },
    { player_id: 2, rating: "Power", gain: 0 },
    { player_id: 9, rating: "Eye", gain: 2 },
  ];

  it("shows two picks on one player as two tags and both buttons done", () => {
    const buttons = ratingButtons(player(2, "C", "JR", 45), picks, false);
    expect(buttons.map((b) => [b.label, b.done, b.disabled])).toEqual([
      ["Contact", 3, true],
      ["Power", 0, true],
      ["Eye", null, false],
      ["Speed", null, false],
      ["C Glove", null, false],
      ["IF Glove", null, false],
      ["OF Glove", null, false],
      ["Arm", null, false],
    ]);
    expect(picks.filter((p) => p.player_id === 2).map(pickTag)).toEqual(["Contact +3", "Power +0"]);
  });

  it("shows a catcher's outfield glove off with the reason, yet trainable", () => {
    const glove = ratingButtons(player(2, "C", "JR", 45), [], false)[6]!;
    expect(glove).toMatchObject({ label: "OF Glove", short: "OF Gl", off: true, disabled: false, value: 37 });
    expect(glove.title).toBe("OF Glove \u00b7 doesn't count at C");
  });

  it("labels a pitcher's five ratings and locks every button while a pick runs", () => {
    const buttons = ratingButtons(player(6, "SP", "SO", 40), [], true);
    expect(buttons.map((b) => b.label)).toEqual(["Stamina", "Fastball", "Offspeed", "Control", "IQ"]);
    expect(buttons.every((b) => b.disabled && !b.off)).toBe(true);
  });

  it.each([
    ["Contact", 2, "Train Contact"],
    [null, 2, "Pick a Rating"],
    ["Contact", 0, "No Picks Left"],
    [null, 0, "No Picks Left"],
  ])("the button with %s chosen and %s left reads %s", (choice, left, text) => {
    expect(trainButtonText(choice, left)).toBe(text);
  });

  it("counts the picks left, never below none", () => {
    expect(picksLeftText({ used: 1, max: 4 })).toBe("3 of 4 picks left");
    expect(picksLeftText({ used: 5, max: 4 })).toBe("0 of 4 picks left");
  });

  it.each([
    [3, { title: "Arm +3", body: "Cal Mitt", tone: "good" }],
    [0, { title: "Arm +0", body: "Cal Mitt" }],
  ])("a gain of %s toasts", (gain, toast) => {
    expect(gainToast("Arm", gain, "Cal Mitt")).toEqual(toast);
  });
});

function entry(player_id: number, cls: string, before: number, after: number, potential = "B"): DevelopmentEntry {
  return { player_id, name: `P${player_id}`, position: "SS", class: cls, potential, ovr_before: before, ovr_after: after, expected: 2.5, ratings: [] };
}

describe("the development report", () => {
  const rows = [entry(1, "SO", 50, 54), entry(2, "FR", 40, 47), entry(3, "JR", 60, 60), entry(4, "SR", 62, 61), entry(5, "FR", 38, 40), entry(6, "SO", 45, 49)];

  it("sums the tiles", () => {
    expect(developmentTiles(rows)).toEqual({ players: 6, average: "+2.7", improved: "4 of 6", best: "+7" });
    expect(developmentTiles([])).toEqual({ players: 0, average: "0.0", improved: "0 of 0", best: "--" });
    expect(developmentTiles([entry(1, "SR", 60, 59)]).average).toBe("\u22121.0");
  });

  it("picks the highlights, equal gains by id", () => {
    const [jumps, freshmen, stalled] = highlights(rows);
    expect(jumps!.rows.map((r) => r.player_id)).toEqual([2, 1, 6]);
    expect(freshmen!.rows.map((r) => r.player_id)).toEqual([2, 5]);
    expect(stalled!.rows.map((r) => r.player_id)).toEqual([4, 3]);
    expect(highlights([entry(1, "SO", 50, 54)])[2]!.rows).toEqual([]);
    expect(byGain(rows).map((r) => r.player_id)).toEqual([2, 1, 6, 5, 3, 4]);
  });

  it("averages by class in class order, and has no table for one class", () => {
    expect(classTable(rows)).toEqual([
      { cls: "FR", players: 2, average: "+4.5" },
      { cls: "SO", players: 2, average: "+4.0" },
      { cls: "JR", players: 1, average: "0.0" },
      { cls: "SR", players: 1, average: "\u22121.0" },
    ]);
    expect(classTable([entry(1, "FR", 40, 44), entry(2, "FR", 40, 41)])).toEqual([]);
  });

  it("writes a highlight's line and the signed tenths", () => {
    expect(highlightLine(entry(2, "FR", 40, 47, "A-"))).toBe("SS \u00b7 FR \u00b7 A- \u00b7 40 \u2192 47");
    expect([2.5, 0.04, -0.6].map(signedTenth)).toEqual(["+2.5", "0.0", "\u22120.6"]);
    expect(["c_glove", "iq", "Contact"].map(ratingLongName)).toEqual(["Catcher glove", "IQ", "Contact"]);
  });
});
