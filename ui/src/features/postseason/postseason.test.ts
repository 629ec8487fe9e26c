import { afterEach, describe, expect, it } from "vitest";
import type { ScheduleGame } from "../../shared/api/scheduleAnswers";
import { DEFAULT_RULES } from "../../shared/season/leagueRules";
import { DEFAULT_NAMING, installNaming } from "../../shared/season/naming";
import {
  bracketSummary,
  gameLabel,
  nationalChampion,
  nextPostseasonGame,
  runStatus,
  runTitle,
  stageTabs,
  startTab,
  stepLabel,
  tabBrackets,
  teamState,
  userBrackets,
  userStanding,
} from "./brackets";
import { slotView, treeColumns } from "./fieldRounds";
import { bracketTip, conferenceTip, fieldTip, regionalTip } from "./rulesTips";
import type { Bracket, BracketGame } from "../../shared/api/postseasonAnswers";

let nextId = 1;
function bracket(stage: string, number: number, format: string, teams: [number, number, number][], extra: Partial<Bracket> = {}): Bracket {
  return {
    id: nextId++,
    stage,
    number,
    name: `${stage} ${number}`,
    format,
    champion_id: null,
    teams: teams.map(([program_id, w, l], i) => ({ seed: i + 1, program_id, school: `School ${program_id}`, w, l })),
    games: [],
    ...extra,
  };
}

function played(slot: number): BracketGame {
  return { id: 100 + slot, slot, day: 99 + slot, home_id: 1, away_id: 2, home_runs: 5, away_runs: 3 };
}

function scheduleGame(id: number, day: number, stage: string, runs: number | null, extra: Partial<ScheduleGame> = {}): ScheduleGame {
  return {
    id,
    day,
    week: 15,
    weekday: "Fri",
    stage,
    home: true,
    conference: false,
    opponent_id: 9,
    opponent: "Ridge U",
    runs_for: runs,
    runs_against: runs === null ? null : 0,
    managed: false,
    ...extra,
  };
}

afterEach(() => installNaming(DEFAULT_NAMING));

describe("bracket reading", () => {
  it("puts a team out at the format's loss limit or when another team won", () => {
    const de = bracket("regional", 1, "double_elim", [
      [1, 2, 0],
      [2, 1, 2],
      [3, 1, 1],
    ]);
    const single = bracket("conference", 10, "single", [
      [1, 0, 1],
      [3, 0, 0],
    ]);
    const decided = bracket(
      "super",
      1,
      "series",
      [
        [1, 2, 1],
        [3, 1, 2],
      ],
      { champion_id: 1 },
    );
    const cases: [Bracket, number, string][] = [
      [de, 1, "Live"],
      [de, 2, "Out"],
      [de, 3, "Live"],
      [single, 1, "Out"],
      [single, 3, "Live"],
      [decided, 1, "Won"],
      [decided, 3, "Out"],
      [de, 99, "Out"],
    ];
    for (const [b, id, state] of cases) expect(teamState(b, id), `${b.stage} ${id}`).toBe(state);
  });

  it("sums up a bracket by its state", () => {
    const teams: [number, number, number][] = [
      [1, 0, 0],
      [2, 0, 0],
      [3, 0, 0],
      [4, 0, 0],
    ];
    expect(bracketSummary(bracket("regional", 1, "double_elim", teams))).toBe("School 1 \u00b7 School 2 \u00b7 School 3 \u00b7 School 4");
    const live = bracket(
      "regional",
      1,
      "double_elim",
      [
        [1, 2, 0],
        [2, 0, 2],
        [3, 1, 1],
        [4, 1, 1],
      ],
      { games: [played(1)] },
    );
    expect(bracketSummary(live)).toBe("School 1 2-0 \u00b7 School 3 1-1 \u00b7 School 4 1-1");
    expect(
      bracketSummary(
        bracket(
          "super",
          1,
          "series",
          [
            [3, 1, 2],
            [1, 2, 1],
          ],
          { champion_id: 1, games: [played(1)] },
        ),
      ),
    ).toBe("School 1 def. School 3 2-1");
    expect(
      bracketSummary(
        bracket(
          "regional",
          1,
          "double_elim",
          [
            [1, 3, 1],
            [2, 1, 2],
          ],
          { champion_id: 1 },
        ),
      ),
    ).toBe("School 1 3-1");
  });

  it("labels games by format and slot", () => {
    const de = [1, 2, 3, 4, 5, 6, 7, 8].map((s) => gameLabel("double_elim", s));
    expect(de).toEqual(["G1", "G2", "Elim", "Winners", "Elim", "Final", "If Nec.", "G8"]);
    expect([gameLabel("series", 3), gameLabel("single", 1)]).toEqual(["G3", "Final"]);
  });
});

