// The answers against their types: one bridge plays a short year of a small league (16 programs,
// a field of 8) through the commands, calling every command the interface types on the way, and
// keeps each live answer. Each answer is checked against its type in CommandAnswers
// (src/shared/api/commandTypes.ts): no key missing, none extra, every value of its kind. A command
// never answered is a fault too, but for the few this run cannot call (listed with the reason).
import assert from "node:assert/strict";
import { answerContract } from "./answerContract.mjs";
import { invoke, startBridge } from "./harness.mjs";

export const tests = [];
const test = (name, fn) => tests.push({ name, fn });

const CONFERENCES = "abbrev,name\nEST,Eastern League\nWST,Western League\n";
const PROGRAMS = [
  "conference,school,nickname,city,state,lat,lon,prestige",
  ...["Albany,NY,42.7,-73.8", "Boston,MA,42.4,-71.1", "Hartford,CT,41.8,-72.7", "Newark,NJ,40.7,-74.2"]
    .concat(["Dover,DE,39.2,-75.5", "Trenton,NJ,40.2,-74.8", "Scranton,PA,41.4,-75.7", "Utica,NY,43.1,-75.2"])
    .map((place, i) => `EST,East ${i + 1},Owls,${place},${80 - i * 5}`),
  ...["Fresno,CA,36.7,-119.8", "Reno,NV,39.5,-119.8", "Eugene,OR,44.1,-123.1", "Tucson,AZ,32.2,-110.9"]
    .concat(["Boise,ID,43.6,-116.2", "Provo,UT,40.2,-111.7", "Spokane,WA,47.7,-117.4", "Salem,OR,44.9,-123.0"])
    .map((place, i) => `WST,West ${i + 1},Hawks,${place},${78 - i * 5}`),
].join("\n");
const RULES = {
  field: 8,
  automatic_bids: true,
  conference_tournaments: "four_team",
  hosting_standards: true,
  conference_weekends: 6,
  midweek_games: false,
  coach_firing: true,
};

// The commands this run does not call, and why.
const NOT_CALLED = {
  quit_app: "it ends the bridge",
  accept_offer: "a short year makes a job offer only by chance (taken when made); it answers the game state as advance does",
};

// Commands that answer the same type, one of which the year's money may refuse: the save's seed decides
// whether the reserves cover both a project and a renovation, so one answered stands for the other
// when the other was refused only for the money.
const SAME_ANSWER = { start_project: "renovate", renovate: "start_project" };
const REFUSED_FOR_MONEY = "not enough in reserves";

// Calls commands on one bridge and keeps every answer by command.
function recorder(bridge) {
  const answers = new Map();
  const refusals = new Map();
  const call = async (name, args = {}) => {
    const answer = await invoke(bridge, name, args);
    if (answer.ok) {
      if (!answers.has(name)) answers.set(name, []);
      answers.get(name).push(answer.value);
    } else {
      refusals.set(name, `${JSON.stringify(args)}: ${JSON.stringify(answer.value)}`);
    }
    return answer;
  };
  const must = async (name, args = {}) => {
    const answer = await call(name, args);
    assert.equal(answer.ok, true, `${name} ${JSON.stringify(args)}: ${JSON.stringify(answer.value)}`);
    return answer.value;
  };
  return { answers, refusals, call, must };
}

// The reads of a save that any phase answers, for the user's program and one other.
async function readEverything(r, state, other) {
  const mine = state.user_program_id;
  const year = state.year;
  for (const name of ["game_state", "take_unlocks", "league_rules", "league", "list_programs", "player_ratings", "position_board", "lineup"])
    await r.call(name);
  for (const name of ["standings", "standings_odds", "brackets", "season_preview", "records_meta", "program_ledger", "season_review", "history_timeline"])
    await r.call(name);
  for (const name of ["budget", "coach_market", "coaching_career", "mandate", "career_pennants", "evaluation", "training", "class_rankings"])
    await r.call(name);
  for (const name of ["recruiting_state", "recruits", "rushmore_candidates", "achievements", "conference_summary"]) await r.call(name);
  for (const programId of [mine, other]) {
    await r.call("roster", { programId });
    await r.call("schedule", { programId });
    await r.call("team_stats", { programId });
    await r.call("team_ranks", { programId });
    await r.call("home_week", { programId });
    await r.call("program_history", { programId });
    await r.call("development_report", { programId });
    await r.call("conference_revenue_review", { programId });
    await r.call("hometown_map", { programId });
    await r.call("program_honors", { programId });
    await r.call("program_preview", { programId });
  }
  await r.call("preseason_poll", { year: null });
  await r.call("preseason_poll", { year });
  await r.call("awards", { year });
  await r.call("award_ceremony", { year });
  await r.call("rushmore_carvings", { year });
  await r.call("allocation_forecast", { development: 50, recruiting: 50 });
  const conference = (await r.call("league")).value?.conferences?.[0]?.id;
  if (conference !== undefined) await r.call("conference_history", { conferenceId: conference });
  for (const scope of [{ kind: "national" }, { kind: "program", id: mine }]) {
    await r.call("rushmore", { scope });
    for (const span of [{ kind: "season", year }, { kind: "career" }]) {
      await r.call("leaders", { span, scope });
      await r.call("leaderboard", { span, scope, stat: "avg", pitching: false });
      await r.call("leaderboard", { span, scope, stat: "era", pitching: true });
    }
  }
  const roster = (await r.call("roster", { programId: mine })).value;
  const player = roster?.players?.[0]?.id;
  if (player !== undefined) {
    await r.call("player_profile", { playerId: player });
    await r.call("player_history", { playerId: player });
  }
  const week = state.week ?? 1;
  for (const w of [1, week]) {
    await r.call("national_games", { week: w });
    await r.call("rpi_moves", { week: w });
    await r.call("week_notes", { week: w });
  }
  const played = ((await r.call("schedule", { programId: mine })).value ?? []).filter((g) => g.runs_for !== null);
  if (played.length > 0) await r.call("box_score", { gameId: played[0].id });
}

