import { describe, expect, it } from "vitest";
import type { ScheduleGame } from "../api/scheduleAnswers";
import { installNaming } from "./naming";
import { finishedGames, gameLabel, isFinished, isWon, resultText, weekOrStage } from "./games";

function game(stage: string, runs_for: number | null, runs_against: number | null, week = 3, weekday = "Tue"): ScheduleGame {
  return { id: 1, day: 0, week, weekday, stage, home: true, conference: false, opponent_id: 2, opponent: "Other U", runs_for, runs_against, managed: false };
}

describe("game labels", () => {
  it.each([
    ["regular", 3, "Tue", "Wk 3 \u00b7 Tue", "Week 3"],
    ["regional", 15, "Sat", "Regional \u00b7 Sat", "Regional"],
    ["final", 17, "Mon", "National Finals \u00b7 Mon", "National Finals"],
  ])("a %s game in week %i on %s reads %s", (stage, week, weekday, label, short) => {
    expect(gameLabel(game(stage, null, null, week, weekday))).toBe(label);
    expect(weekOrStage(game(stage, null, null, week, weekday))).toBe(short);
  });

  it("names the postseason rounds by the save's naming", () => {
    installNaming({ series: "Summit Series", finals: "Summit Finals" });
    try {
      expect(gameLabel(game("cws", null, null, 16, "Fri"))).toBe("Summit Series \u00b7 Fri");
      expect(gameLabel(game("final", null, null, 17, "Mon"))).toBe("Summit Finals \u00b7 Mon");
    } finally {
      installNaming(null);
    }
  });
});

describe("finished and won games", () => {
  it.each([
    [null, null, false, false, ""],
    [5, 3, true, true, "W 5-3"],
    [2, 7, true, false, "L 2-7"],
    [0, 0, true, false, "L 0-0"],
    [4, null, false, false, ""],
  ])("runs %s-%s: finished %s, won %s, reads %j", (runsFor, runsAgainst, finished, won, text) => {
    const g = game("regular", runsFor, runsAgainst);
    expect(isFinished(g)).toBe(finished);
    expect(isWon(g)).toBe(won);
    expect(resultText(g)).toBe(text);
  });

  it("keeps the finished games in their order", () => {
    const games = [
      { ...game("regular", 1, 2), id: 1 },
      { ...game("regular", null, null), id: 2 },
      { ...game("regional", 6, 0), id: 3 },
    ];
    expect(finishedGames(games).map((g) => g.id)).toEqual([1, 3]);
  });
});