describe("the user's run", () => {
  const conf = bracket(
    "conference",
    31,
    "double_elim",
    [
      [7, 3, 1],
      [8, 1, 2],
    ],
    { name: "MWC Tournament", champion_id: 7 },
  );
  const regional = bracket(
    "regional",
    5,
    "double_elim",
    [
      [7, 1, 2],
      [9, 3, 0],
    ],
    { name: "Ridge U Regional", champion_id: 9 },
  );

  it("reads the first status that applies", () => {
    const next = scheduleGame(5, 101, "regional", null, { home: false });
    const cases: [string | null, Bracket[], ScheduleGame | null, string][] = [
      ["champion", [conf, regional], null, "National Champions"],
      ["out", [conf, regional], null, "Eliminated \u2014 Ridge U Regional"],
      ["out", [conf], null, "Missed the Field"],
      ["out", [], null, "Missed the Field"],
      ["alive", [conf], next, "Next: at Ridge U \u00b7 Regional"],
      ["alive", [conf], null, "Won the MWC Tournament"],
      ["alive", [bracket("conference", 41, "double_elim", [[8, 0, 0]]), regional], null, "Next round TBD"],
      ["alive", [bracket("conference", 41, "double_elim", [[8, 0, 0]])], null, "Awaiting the Field"],
    ];
    for (const [standing, brackets, game, text] of cases) {
      expect(runStatus({ standing: standing as never, brackets, user: 7, next: game }), text).toBe(text);
    }
  });

  it("takes the standing from the decided final once the postseason phase is over", () => {
    const final = bracket(
      "final",
      1,
      "series",
      [
        [7, 2, 0],
        [9, 0, 2],
      ],
      { champion_id: 9 },
    );
    expect(userStanding(null, [conf, final], 7)).toBe("out");
    expect(userStanding(null, [conf, final], 9)).toBe("champion");
    expect(userStanding(null, [conf], 7)).toBeNull();
    expect(userStanding("alive", [conf, final], 7)).toBe("alive");
  });

  it("names the steps and the section after the user's latest bracket", () => {
    installNaming({ ...DEFAULT_NAMING, series_short: "MCS", finals: "Grand Finals" });
    const cws = bracket("cws", 1, "double_elim", [[7, 0, 0]]);
    const final = bracket("final", 1, "series", [[7, 0, 0]]);
    const mine = userBrackets([final, cws, regional, conf, bracket("super", 2, "series", [[8, 0, 0]])], 7);
    expect(mine.map(stepLabel)).toEqual(["MWC Tournament", "Regional", "MCS", "Finals"]);
    expect(runTitle(mine, 7)).toBe("School 7");
    expect(runTitle([], 7)).toBe("Your run");
  });

  it("finds the next postseason game in day order, skipping the regular season and played games", () => {
    const schedule = [
      scheduleGame(4, 104, "regional", null),
      scheduleGame(1, 40, "regular", null),
      scheduleGame(3, 101, "regional", 4),
      scheduleGame(2, 103, "conference", null),
    ];
    expect(nextPostseasonGame(schedule)?.id).toBe(2);
    expect(nextPostseasonGame([scheduleGame(1, 40, "regular", null)])).toBeNull();
  });

  it("crowns the national champion with his record over every bracket", () => {
    const final = bracket(
      "final",
      1,
      "series",
      [
        [7, 2, 1],
        [9, 1, 2],
      ],
      { champion_id: 7 },
    );
    expect(nationalChampion([conf, regional, final])).toEqual({ program_id: 7, school: "School 7", w: 6, l: 4 });
    expect(nationalChampion([conf, { ...final, champion_id: null }])).toBeNull();
  });
});