test("every answer of a short year fits its TypeScript type", async () => {
  const contract = answerContract();
  const bridge = await startBridge();
  const r = recorder(bridge);
  try {
    // Outside a save: the program, its settings and logs, the universes.
    await r.must("app_info");
    await r.must("list_saves");
    await r.must("achievements");
    await r.must("set_settings", { settings: await r.must("get_settings") });
    await r.must("log_error", { message: "the contract test" });
    await r.must("report_crash", { message: "the contract test", detail: "no fault" });
    await r.must("last_crash");
    await r.must("dismiss_crash");
    await r.must("open_folder", { kind: "logs" });
    await r.must("coach_effects", { recruiting: 34, scouting: 33, development: 33 });
    const imported = await r.must("import_universe", {
      name: "Contract League",
      files: [
        { name: "programs.csv", text: PROGRAMS },
        { name: "conferences.csv", text: CONFERENCES },
      ],
    });
    await r.must("list_universes");
    const universe = await r.must("universe_detail", { id: imported.id });
    const copy = await r.must("save_universe", { universe: { ...universe, name: "Contract Copy" } });
    await r.must("show_universe_files", { id: copy.id });
    await r.must("delete_universe", { id: copy.id });

    // A spare save made and deleted, then the year's save.
    await r.must("create_save", { name: "Contract Spare", universe: null, rules: null });
    await r.must("close_save");
    let state = await r.must("create_save", { name: "Contract Year", universe, rules: RULES });
    await r.must("delete_save", { id: "contract-spare" });
    await r.must("close_save");
    state = await r.must("open_save", { id: state.save_id });
    const programs = await r.must("list_programs");
    // The least of the league, whose low facilities its reserves can build on.
    const mine = [...programs].sort((a, b) => a.prestige - b.prestige)[0].id;
    const other = programs.find((p) => p.id !== mine).id;
    await r.must("program_preview", { programId: mine });
    state = await r.must("choose_program", { programId: mine, firstName: "Dana", lastName: "Reyes", recruiting: 34, scouting: 33, development: 33 });

    // The preseason: every read, then the user's own moves.
    await readEverything(r, state, other);
    const conferences = (await r.must("league")).conferences.map((c) => ({ ...c, members: c.members.map((m) => m.program_id) }));
    const board = await r.must("position_board");
    await r.call("relist_player", { playerId: board[0].id, position: board[0].listed });
    await r.call("train", { playerId: board[0].id, rating: 0 });
    const lineup = await r.must("lineup");
    await r.must("save_lineup", { card: lineup.card });
    await r.must("reset_lineup");
    await r.call("auto_depth", { order: lineup.card.order ?? [] });
    const slate = await r.call("swap_slate");
    const swappable = slate.ok ? slate.value.find((row) => !row.conference) : undefined;
    if (swappable) {
      const options = await r.must("swap_options", { gameId: swappable.game_id });
      const option = options.options[0];
      if (option) await r.call("swap_opponent", { gameId: swappable.game_id, programId: option.program?.id ?? option.program_id });
    }
    await r.must("spend_coach_points", { recruiting: 0, scouting: 0, development: 0 });
    state = await r.must("advance");

    // The regular season: a game managed, a day and a week, then the rest.
    const schedule = await r.must("schedule", { programId: mine });
    const next = schedule.find((g) => g.runs_for === null);
    await r.must("set_managed", { gameId: next.id, on: true });
    for (let day = 0; day < 14 && (await r.must("game_state")).game_day === null; ++day) await r.must("sim", { scope: "day" });
    const pick = { order: null, starter: null };
    await r.must("game_day", { pick });
    await r.must("start_game", { pick });
    await r.must("game_action", { action: { kind: "staff" } });
    await r.must("game_sim", { until: "end" });
    await r.must("play_next_game");
    // Any game still waiting for the user is left to the staff.
    for (let game = (await r.must("game_state")).game_day; game !== null; game = (await r.must("game_state")).game_day) {
      if (game.started) await r.must("game_sim", { until: "end" });
      else await r.must("set_managed", { gameId: game.game_id, on: false });
    }
    state = await r.must("sim", { scope: "week" });
    await readEverything(r, state, other);
    state = await r.must("sim", { scope: "phase" });
    state = await r.must("advance");
    while (!state.can_advance) state = await r.must("sim", { scope: "round" });
    await readEverything(r, state, other);
    state = await r.must("advance");

    // The season review, the budget and roster turnover.
    await readEverything(r, state, other);
    const candidates = await r.must("rushmore_candidates");
    if (candidates[0]) {
      await r.call("rushmore_pick", { playerId: candidates[0].player_id, replaceId: null });
      await r.call("rushmore_unpick", { playerId: candidates[0].player_id });
    }
    const review = await r.must("evaluation");
    await r.call("spend_coach_points", { recruiting: 1, scouting: 0, development: 0 });
    const offer = (review.offers ?? []).find((o) => o.status === "open");
    if (offer) state = await r.must("accept_offer", { programId: offer.program_id });
    state = await r.must("advance");
    await r.call("set_allocation", { development: 50, recruiting: 50 });
    for (const facility of ["stadium", "clubhouse", "indoor", "dev_center", "field"]) {
      if ((await r.call("start_project", { facility })).ok) break;
    }
    for (const facility of ["field", "dev_center", "indoor", "clubhouse", "stadium"]) {
      if ((await r.call("renovate", { facility })).ok) break;
    }
    const market = await r.must("coach_market");
    if (market[0]) await r.call("hire_coach", { coachId: market[0].id });
    const staff = (await r.must("budget")).staff ?? [];
    const assistant = staff.find((c) => c.role !== "head");
    if (assistant) await r.call("fire_coach", { coachId: assistant.id });
    await readEverything(r, state, other);
    state = await r.must("advance");
    const turnover = await r.must("roster", { programId: state.user_program_id });
    const leaving = turnover.players[turnover.players.length - 1];
    if (leaving) await r.call("release_player", { playerId: leaving.id });
    state = await r.must("advance");

    // Recruiting: a pitch played and one left to the staff, a scout, a favourite, the weeks, signing.
    const recruits = await r.must("recruits");
    const coach = (await r.must("budget")).staff?.[0]?.id;
    if (recruits[0] && coach !== undefined) {
      await r.call("recruit", { id: recruits[0].id });
      await r.call("favorite_recruit", { recruitId: recruits[0].id, on: true });
      await r.call("scout", { recruitId: recruits[0].id });
      let session = await r.must("pitch_start", { recruitId: recruits[0].id, coachId: coach });
      for (let play = 0; play < 20 && session.status === "open"; ++play) session = await r.must("pitch_play", { card: 0 });
      if (recruits[1]) await r.call("pitch_auto", { recruitId: recruits[1].id, coachId: coach });
    }
    await readEverything(r, state, other);
    for (let week = 0; week < 4; ++week) {
      await r.must("auto_recruit_week");
      state = await r.must("end_recruiting_week");
    }
    const board2 = await r.must("recruits");
    const mineToSign = board2.filter((row) => row.leader === true || row.status === "leading").map((row) => row.id);
    await r.call("sign_recruits", { recruitIds: mineToSign.slice(0, 1) });
    state = await r.must("game_state");
    if (state.recruiting_week === 5) state = await r.must("finish_signing");
    state = await r.must("advance");
    await readEverything(r, state, other);
    state = await r.must("advance");
    await readEverything(r, state, other);
    // The league changes between seasons.
    await r.must("set_league_rules", { rules: RULES });
    await r.must("realign", { conferences });
    state = await r.must("advance");
    assert.equal(state.phase, "preseason");

    // Every answer against its type, and every command answered.
    const faults = [];
    for (const [name, values] of r.answers) {
      for (const value of values) faults.push(...contract.answerFaults(name, value));
    }
    for (const name of contract.commands) {
      const sibling = SAME_ANSWER[name];
      if (sibling && r.answers.has(sibling) && r.refusals.get(name)?.endsWith(JSON.stringify(REFUSED_FOR_MONEY))) continue;
      if (!r.answers.has(name) && !(name in NOT_CALLED)) faults.push(`${name}: never answered (${r.refusals.get(name) ?? "not called"})`);
    }
    const found = [...new Set(faults)].sort();
    if (found.length > 0) assert.fail(`${found.length} answers or keys that do not fit their types:\n${found.join("\n")}`);

    // The check itself: a key added to an answer without its type, or one taken out that the type
    // still names, is a fault, in every answer that is an object.
    for (const [name, [value]] of r.answers) {
      if (value === null || typeof value !== "object" || Array.isArray(value)) continue;
      assert.deepEqual(contract.answerFaults(name, { ...value, new_key: 1 }), [`${name}.new_key: answered, but the type does not name it`]);
      const [first] = Object.keys(value);
      if (first === undefined) continue;
      const { [first]: _, ...less } = value;
      assert.ok(contract.answerFaults(name, less).includes(`${name}.${first}: missing, though the type names it`), `${name} without ${first}`);
    }
  } finally {
    bridge.stop();
  }
});
