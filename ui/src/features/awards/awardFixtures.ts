// Small award answers for the tests of the award screens and rules.
import type { AwardCeremony, AwardEntry, AwardKind, CoachAwardEntry } from "../../shared/api/awardsAnswers";

export function award(kind: AwardKind, player: number, extra: Partial<AwardEntry> = {}): AwardEntry {
  return {
    year: 2031,
    kind,
    conference_id: null,
    conference: null,
    team: 1,
    slot: null,
    player_id: player,
    name: `Pat Player${player}`,
    position: "SS",
    class: "JR",
    program_id: 1,
    school: "North State",
    nickname: "Owls",
    colors: { primary: "#112233", secondary: "#ffeedd" },
    line: ".313, 12 HR, 40 RBI",
    face_key: `${player}|Pat Player${player}|Town, ST`,
    extra_stats: [
      [".400", "OBP"],
      [".550", "SLG"],
      ["4.1", "WAR"],
      ["55", "G"],
      ["70", "H"],
      ["9", "SB"],
    ],
    ...extra,
  };
}

export function coach(id: number, rank: number, extra: Partial<CoachAwardEntry> = {}): CoachAwardEntry {
  return {
    year: 2031,
    conference_id: null,
    rank,
    coach_id: id,
    name: `Cal Coach${id}`,
    program_id: id,
    school: `School ${id}`,
    nickname: "Hawks",
    colors: { primary: "#223344", secondary: "#eeeeee" },
    w: 40,
    l: 18,
    rpi_rank: 9,
    finish: "super",
    poll_rank: null,
    ...extra,
  };
}

// The nation's player of the year with three finalists, a pitcher of the year without finalists,
// a single freshman finalist, coaches of the year, a first-team All-American and the user's
// conference (4) with its own player of the year.
export function ceremonyView(): AwardCeremony {
  const poy = award("player_of_year", 2, { name: "Zed Winner", program_id: 1 });
  return {
    coach_finalists: [coach(7, 1), coach(8, 2, { program_id: 1 }), coach(9, 1, { conference_id: 4, program_id: 1 })],
    conference_id: 4,
    conference: "East Conference",
    finalists: [
      { ...poy },
      award("player_of_year", 3, { name: "Al Second", program_id: 2 }),
      award("player_of_year", 4, { name: "Bo Third", program_id: 3 }),
      award("freshman_of_year", 5, { name: "Cy Fresh", program_id: 2 }),
      award("player_of_year", 2, { name: "Zed Winner", conference_id: 4, conference: "EC" }),
    ],
    awards: [
      poy,
      award("pitcher_of_year", 6, { name: "Dee Arm", position: "SP", program_id: 3, line: "10-2, 1.90 ERA, 120 SO" }),
      award("freshman_of_year", 5, { name: "Cy Fresh", program_id: 2 }),
      award("all_american", 2, { name: "Zed Winner", slot: "SS" }),
      award("all_american", 6, { name: "Dee Arm", slot: "SP", position: "SP", program_id: 3 }),
      award("all_american", 3, { name: "Al Second", slot: "OF", team: 2, program_id: 2 }),
      award("player_of_year", 2, { name: "Zed Winner", conference_id: 4, conference: "EC" }),
      award("all_conference", 2, { name: "Zed Winner", conference_id: 4, conference: "EC", slot: "SS" }),
      award("gold_glove", 2, { name: "Zed Winner", slot: "SS", line: "+4.2 Fld, +3.0 OAA, .985 FPCT" }),
    ],
  };
}