describe("stage tabs and the field tree", () => {
  it("offers the tabs of the stages that exist and opens on the latest", () => {
    installNaming({ ...DEFAULT_NAMING, series_short: "MCS" });
    const conf = bracket("conference", 10, "double_elim", []);
    const final = bracket("final", 1, "series", []);
    const cws = bracket("cws", 2, "double_elim", []);
    expect(stageTabs([conf], 64).map((t) => t.label)).toEqual(["Conf Tourneys"]);
    expect(startTab([conf])).toBe("conference");
    expect(startTab([])).toBe("conference");
    const all = [conf, bracket("regional", 1, "double_elim", []), cws, final];
    expect(stageTabs(all, 32).map((t) => t.label)).toEqual(["Field of 32", "Conf Tourneys", "Regionals", "MCS"]);
    expect(startTab(all)).toBe("cws");
    expect(tabBrackets([cws, final, bracket("cws", 1, "double_elim", [])], "cws").map((b) => `${b.stage} ${b.number}`)).toEqual(["final 1", "cws 1", "cws 2"]);
  });

  it("feeds each round from the one before in tree order", () => {
    const cases: [number, string[]][] = [
      [64, ["regional:1,16,4,13,5,12,8,9,2,15,3,14,6,11,7,10", "super:1,4,5,8,2,3,6,7", "cws:1,2", "final:1"]],
      [32, ["regional:1,4,5,8,2,3,6,7", "cws:1,2", "final:1"]],
      [16, ["super:1,4,5,8,2,3,6,7", "cws:1,2", "final:1"]],
      [8, ["cws:1,2", "final:1"]],
    ];
    for (const [field, columns] of cases) {
      expect(
        treeColumns(field).map((c) => `${c[0]!.stage}:${c.map((s) => s.number).join(",")}`),
        String(field),
      ).toEqual(columns);
    }
  });

  it("fills a slot with the champion, the bracket's name or a placeholder", () => {
    installNaming({ ...DEFAULT_NAMING, series_short: "MCS" });
    const decided = bracket(
      "regional",
      3,
      "double_elim",
      [
        [5, 3, 0],
        [6, 0, 2],
      ],
      { champion_id: 5 },
    );
    const open = bracket("super", 2, "series", [[5, 0, 0]], { name: "Ridge U Super Regional" });
    const brackets = [decided, open];
    expect(slotView(brackets, { stage: "regional", number: 3 })).toMatchObject({ kind: "champion", school: "School 5", record: "3-0" });
    expect(slotView(brackets, { stage: "super", number: 2 })).toMatchObject({ kind: "bracket", text: "Ridge U Super" });
    const placeholders = [
      slotView(brackets, { stage: "regional", number: 4 }),
      slotView(brackets, { stage: "super", number: 1 }),
      slotView(brackets, { stage: "cws", number: 2 }),
      slotView(brackets, { stage: "final", number: 1 }),
    ];
    expect(placeholders.map((s) => (s.kind === "placeholder" ? s.text : s.kind))).toEqual(["Regional 4", "Super 1", "MCS 2", "National Champion"]);
  });
});

describe("rules tips", () => {
  it("describes the field and the regionals by size and bids, with the round names rewritten", () => {
    installNaming({ ...DEFAULT_NAMING, series: "Meridian Series", series_short: "MS" });
    expect(fieldTip(DEFAULT_RULES).format[0]).toBe("64 teams: Regionals \u2192 Supers \u2192 MS \u2192 Finals.");
    expect(fieldTip({ ...DEFAULT_RULES, field: 32, automatic_bids: false })).toEqual({
      title: "Field of 32",
      format: ["32 teams: Regionals \u2192 MS \u2192 Finals.", "Losses reset each round; no ten-run rule."],
      stakes: [
        "Bracket winners advance; Finals winner is national champion.",
        "No automatic bids; national field chosen by RPI.",
        "RPI ranks results and schedule strength.",
      ],
    });
    expect(regionalTip(DEFAULT_RULES).stakes[0]).toBe("Winners advance to Super Regionals.");
    expect(regionalTip({ ...DEFAULT_RULES, field: 32 }).format[0]).toBe("8 four-team brackets; 2 losses and you're out.");
    expect(regionalTip({ ...DEFAULT_RULES, field: 32 }).stakes[0]).toBe("Winners advance to the Meridian Series.");
    expect(conferenceTip({ ...DEFAULT_RULES, conference_tournaments: "none" }).stakes[0]).toBe("Regular-season winner is conference champion.");
  });

  it("tells a pod from a whole conference tournament and marks the final's reset", () => {
    const pod1 = bracket("conference", 31, "double_elim", [], { name: "MWC Pod 1" });
    const pod2 = bracket("conference", 32, "double_elim", []);
    const title = bracket("conference", 30, "single", []);
    const alone = bracket("conference", 41, "double_elim", []);
    const final = bracket("final", 1, "series", [], { name: "National Finals" });
    const all = [pod1, pod2, title, alone, final];
    expect(bracketTip(pod1, all, DEFAULT_RULES).stakes[0]).toBe("Winner faces the other pod winner in a 1-game championship.");
    expect(bracketTip(alone, all, DEFAULT_RULES).stakes[0]).toBe("Winner is conference champion.");
    expect(bracketTip(title, all, DEFAULT_RULES).format).toEqual(["1 game; winner takes all.", "Pod losses reset for this game."]);
    expect(bracketTip(final, all, DEFAULT_RULES).format).toEqual([
      "Best of 3; first to 2 wins.",
      "Game 3 only if tied 1\u20131.",
      "Earlier-round losses reset.",
    ]);
  });
});
