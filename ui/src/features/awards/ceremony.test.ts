import { describe, expect, it } from "vitest";
import { ceremonyView } from "./awardFixtures";
import {
  ceremonySteps,
  coachFinalists,
  isContested,
  isShown,
  playerFinalists,
  programTally,
  revealedAwards,
  shownKey,
  stepWinner,
  userPlayers,
} from "./ceremony";

const view = ceremonyView();
const steps = ceremonySteps(4);
const step = (key: string) => steps.find((s) => s.key === key)!;

describe("ceremony steps", () => {
  it("are the nation's seven, then the conference's", () => {
    expect(steps.map((s) => s.key)).toEqual([
      "n-player_of_year",
      "n-pitcher_of_year",
      "n-freshman_of_year",
      "n-coach_of_year",
      "n-team",
      "n-gold_glove",
      "n-silver_slugger",
      "4-player_of_year",
      "4-pitcher_of_year",
      "4-freshman_of_year",
      "4-coach_of_year",
      "4-team",
      "4-gold_glove",
      "4-silver_slugger",
    ]);
    expect(steps[4]!.label).toBe("All-Nationals");
    expect(steps[11]!.label).toBe("All-Conference");
  });

  it.each([
    ["n-player_of_year", true, 3],
    ["n-pitcher_of_year", false, 1], // no finalists kept: the winner alone, shown at once
    ["n-freshman_of_year", false, 1], // a single finalist
    ["n-coach_of_year", true, 2],
    ["n-team", false, 0], // team steps are never contested
    ["4-player_of_year", false, 1],
    ["4-pitcher_of_year", false, 0], // not awarded
  ])("%s contested %s with %d up for it", (key, contested, count) => {
    const s = step(key);
    expect(isContested(view, s, new Set())).toBe(contested);
    expect(s.kind === "coach_of_year" ? coachFinalists(view, s).length : playerFinalists(view, s).length).toBe(s.kind === "team" ? 0 : count);
  });

  it("lists finalists by last name and names the winner", () => {
    const s = step("n-player_of_year");
    expect(playerFinalists(view, s).map((f) => f.name)).toEqual(["Al Second", "Bo Third", "Zed Winner"]);
    expect(stepWinner(view, s)?.name).toBe("Zed Winner");
    expect(stepWinner(view, step("n-coach_of_year"))?.id).toBe(7);
    expect(stepWinner(view, step("4-pitcher_of_year"))).toBeNull();
    expect(isContested(view, s, new Set([s.key]))).toBe(false);
    expect(isShown(view, s, new Set(), s.key)).toBe(false);
    expect(isShown(view, step("n-freshman_of_year"), new Set(), "n-freshman_of_year")).toBe(true);
  });

  it("shows an uncontested step only once the ceremony comes to it", () => {
    // At the first step the team awards and the single finalist's award are still to come.
    for (const key of ["n-freshman_of_year", "n-team", "n-gold_glove", "4-team"]) {
      expect(isShown(view, step(key), new Set(), "n-player_of_year")).toBe(false);
      expect(isShown(view, step(key), new Set(), key)).toBe(true);
    }
    // Passed with "Next", a step is revealed and stays shown.
    expect(isShown(view, step("n-team"), new Set(["n-team"]), "n-gold_glove")).toBe(true);
  });
});

describe("the user's program", () => {
  it("orders its players by their best honour, then by last name", () => {
    const players = userPlayers(view.awards, 1);
    expect(players.map((p) => p.name)).toEqual(["Zed Winner"]);
    expect(players[0]!.honors).toEqual([
      "Player of the Year",
      "Conference Player of the Year",
      "All-National (First team)",
      "All-Conference",
      "Fielding Award",
    ]);
  });

  it("counts only what has been revealed until the summary", () => {
    const national = (revealed: Set<string>, current: string | null = "n-player_of_year") =>
      revealedAwards(view, steps, revealed, current)
        .filter((a) => a.conference_id === null)
        .map((a) => a.kind);
    // Nothing at the first step, not even the team awards that nobody contests.
    expect(national(new Set())).toEqual([]);
    expect(national(new Set(["n-player_of_year"]))).toContain("player_of_year");
    expect(national(new Set(["n-player_of_year"]), "n-team")).toEqual(expect.arrayContaining(["player_of_year", "all_american"]));
  });

  it("tallies its honours and coach awards", () => {
    expect(programTally(view, 1)).toMatchObject({
      honors: 6,
      playerAwards: 2,
      allAmericans: 1,
      allConference: 1,
      goldGloves: 1,
      silverSluggers: 0,
    });
    expect(programTally(view, 1).coachAwards.map((c) => c.coach_id)).toEqual([9]);
    expect(shownKey("my-save", 2031)).toBe("awards-shown:my-save:2031");
  });
});
