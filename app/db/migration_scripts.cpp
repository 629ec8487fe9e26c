// The migration scripts of a save file, in order: script i takes a save from schema version i-1
// to i. They are part of the save file format: a script, once released, never changes, and every
// change to the schema is a new script at the end.

#include "app/db/migrations.hpp"

namespace bt::db {

namespace {

// clang-format off
constexpr std::string_view kScripts[] = {
// 1: the game row, the league and its people, and the first recruiting tables.
R"sql(
CREATE TABLE game (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    name TEXT NOT NULL,
    seed INTEGER NOT NULL,
    created_at TEXT NOT NULL,
    year INTEGER NOT NULL,
    phase TEXT NOT NULL,
    user_program_id INTEGER REFERENCES programs(id),
    transfers_enabled INTEGER NOT NULL DEFAULT 0
) STRICT;

CREATE TABLE conferences (
    id INTEGER PRIMARY KEY,
    name TEXT NOT NULL,
    abbrev TEXT NOT NULL
) STRICT;

CREATE TABLE programs (
    id INTEGER PRIMARY KEY,
    conference_id INTEGER NOT NULL REFERENCES conferences(id),
    school TEXT NOT NULL,
    nickname TEXT NOT NULL,
    city TEXT NOT NULL,
    state TEXT NOT NULL,
    lat REAL NOT NULL,
    lon REAL NOT NULL,
    prestige INTEGER NOT NULL,
    roster_limit INTEGER NOT NULL
) STRICT;

CREATE TABLE coaches (
    id INTEGER PRIMARY KEY,
    program_id INTEGER REFERENCES programs(id),
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    role TEXT NOT NULL CHECK (role IN ('head', 'assistant')),
    recruiting INTEGER NOT NULL
) STRICT;
CREATE INDEX coaches_program ON coaches (program_id);

-- Recruits and rostered players share one table. No AUTOINCREMENT: ids of deleted rows are
-- given out again, which the founding recruiting year relies on.
CREATE TABLE players (
    id INTEGER PRIMARY KEY,
    program_id INTEGER REFERENCES programs(id),
    status TEXT NOT NULL CHECK (status IN ('recruit', 'rostered', 'departed', 'unsigned')),
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    position TEXT NOT NULL,
    bats TEXT NOT NULL CHECK (bats IN ('L', 'R', 'S')),
    throws TEXT NOT NULL CHECK (throws IN ('L', 'R')),
    hs_class INTEGER NOT NULL,
    hometown TEXT NOT NULL,
    home_state TEXT NOT NULL,
    home_lat REAL NOT NULL,
    home_lon REAL NOT NULL
) STRICT;
CREATE INDEX players_program ON players (program_id, status);
CREATE INDEX players_class ON players (hs_class, status);

CREATE TABLE recruit_pitches (
    id INTEGER PRIMARY KEY,
    year INTEGER NOT NULL,
    week INTEGER NOT NULL CHECK (week BETWEEN 1 AND 4),
    recruit_id INTEGER NOT NULL REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id),
    coach_id INTEGER NOT NULL REFERENCES coaches(id),
    gain INTEGER NOT NULL,
    busted INTEGER NOT NULL,
    UNIQUE (year, week, recruit_id, program_id)
) STRICT;
CREATE INDEX recruit_pitches_recruit ON recruit_pitches (recruit_id, program_id);

CREATE TABLE commitments (
    recruit_id INTEGER PRIMARY KEY REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id),
    year INTEGER NOT NULL,
    wave INTEGER NOT NULL
) STRICT;
)sql",

// 2: the coaches' scouting rating.
R"sql(
ALTER TABLE coaches ADD COLUMN scouting INTEGER NOT NULL DEFAULT 50;
)sql",

// 3: scouting reports.
R"sql(
CREATE TABLE scouting_reports (
    recruit_id INTEGER NOT NULL REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id),
    coach_id INTEGER NOT NULL REFERENCES coaches(id),
    year INTEGER NOT NULL,
    week INTEGER NOT NULL CHECK (week BETWEEN 1 AND 4),
    PRIMARY KEY (recruit_id, program_id)
) STRICT, WITHOUT ROWID;
)sql",

// 4: potential and the thirteen ratings of players (tenths); the coaches' development rating.
R"sql(
ALTER TABLE players ADD COLUMN potential TEXT NOT NULL DEFAULT 'C';
ALTER TABLE players ADD COLUMN contact INTEGER CHECK (contact BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN power INTEGER CHECK (power BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN eye INTEGER CHECK (eye BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN speed INTEGER CHECK (speed BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN c_glove INTEGER CHECK (c_glove BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN if_glove INTEGER CHECK (if_glove BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN of_glove INTEGER CHECK (of_glove BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN arm INTEGER CHECK (arm BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN stamina INTEGER CHECK (stamina BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN fastball INTEGER CHECK (fastball BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN offspeed INTEGER CHECK (offspeed BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN control INTEGER CHECK (control BETWEEN 200 AND 800);
ALTER TABLE players ADD COLUMN iq INTEGER CHECK (iq BETWEEN 200 AND 800);
ALTER TABLE coaches ADD COLUMN development INTEGER NOT NULL DEFAULT 50;
)sql",

// 5: postseason brackets, games and their box-score lines.
R"sql(
CREATE TABLE brackets (
    id INTEGER PRIMARY KEY,
    year INTEGER NOT NULL,
    stage TEXT NOT NULL CHECK (stage IN ('conference', 'regional', 'super', 'cws', 'final')),
    number INTEGER NOT NULL,
    format TEXT NOT NULL CHECK (format IN ('double_elim', 'series', 'single')),
    first_day INTEGER NOT NULL,
    champion_id INTEGER REFERENCES programs(id)
) STRICT;
CREATE INDEX brackets_year ON brackets (year, stage);

CREATE TABLE bracket_teams (
    bracket_id INTEGER NOT NULL REFERENCES brackets(id),
    seed INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    PRIMARY KEY (bracket_id, seed)
) STRICT, WITHOUT ROWID;

CREATE TABLE games (
    id INTEGER PRIMARY KEY,
    year INTEGER NOT NULL,
    day INTEGER NOT NULL,
    stage TEXT NOT NULL CHECK (stage IN ('regular', 'conference', 'regional', 'super', 'cws', 'final')),
    bracket_id INTEGER REFERENCES brackets(id),
    slot INTEGER NOT NULL DEFAULT 0,
    conference INTEGER NOT NULL DEFAULT 0,
    home_id INTEGER NOT NULL REFERENCES programs(id),
    away_id INTEGER NOT NULL REFERENCES programs(id),
    home_runs INTEGER,
    away_runs INTEGER,
    home_hits INTEGER,
    away_hits INTEGER,
    home_errors INTEGER,
    away_errors INTEGER,
    linescore TEXT,
    plays TEXT
) STRICT;
CREATE INDEX games_day ON games (year, day);
CREATE INDEX games_home ON games (home_id, year);
CREATE INDEX games_away ON games (away_id, year);
CREATE INDEX games_bracket ON games (bracket_id);

CREATE TABLE batting_lines (
    game_id INTEGER NOT NULL REFERENCES games(id),
    player_id INTEGER NOT NULL REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id),
    slot INTEGER NOT NULL,
    position TEXT NOT NULL,
    pa INTEGER NOT NULL,
    ab INTEGER NOT NULL,
    r INTEGER NOT NULL,
    h INTEGER NOT NULL,
    doubles INTEGER NOT NULL,
    triples INTEGER NOT NULL,
    hr INTEGER NOT NULL,
    rbi INTEGER NOT NULL,
    bb INTEGER NOT NULL,
    so INTEGER NOT NULL,
    hbp INTEGER NOT NULL,
    sb INTEGER NOT NULL,
    cs INTEGER NOT NULL,
    sf INTEGER NOT NULL,
    PRIMARY KEY (game_id, player_id)
) STRICT, WITHOUT ROWID;
CREATE INDEX batting_lines_player ON batting_lines (player_id);

CREATE TABLE pitching_lines (
    game_id INTEGER NOT NULL REFERENCES games(id),
    player_id INTEGER NOT NULL REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id),
    seq INTEGER NOT NULL,
    outs INTEGER NOT NULL,
    bf INTEGER NOT NULL,
    pitches INTEGER NOT NULL,
    h INTEGER NOT NULL,
    r INTEGER NOT NULL,
    er INTEGER NOT NULL,
    bb INTEGER NOT NULL,
    so INTEGER NOT NULL,
    hbp INTEGER NOT NULL,
    hr INTEGER NOT NULL,
    decision TEXT CHECK (decision IN ('W', 'L', 'S')),
    PRIMARY KEY (game_id, player_id)
) STRICT, WITHOUT ROWID;
CREATE INDEX pitching_lines_player ON pitching_lines (player_id);
)sql",

// 6: school colours (older saves get theirs from the world check when opened).
R"sql(
ALTER TABLE programs ADD COLUMN primary_color TEXT;
ALTER TABLE programs ADD COLUMN secondary_color TEXT;
)sql",

// 7: recruiting progress in the game row, recruits' stars, program seasons and development.
R"sql(
ALTER TABLE game ADD COLUMN recruiting_week INTEGER NOT NULL DEFAULT 0;
ALTER TABLE game ADD COLUMN signing_wave INTEGER NOT NULL DEFAULT 0;
ALTER TABLE players ADD COLUMN stars INTEGER;

CREATE TABLE seasons (
    program_id INTEGER NOT NULL REFERENCES programs(id),
    year INTEGER NOT NULL,
    w INTEGER NOT NULL,
    l INTEGER NOT NULL,
    conf_w INTEGER NOT NULL,
    conf_l INTEGER NOT NULL,
    conf_rank INTEGER NOT NULL,
    rpi_rank INTEGER,
    finish TEXT NOT NULL,
    prestige_before INTEGER NOT NULL,
    prestige_after INTEGER NOT NULL,
    PRIMARY KEY (program_id, year)
) STRICT, WITHOUT ROWID;
CREATE INDEX seasons_year ON seasons (year);

CREATE TABLE development (
    player_id INTEGER NOT NULL REFERENCES players(id),
    year INTEGER NOT NULL,
    ovr_before INTEGER NOT NULL,
    ovr_after INTEGER NOT NULL,
    PRIMARY KEY (player_id, year)
) STRICT, WITHOUT ROWID;
)sql",

// 8: lineup cards.
R"sql(
CREATE TABLE lineup_cards (
    program_id INTEGER NOT NULL REFERENCES programs(id),
    kind TEXT NOT NULL CHECK (kind IN ('order', 'rotation', 'closer')),
    slot INTEGER NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players(id),
    position TEXT,
    PRIMARY KEY (program_id, kind, slot)
) STRICT, WITHOUT ROWID;
)sql",

// 9: preseason training picks.
R"sql(
CREATE TABLE training (
    player_id INTEGER NOT NULL REFERENCES players(id),
    year INTEGER NOT NULL,
    rating TEXT NOT NULL,
    gain INTEGER NOT NULL,
    PRIMARY KEY (player_id, year, rating)
) STRICT, WITHOUT ROWID;
)sql",

// 10: money: reserves, personas, salaries, facilities, projects, held booster money, boosters
// and the yearly books.
R"sql(
ALTER TABLE programs ADD COLUMN reserves INTEGER NOT NULL DEFAULT 0;
ALTER TABLE programs ADD COLUMN persona TEXT NOT NULL DEFAULT 'frugal';
ALTER TABLE coaches ADD COLUMN salary INTEGER NOT NULL DEFAULT 0;

CREATE TABLE facilities (
    program_id INTEGER NOT NULL REFERENCES programs(id),
    kind TEXT NOT NULL,
    level INTEGER NOT NULL,
    PRIMARY KEY (program_id, kind)
) STRICT, WITHOUT ROWID;

CREATE TABLE projects (
    id INTEGER PRIMARY KEY,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    kind TEXT NOT NULL,
    to_level INTEGER NOT NULL,
    cost INTEGER NOT NULL,
    started_year INTEGER NOT NULL,
    ready_year INTEGER NOT NULL,
    done INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX projects_program ON projects (program_id);

CREATE TABLE restricted_funds (
    program_id INTEGER NOT NULL REFERENCES programs(id),
    kind TEXT NOT NULL,
    amount INTEGER NOT NULL,
    PRIMARY KEY (program_id, kind)
) STRICT, WITHOUT ROWID;

CREATE TABLE boosters (
    id INTEGER PRIMARY KEY,
    program_id INTEGER REFERENCES programs(id),
    first_name TEXT NOT NULL,
    last_name TEXT NOT NULL,
    background TEXT NOT NULL,
    capacity INTEGER NOT NULL,
    enthusiasm INTEGER NOT NULL,
    wish TEXT NOT NULL,
    joined_year INTEGER NOT NULL,
    last_gift INTEGER NOT NULL DEFAULT 0
) STRICT;
CREATE INDEX boosters_program ON boosters (program_id);

CREATE TABLE budgets (
    program_id INTEGER NOT NULL REFERENCES programs(id),
    year INTEGER NOT NULL,
    conference INTEGER NOT NULL,
    tickets INTEGER NOT NULL,
    postseason INTEGER NOT NULL,
    boosters INTEGER NOT NULL,
    donors INTEGER NOT NULL,
    camps INTEGER NOT NULL,
    university INTEGER NOT NULL,
    salaries INTEGER NOT NULL,
    scholarships INTEGER NOT NULL,
    upkeep INTEGER NOT NULL,
    travel INTEGER NOT NULL,
    restricted INTEGER NOT NULL,
    development INTEGER NOT NULL DEFAULT 0,
    recruiting INTEGER NOT NULL DEFAULT 0,
    projects INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (program_id, year)
) STRICT, WITHOUT ROWID;
)sql",

// 11: player season totals.
R"sql(
CREATE TABLE player_seasons (
    player_id INTEGER NOT NULL REFERENCES players(id),
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    g INTEGER NOT NULL DEFAULT 0,
    pa INTEGER NOT NULL DEFAULT 0,
    ab INTEGER NOT NULL DEFAULT 0,
    r INTEGER NOT NULL DEFAULT 0,
    h INTEGER NOT NULL DEFAULT 0,
    doubles INTEGER NOT NULL DEFAULT 0,
    triples INTEGER NOT NULL DEFAULT 0,
    hr INTEGER NOT NULL DEFAULT 0,
    rbi INTEGER NOT NULL DEFAULT 0,
    bb INTEGER NOT NULL DEFAULT 0,
    so INTEGER NOT NULL DEFAULT 0,
    hbp INTEGER NOT NULL DEFAULT 0,
    sb INTEGER NOT NULL DEFAULT 0,
    cs INTEGER NOT NULL DEFAULT 0,
    sf INTEGER NOT NULL DEFAULT 0,
    p_g INTEGER NOT NULL DEFAULT 0,
    p_gs INTEGER NOT NULL DEFAULT 0,
    p_w INTEGER NOT NULL DEFAULT 0,
    p_l INTEGER NOT NULL DEFAULT 0,
    p_sv INTEGER NOT NULL DEFAULT 0,
    p_outs INTEGER NOT NULL DEFAULT 0,
    p_h INTEGER NOT NULL DEFAULT 0,
    p_r INTEGER NOT NULL DEFAULT 0,
    p_er INTEGER NOT NULL DEFAULT 0,
    p_bb INTEGER NOT NULL DEFAULT 0,
    p_so INTEGER NOT NULL DEFAULT 0,
    p_hr INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, year, program_id)
) STRICT, WITHOUT ROWID;
CREATE INDEX player_seasons_year ON player_seasons (year);
)sql",

// 12: season awards.
R"sql(
CREATE TABLE awards (
    year INTEGER NOT NULL,
    kind TEXT NOT NULL,
    conference_id INTEGER REFERENCES conferences(id),
    team INTEGER NOT NULL,
    slot TEXT,
    player_id INTEGER NOT NULL REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id)
) STRICT;
CREATE INDEX awards_year ON awards (year);
CREATE INDEX awards_player ON awards (player_id);
)sql",

// 13: facility ages, renovations, operations costs, how a substitute entered, and the setup man
// on lineup cards (a new kind check needs a rebuilt table).
R"sql(
ALTER TABLE facilities ADD COLUMN opened_year INTEGER NOT NULL DEFAULT 0;
-- Existing facilities get a spread of ages from 0 to 17 years. A save without a game row has no
-- year to count from and keeps 0.
UPDATE facilities
SET opened_year = (SELECT year FROM game WHERE id = 1) - ((program_id * 7 + unicode(kind)) % 18)
WHERE EXISTS (SELECT 1 FROM game WHERE id = 1);
ALTER TABLE projects ADD COLUMN renovation INTEGER NOT NULL DEFAULT 0;
ALTER TABLE budgets ADD COLUMN operations INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN entered TEXT;

CREATE TABLE lineup_cards_new (
    program_id INTEGER NOT NULL REFERENCES programs(id),
    kind TEXT NOT NULL CHECK (kind IN ('order', 'rotation', 'closer', 'setup')),
    slot INTEGER NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players(id),
    position TEXT,
    PRIMARY KEY (program_id, kind, slot)
) STRICT, WITHOUT ROWID;
INSERT INTO lineup_cards_new (program_id, kind, slot, player_id, position)
SELECT program_id, kind, slot, player_id, position FROM lineup_cards;
DROP TABLE lineup_cards;
ALTER TABLE lineup_cards_new RENAME TO lineup_cards;
)sql",

// 14: fielding in the box-score lines and season fielding totals, rebuilt for closed seasons
// from the lines that survive (games and plate appearances only). A closed season's lines of games
// without the user's program were pruned, so only a player season whose surviving lines still add
// up to its archived games and plate appearances is rebuilt; the rest keep no fielding rows rather
// than a part of the season.
R"sql(
ALTER TABLE batting_lines ADD COLUMN fo INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN po INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN a INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN e INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN oaa INTEGER NOT NULL DEFAULT 0;
ALTER TABLE batting_lines ADD COLUMN fld INTEGER NOT NULL DEFAULT 0;

CREATE TABLE player_fielding (
    player_id INTEGER NOT NULL REFERENCES players(id),
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    position TEXT NOT NULL,
    g INTEGER NOT NULL DEFAULT 0,
    pa INTEGER NOT NULL DEFAULT 0,
    outs INTEGER NOT NULL DEFAULT 0,
    po INTEGER NOT NULL DEFAULT 0,
    a INTEGER NOT NULL DEFAULT 0,
    e INTEGER NOT NULL DEFAULT 0,
    oaa INTEGER NOT NULL DEFAULT 0,
    fld INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (player_id, year, program_id, position)
) STRICT, WITHOUT ROWID;
CREATE INDEX player_fielding_year ON player_fielding (year);

INSERT INTO player_fielding (player_id, year, program_id, position, g, pa)
SELECT bl.player_id, g.year, bl.program_id, bl.position, COUNT(*), SUM(bl.pa)
FROM batting_lines bl
JOIN games g ON g.id = bl.game_id
WHERE bl.position <> '' AND g.year IN (SELECT DISTINCT year FROM player_seasons)
  AND EXISTS (
    SELECT 1 FROM player_seasons s
    WHERE s.player_id = bl.player_id AND s.year = g.year AND s.program_id = bl.program_id
      AND s.g = (SELECT COUNT(*) FROM batting_lines wl JOIN games wg ON wg.id = wl.game_id
                 WHERE wl.player_id = s.player_id AND wl.program_id = s.program_id AND wg.year = s.year)
      AND s.pa = (SELECT SUM(wl.pa) FROM batting_lines wl JOIN games wg ON wg.id = wl.game_id
                  WHERE wl.player_id = s.player_id AND wl.program_id = s.program_id AND wg.year = s.year))
GROUP BY bl.player_id, g.year, bl.program_id, bl.position;
)sql",

// 15: the ratings behind each development row.
R"sql(
ALTER TABLE development ADD COLUMN ratings_before TEXT NOT NULL DEFAULT '{}';
ALTER TABLE development ADD COLUMN ratings_after TEXT NOT NULL DEFAULT '{}';
)sql",

// 16: the frozen preseason poll and preseason position changes.
R"sql(
CREATE TABLE preseason_rankings (
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    rank INTEGER NOT NULL,
    power INTEGER NOT NULL,
    lineup INTEGER NOT NULL,
    defense INTEGER NOT NULL,
    rotation INTEGER NOT NULL,
    bullpen INTEGER NOT NULL,
    PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE position_changes (
    player_id INTEGER NOT NULL REFERENCES players(id),
    year INTEGER NOT NULL,
    from_position TEXT NOT NULL,
    PRIMARY KEY (player_id, year)
) STRICT, WITHOUT ROWID;
)sql",

// 17: batters hit in pitchers' season totals, recovered from the surviving pitching lines. Only a
// season whose surviving lines still hold all of its archived outs and appearances is recovered;
// one whose lines were partly pruned keeps 0 rather than a part of the season.
R"sql(
ALTER TABLE player_seasons ADD COLUMN p_hbp INTEGER NOT NULL DEFAULT 0;
UPDATE player_seasons
SET p_hbp = COALESCE((
    SELECT CASE WHEN SUM(pl.outs) = player_seasons.p_outs AND COUNT(*) >= player_seasons.p_g
                THEN SUM(pl.hbp) END
    FROM pitching_lines pl
    JOIN games g ON g.id = pl.game_id
    WHERE pl.player_id = player_seasons.player_id
      AND pl.program_id = player_seasons.program_id
      AND g.year = player_seasons.year
), 0)
WHERE p_outs > 0;
)sql",

// 18: how a program set its midweek lineup (dropped again by 22).
R"sql(
ALTER TABLE programs ADD COLUMN midweek TEXT NOT NULL DEFAULT 'rest' CHECK (midweek IN ('regulars', 'rest', 'bench'));
)sql",

// 19: recruits' national and position ranks, frozen with their class.
R"sql(
ALTER TABLE players ADD COLUMN national_rank INTEGER;
ALTER TABLE players ADD COLUMN position_rank INTEGER;
)sql",

// 20: award finalists.
R"sql(
CREATE TABLE award_finalists (
    year INTEGER NOT NULL,
    kind TEXT NOT NULL,
    conference_id INTEGER REFERENCES conferences(id),
    rank INTEGER NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id)
) STRICT;
CREATE INDEX award_finalists_year ON award_finalists (year);
)sql",

// 21: the user's starred recruits.
R"sql(
CREATE TABLE recruit_favorites (
    recruit_id INTEGER PRIMARY KEY REFERENCES players(id)
);
)sql",

// 22: depth charts take over from the midweek setting.
R"sql(
CREATE TABLE depth_charts (
    program_id INTEGER NOT NULL REFERENCES programs(id),
    position TEXT NOT NULL CHECK (position IN ('C', '1B', '2B', 'SS', '3B', 'LF', 'CF', 'RF', 'DH')),
    player_id INTEGER REFERENCES players(id),
    rest_below INTEGER NOT NULL CHECK (rest_below BETWEEN 0 AND 100),
    PRIMARY KEY (program_id, position)
) STRICT, WITHOUT ROWID;
ALTER TABLE programs DROP COLUMN midweek;
)sql",

// 23: games the user manages, and the one in progress.
R"sql(
ALTER TABLE games ADD COLUMN managed INTEGER NOT NULL DEFAULT 0;

CREATE TABLE live_games (
    game_id INTEGER PRIMARY KEY REFERENCES games(id),
    user_side INTEGER NOT NULL CHECK (user_side IN (0, 1)),
    sides TEXT NOT NULL,
    actions TEXT NOT NULL
) STRICT;
)sql",

// 24: the universe a save was made from (older saves were all made from the same one), league
// rules, and the conference of each past season.
R"sql(
ALTER TABLE game ADD COLUMN universe TEXT;
UPDATE game SET universe = 'Real World 2027' WHERE id = 1;
ALTER TABLE game ADD COLUMN rules TEXT;
ALTER TABLE seasons ADD COLUMN conference_id INTEGER REFERENCES conferences(id);
UPDATE seasons SET conference_id = (SELECT p.conference_id FROM programs p WHERE p.id = seasons.program_id);
)sql",

// 25: the university's yearly grant.
R"sql(
ALTER TABLE programs ADD COLUMN university_grant INTEGER;
)sql",

// 26: booster money held for facilities joins the ordinary books.
R"sql(
UPDATE budgets SET projects = projects + restricted;
UPDATE programs
SET reserves = reserves + COALESCE((SELECT SUM(rf.amount) FROM restricted_funds rf WHERE rf.program_id = programs.id), 0);
DROP TABLE restricted_funds;
ALTER TABLE budgets DROP COLUMN restricted;
)sql",

// 27: the gate behind the ticket line.
R"sql(
ALTER TABLE budgets ADD COLUMN home_games INTEGER NOT NULL DEFAULT 0;
ALTER TABLE budgets ADD COLUMN demand INTEGER NOT NULL DEFAULT 0;
ALTER TABLE budgets ADD COLUMN fans INTEGER NOT NULL DEFAULT 0;
ALTER TABLE budgets ADD COLUMN ticket_price INTEGER NOT NULL DEFAULT 0;
)sql",

// 28: coaching careers: tenure, retirement, the athletic director's evaluations and job offers.
R"sql(
ALTER TABLE coaches ADD COLUMN hired_year INTEGER;
ALTER TABLE coaches ADD COLUMN hire_prestige INTEGER;
ALTER TABLE coaches ADD COLUMN retired INTEGER NOT NULL DEFAULT 0;

CREATE TABLE evaluations (
    coach_id INTEGER NOT NULL REFERENCES coaches(id),
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    expectation REAL NOT NULL,
    score REAL NOT NULL,
    recruiting REAL,
    class_rank INTEGER,
    expected_class_rank INTEGER,
    grade REAL NOT NULL,
    security INTEGER NOT NULL,
    seasons INTEGER NOT NULL,
    outcome TEXT NOT NULL CHECK (outcome IN ('kept', 'fired', 'retired')),
    PRIMARY KEY (coach_id, year)
) STRICT;
CREATE INDEX evaluations_program ON evaluations (program_id, year);

CREATE TABLE job_offers (
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    status TEXT NOT NULL DEFAULT 'open' CHECK (status IN ('open', 'accepted', 'declined')),
    PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;
)sql",

// 29: coach points.
R"sql(
ALTER TABLE coaches ADD COLUMN points INTEGER NOT NULL DEFAULT 0;
ALTER TABLE evaluations ADD COLUMN points INTEGER NOT NULL DEFAULT 0;
)sql",

// 30: coach of the year, one coach per rank per scope (national counted as conference -1).
R"sql(
CREATE TABLE coach_awards (
    year INTEGER NOT NULL,
    conference_id INTEGER REFERENCES conferences(id),
    rank INTEGER NOT NULL,
    coach_id INTEGER NOT NULL REFERENCES coaches(id),
    program_id INTEGER NOT NULL REFERENCES programs(id)
) STRICT;
CREATE UNIQUE INDEX coach_awards_scope_rank ON coach_awards (year, COALESCE(conference_id, -1), rank);
)sql",

// 31: display names of rounds and awards.
R"sql(
ALTER TABLE game ADD COLUMN naming TEXT;
)sql",

// 32: what happened to each booster at the last season close.
R"sql(
ALTER TABLE boosters ADD COLUMN left_program INTEGER REFERENCES programs(id);
ALTER TABLE boosters ADD COLUMN left_year INTEGER;
ALTER TABLE boosters ADD COLUMN prior_enthusiasm INTEGER;
ALTER TABLE boosters ADD COLUMN prior_gift INTEGER;
ALTER TABLE boosters ADD COLUMN met_wish TEXT;
ALTER TABLE boosters ADD COLUMN met_year INTEGER;
)sql",

// 33: the Mount Rushmore faces and their history.
R"sql(
CREATE TABLE rushmore_faces (
    scope TEXT NOT NULL CHECK (scope IN ('program', 'conference', 'national')),
    scope_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players(id),
    year INTEGER NOT NULL,
    picked_by INTEGER REFERENCES coaches(id),
    PRIMARY KEY (scope, scope_id, player_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE rushmore_events (
    year INTEGER NOT NULL,
    scope TEXT NOT NULL,
    scope_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL REFERENCES players(id),
    replaced_id INTEGER REFERENCES players(id),
    picked_by INTEGER REFERENCES coaches(id)
) STRICT;
CREATE INDEX rushmore_events_scope ON rushmore_events (scope, scope_id);
)sql",

// 34: the standings odds, cached per state of the season.
R"sql(
CREATE TABLE standings_odds (
    year INTEGER NOT NULL,
    played INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    conf_title REAL NOT NULL,
    field REAL NOT NULL,
    cws REAL NOT NULL,
    PRIMARY KEY (year, played, program_id)
) STRICT, WITHOUT ROWID;
)sql",

// 35: season totals kept beside the box lines, so that a year's team and league sums are read from a
// few hundred rows instead of every line: each program's batting and pitching sums of a year
// (`games`: the games it has batting lines in; `p_lines`, `p_starts`: its pitching lines, those of
// starters) and the league's fielding sums of each position a line lists. Triggers keep them equal
// to the sums of the lines as lines are written and pruned; existing saves get them summed from the
// lines they have.
R"sql(
CREATE TABLE program_season_totals (
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL REFERENCES programs(id),
    games INTEGER NOT NULL DEFAULT 0,
    pa INTEGER NOT NULL DEFAULT 0,
    ab INTEGER NOT NULL DEFAULT 0,
    r INTEGER NOT NULL DEFAULT 0,
    h INTEGER NOT NULL DEFAULT 0,
    doubles INTEGER NOT NULL DEFAULT 0,
    triples INTEGER NOT NULL DEFAULT 0,
    hr INTEGER NOT NULL DEFAULT 0,
    bb INTEGER NOT NULL DEFAULT 0,
    hbp INTEGER NOT NULL DEFAULT 0,
    sf INTEGER NOT NULL DEFAULT 0,
    sb INTEGER NOT NULL DEFAULT 0,
    cs INTEGER NOT NULL DEFAULT 0,
    po INTEGER NOT NULL DEFAULT 0,
    a INTEGER NOT NULL DEFAULT 0,
    e INTEGER NOT NULL DEFAULT 0,
    p_lines INTEGER NOT NULL DEFAULT 0,
    p_starts INTEGER NOT NULL DEFAULT 0,
    p_outs INTEGER NOT NULL DEFAULT 0,
    p_h INTEGER NOT NULL DEFAULT 0,
    p_r INTEGER NOT NULL DEFAULT 0,
    p_er INTEGER NOT NULL DEFAULT 0,
    p_bb INTEGER NOT NULL DEFAULT 0,
    p_so INTEGER NOT NULL DEFAULT 0,
    p_hr INTEGER NOT NULL DEFAULT 0,
    p_hbp INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE position_season_totals (
    year INTEGER NOT NULL,
    position TEXT NOT NULL,
    lines INTEGER NOT NULL DEFAULT 0,
    pa INTEGER NOT NULL DEFAULT 0,
    fo INTEGER NOT NULL DEFAULT 0,
    oaa INTEGER NOT NULL DEFAULT 0,
    fld INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (year, position)
) STRICT, WITHOUT ROWID;

CREATE TRIGGER batting_lines_totals_add AFTER INSERT ON batting_lines BEGIN
    INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf,
        sb, cs, po, a, e)
    SELECT g.year, NEW.program_id, NOT EXISTS (SELECT 1 FROM batting_lines o WHERE o.game_id = NEW.game_id AND
        o.program_id = NEW.program_id AND o.player_id <> NEW.player_id), NEW.pa, NEW.ab, NEW.r, NEW.h, NEW.doubles,
        NEW.triples, NEW.hr, NEW.bb, NEW.hbp, NEW.sf, NEW.sb, NEW.cs, NEW.po, NEW.a, NEW.e
    FROM games g WHERE g.id = NEW.game_id
    ON CONFLICT (year, program_id) DO UPDATE SET games = games + excluded.games, pa = pa + excluded.pa, ab = ab +
        excluded.ab, r = r + excluded.r, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sf = sf
        + excluded.sf, sb = sb + excluded.sb, cs = cs + excluded.cs, po = po + excluded.po, a = a + excluded.a, e =
        e + excluded.e;
    INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld)
    SELECT g.year, NEW.position, 1, NEW.pa, NEW.fo, NEW.oaa, NEW.fld FROM games g
    WHERE g.id = NEW.game_id AND NEW.position <> ''
    ON CONFLICT (year, position) DO UPDATE SET lines = lines + 1, pa = pa + excluded.pa, fo = fo + excluded.fo, oaa
        = oaa + excluded.oaa, fld = fld + excluded.fld;
END;

CREATE TRIGGER batting_lines_totals_remove AFTER DELETE ON batting_lines BEGIN
    UPDATE program_season_totals SET games = games - NOT EXISTS (SELECT 1 FROM batting_lines o
        WHERE o.game_id = OLD.game_id AND o.program_id = OLD.program_id), pa = pa - OLD.pa, ab = ab - OLD.ab, r = r
            - OLD.r, h = h - OLD.h, doubles = doubles - OLD.doubles, triples = triples - OLD.triples, hr = hr -
            OLD.hr, bb = bb - OLD.bb, hbp = hbp - OLD.hbp, sf = sf - OLD.sf, sb = sb - OLD.sb, cs = cs - OLD.cs, po
            = po - OLD.po, a = a - OLD.a, e = e - OLD.e
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id) AND program_id = OLD.program_id;
    UPDATE position_season_totals SET lines = lines - 1, pa = pa - OLD.pa, fo = fo - OLD.fo, oaa = oaa - OLD.oaa,
        fld = fld - OLD.fld
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id) AND position = OLD.position;
END;

CREATE TRIGGER batting_lines_totals_change AFTER UPDATE ON batting_lines BEGIN
    UPDATE program_season_totals SET games = games - NOT EXISTS (SELECT 1 FROM batting_lines o
        WHERE o.game_id = OLD.game_id AND o.program_id = OLD.program_id
        AND NOT (o.game_id = NEW.game_id AND o.player_id = NEW.player_id)), pa = pa - OLD.pa, ab = ab - OLD.ab, r =
            r - OLD.r, h = h - OLD.h, doubles = doubles - OLD.doubles, triples = triples - OLD.triples, hr = hr -
            OLD.hr, bb = bb - OLD.bb, hbp = hbp - OLD.hbp, sf = sf - OLD.sf, sb = sb - OLD.sb, cs = cs - OLD.cs, po
            = po - OLD.po, a = a - OLD.a, e = e - OLD.e
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id) AND program_id = OLD.program_id;
    UPDATE position_season_totals SET lines = lines - 1, pa = pa - OLD.pa, fo = fo - OLD.fo, oaa = oaa - OLD.oaa,
        fld = fld - OLD.fld
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id) AND position = OLD.position;
    INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf,
        sb, cs, po, a, e)
    SELECT g.year, NEW.program_id, NOT EXISTS (SELECT 1 FROM batting_lines o WHERE o.game_id = NEW.game_id AND
        o.program_id = NEW.program_id AND o.player_id <> NEW.player_id), NEW.pa, NEW.ab, NEW.r, NEW.h, NEW.doubles,
        NEW.triples, NEW.hr, NEW.bb, NEW.hbp, NEW.sf, NEW.sb, NEW.cs, NEW.po, NEW.a, NEW.e
    FROM games g WHERE g.id = NEW.game_id
    ON CONFLICT (year, program_id) DO UPDATE SET games = games + excluded.games, pa = pa + excluded.pa, ab = ab +
        excluded.ab, r = r + excluded.r, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sf = sf
        + excluded.sf, sb = sb + excluded.sb, cs = cs + excluded.cs, po = po + excluded.po, a = a + excluded.a, e =
        e + excluded.e;
    INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld)
    SELECT g.year, NEW.position, 1, NEW.pa, NEW.fo, NEW.oaa, NEW.fld FROM games g
    WHERE g.id = NEW.game_id AND NEW.position <> ''
    ON CONFLICT (year, position) DO UPDATE SET lines = lines + 1, pa = pa + excluded.pa, fo = fo + excluded.fo, oaa
        = oaa + excluded.oaa, fld = fld + excluded.fld;
END;

CREATE TRIGGER pitching_lines_totals_add AFTER INSERT ON pitching_lines BEGIN
    INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so,
        p_hr, p_hbp)
    SELECT g.year, NEW.program_id, 1, NEW.seq = 0, NEW.outs, NEW.h, NEW.r, NEW.er, NEW.bb, NEW.so, NEW.hr, NEW.hbp
    FROM games g WHERE g.id = NEW.game_id
    ON CONFLICT (year, program_id) DO UPDATE SET p_lines = p_lines + 1, p_starts = p_starts + excluded.p_starts,
        p_outs = p_outs + excluded.p_outs, p_h = p_h + excluded.p_h, p_r = p_r + excluded.p_r, p_er = p_er +
            excluded.p_er, p_bb = p_bb + excluded.p_bb, p_so = p_so + excluded.p_so, p_hr = p_hr + excluded.p_hr,
            p_hbp = p_hbp + excluded.p_hbp;
END;

CREATE TRIGGER pitching_lines_totals_remove AFTER DELETE ON pitching_lines BEGIN
    UPDATE program_season_totals SET p_lines = p_lines - 1, p_starts = p_starts - (OLD.seq = 0),
        p_outs = p_outs - OLD.outs, p_h = p_h - OLD.h, p_r = p_r - OLD.r, p_er = p_er - OLD.er, p_bb = p_bb -
            OLD.bb, p_so = p_so - OLD.so, p_hr = p_hr - OLD.hr, p_hbp = p_hbp - OLD.hbp
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id) AND program_id = OLD.program_id;
END;

CREATE TRIGGER pitching_lines_totals_change AFTER UPDATE ON pitching_lines BEGIN
    UPDATE program_season_totals SET p_lines = p_lines - 1, p_starts = p_starts - (OLD.seq = 0),
        p_outs = p_outs - OLD.outs, p_h = p_h - OLD.h, p_r = p_r - OLD.r, p_er = p_er - OLD.er, p_bb = p_bb -
            OLD.bb, p_so = p_so - OLD.so, p_hr = p_hr - OLD.hr, p_hbp = p_hbp - OLD.hbp
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id) AND program_id = OLD.program_id;
    INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so,
        p_hr, p_hbp)
    SELECT g.year, NEW.program_id, 1, NEW.seq = 0, NEW.outs, NEW.h, NEW.r, NEW.er, NEW.bb, NEW.so, NEW.hr, NEW.hbp
    FROM games g WHERE g.id = NEW.game_id
    ON CONFLICT (year, program_id) DO UPDATE SET p_lines = p_lines + 1, p_starts = p_starts + excluded.p_starts,
        p_outs = p_outs + excluded.p_outs, p_h = p_h + excluded.p_h, p_r = p_r + excluded.p_r, p_er = p_er +
            excluded.p_er, p_bb = p_bb + excluded.p_bb, p_so = p_so + excluded.p_so, p_hr = p_hr + excluded.p_hr,
            p_hbp = p_hbp + excluded.p_hbp;
END;

INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf, sb,
    cs, po, a, e)
SELECT g.year, b.program_id, COUNT(DISTINCT b.game_id), SUM(b.pa), SUM(b.ab), SUM(b.r), SUM(b.h), SUM(b.doubles),
    SUM(b.triples), SUM(b.hr), SUM(b.bb), SUM(b.hbp), SUM(b.sf), SUM(b.sb), SUM(b.cs), SUM(b.po), SUM(b.a),
    SUM(b.e)
FROM batting_lines b JOIN games g ON g.id = b.game_id GROUP BY g.year, b.program_id;
INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so, p_hr,
    p_hbp)
SELECT g.year, l.program_id, COUNT(*), SUM(l.seq = 0), SUM(l.outs), SUM(l.h), SUM(l.r), SUM(l.er), SUM(l.bb),
    SUM(l.so), SUM(l.hr), SUM(l.hbp)
FROM pitching_lines l JOIN games g ON g.id = l.game_id WHERE 1 GROUP BY g.year, l.program_id
ON CONFLICT (year, program_id) DO UPDATE SET p_lines = excluded.p_lines, p_starts = excluded.p_starts,
    p_outs = excluded.p_outs, p_h = excluded.p_h, p_r = excluded.p_r, p_er = excluded.p_er, p_bb = excluded.p_bb,
        p_so = excluded.p_so, p_hr = excluded.p_hr, p_hbp = excluded.p_hbp;
INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld)
SELECT g.year, b.position, COUNT(*), SUM(b.pa), SUM(b.fo), SUM(b.oaa), SUM(b.fld)
FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE b.position <> '' GROUP BY g.year, b.position;
)sql",

// 36: a game's box lines are added to the season totals once, when the game gets its score, instead
// of line by line: storing a game writes its lines first and its score last. Lines written, changed
// or deleted in a game that already has its score (by hand, or when a year is pruned) still move the
// totals one by one; lines of a game without a score count from the moment it gets one, and a game
// that loses its score or moves to another year takes its lines' sums with it.
R"sql(
DROP TRIGGER batting_lines_totals_add;
DROP TRIGGER batting_lines_totals_remove;
DROP TRIGGER batting_lines_totals_change;
DROP TRIGGER pitching_lines_totals_add;
DROP TRIGGER pitching_lines_totals_remove;
DROP TRIGGER pitching_lines_totals_change;

CREATE TRIGGER batting_lines_totals_add AFTER INSERT ON batting_lines
WHEN (SELECT home_runs FROM games WHERE id = NEW.game_id) IS NOT NULL BEGIN
    INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf,
        sb, cs, po, a, e)
    SELECT g.year, NEW.program_id, NOT EXISTS (SELECT 1 FROM batting_lines o WHERE o.game_id = NEW.game_id AND
        o.program_id = NEW.program_id AND o.player_id <> NEW.player_id), NEW.pa, NEW.ab, NEW.r, NEW.h, NEW.doubles,
        NEW.triples, NEW.hr, NEW.bb, NEW.hbp, NEW.sf, NEW.sb, NEW.cs, NEW.po, NEW.a, NEW.e
    FROM games g WHERE g.id = NEW.game_id AND g.home_runs IS NOT NULL
    ON CONFLICT (year, program_id) DO UPDATE SET games = games + excluded.games, pa = pa + excluded.pa, ab = ab +
        excluded.ab, r = r + excluded.r, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sf = sf
        + excluded.sf, sb = sb + excluded.sb, cs = cs + excluded.cs, po = po + excluded.po, a = a + excluded.a, e =
        e + excluded.e;
    INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld)
    SELECT g.year, NEW.position, 1, NEW.pa, NEW.fo, NEW.oaa, NEW.fld FROM games g
    WHERE g.id = NEW.game_id AND g.home_runs IS NOT NULL AND NEW.position <> ''
    ON CONFLICT (year, position) DO UPDATE SET lines = lines + 1, pa = pa + excluded.pa, fo = fo + excluded.fo, oaa
        = oaa + excluded.oaa, fld = fld + excluded.fld;
END;

CREATE TRIGGER batting_lines_totals_remove AFTER DELETE ON batting_lines BEGIN
    UPDATE program_season_totals SET games = games - NOT EXISTS (SELECT 1 FROM batting_lines o
        WHERE o.game_id = OLD.game_id AND o.program_id = OLD.program_id), pa = pa - OLD.pa, ab = ab - OLD.ab, r = r
            - OLD.r, h = h - OLD.h, doubles = doubles - OLD.doubles, triples = triples - OLD.triples, hr = hr -
            OLD.hr, bb = bb - OLD.bb, hbp = hbp - OLD.hbp, sf = sf - OLD.sf, sb = sb - OLD.sb, cs = cs - OLD.cs, po
            = po - OLD.po, a = a - OLD.a, e = e - OLD.e
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id AND home_runs IS NOT NULL)
        AND program_id = OLD.program_id;
    UPDATE position_season_totals SET lines = lines - 1, pa = pa - OLD.pa, fo = fo - OLD.fo, oaa = oaa - OLD.oaa,
        fld = fld - OLD.fld
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id AND home_runs IS NOT NULL)
        AND position = OLD.position;
END;

CREATE TRIGGER batting_lines_totals_change AFTER UPDATE ON batting_lines BEGIN
    UPDATE program_season_totals SET games = games - NOT EXISTS (SELECT 1 FROM batting_lines o
        WHERE o.game_id = OLD.game_id AND o.program_id = OLD.program_id
        AND NOT (o.game_id = NEW.game_id AND o.player_id = NEW.player_id)), pa = pa - OLD.pa, ab = ab - OLD.ab, r =
            r - OLD.r, h = h - OLD.h, doubles = doubles - OLD.doubles, triples = triples - OLD.triples, hr = hr -
            OLD.hr, bb = bb - OLD.bb, hbp = hbp - OLD.hbp, sf = sf - OLD.sf, sb = sb - OLD.sb, cs = cs - OLD.cs, po
            = po - OLD.po, a = a - OLD.a, e = e - OLD.e
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id AND home_runs IS NOT NULL)
        AND program_id = OLD.program_id;
    UPDATE position_season_totals SET lines = lines - 1, pa = pa - OLD.pa, fo = fo - OLD.fo, oaa = oaa - OLD.oaa,
        fld = fld - OLD.fld
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id AND home_runs IS NOT NULL)
        AND position = OLD.position;
    INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf,
        sb, cs, po, a, e)
    SELECT g.year, NEW.program_id, NOT EXISTS (SELECT 1 FROM batting_lines o WHERE o.game_id = NEW.game_id AND
        o.program_id = NEW.program_id AND o.player_id <> NEW.player_id), NEW.pa, NEW.ab, NEW.r, NEW.h, NEW.doubles,
        NEW.triples, NEW.hr, NEW.bb, NEW.hbp, NEW.sf, NEW.sb, NEW.cs, NEW.po, NEW.a, NEW.e
    FROM games g WHERE g.id = NEW.game_id AND g.home_runs IS NOT NULL
    ON CONFLICT (year, program_id) DO UPDATE SET games = games + excluded.games, pa = pa + excluded.pa, ab = ab +
        excluded.ab, r = r + excluded.r, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sf = sf
        + excluded.sf, sb = sb + excluded.sb, cs = cs + excluded.cs, po = po + excluded.po, a = a + excluded.a, e =
        e + excluded.e;
    INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld)
    SELECT g.year, NEW.position, 1, NEW.pa, NEW.fo, NEW.oaa, NEW.fld FROM games g
    WHERE g.id = NEW.game_id AND g.home_runs IS NOT NULL AND NEW.position <> ''
    ON CONFLICT (year, position) DO UPDATE SET lines = lines + 1, pa = pa + excluded.pa, fo = fo + excluded.fo, oaa
        = oaa + excluded.oaa, fld = fld + excluded.fld;
END;

CREATE TRIGGER pitching_lines_totals_add AFTER INSERT ON pitching_lines
WHEN (SELECT home_runs FROM games WHERE id = NEW.game_id) IS NOT NULL BEGIN
    INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so,
        p_hr, p_hbp)
    SELECT g.year, NEW.program_id, 1, NEW.seq = 0, NEW.outs, NEW.h, NEW.r, NEW.er, NEW.bb, NEW.so, NEW.hr, NEW.hbp
    FROM games g WHERE g.id = NEW.game_id AND g.home_runs IS NOT NULL
    ON CONFLICT (year, program_id) DO UPDATE SET p_lines = p_lines + 1, p_starts = p_starts + excluded.p_starts,
        p_outs = p_outs + excluded.p_outs, p_h = p_h + excluded.p_h, p_r = p_r + excluded.p_r, p_er = p_er +
            excluded.p_er, p_bb = p_bb + excluded.p_bb, p_so = p_so + excluded.p_so, p_hr = p_hr + excluded.p_hr,
            p_hbp = p_hbp + excluded.p_hbp;
END;

CREATE TRIGGER pitching_lines_totals_remove AFTER DELETE ON pitching_lines BEGIN
    UPDATE program_season_totals SET p_lines = p_lines - 1, p_starts = p_starts - (OLD.seq = 0),
        p_outs = p_outs - OLD.outs, p_h = p_h - OLD.h, p_r = p_r - OLD.r, p_er = p_er - OLD.er, p_bb = p_bb -
            OLD.bb, p_so = p_so - OLD.so, p_hr = p_hr - OLD.hr, p_hbp = p_hbp - OLD.hbp
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id AND home_runs IS NOT NULL)
        AND program_id = OLD.program_id;
END;

CREATE TRIGGER pitching_lines_totals_change AFTER UPDATE ON pitching_lines BEGIN
    UPDATE program_season_totals SET p_lines = p_lines - 1, p_starts = p_starts - (OLD.seq = 0),
        p_outs = p_outs - OLD.outs, p_h = p_h - OLD.h, p_r = p_r - OLD.r, p_er = p_er - OLD.er, p_bb = p_bb -
            OLD.bb, p_so = p_so - OLD.so, p_hr = p_hr - OLD.hr, p_hbp = p_hbp - OLD.hbp
    WHERE year = (SELECT year FROM games WHERE id = OLD.game_id AND home_runs IS NOT NULL)
        AND program_id = OLD.program_id;
    INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so,
        p_hr, p_hbp)
    SELECT g.year, NEW.program_id, 1, NEW.seq = 0, NEW.outs, NEW.h, NEW.r, NEW.er, NEW.bb, NEW.so, NEW.hr, NEW.hbp
    FROM games g WHERE g.id = NEW.game_id AND g.home_runs IS NOT NULL
    ON CONFLICT (year, program_id) DO UPDATE SET p_lines = p_lines + 1, p_starts = p_starts + excluded.p_starts,
        p_outs = p_outs + excluded.p_outs, p_h = p_h + excluded.p_h, p_r = p_r + excluded.p_r, p_er = p_er +
            excluded.p_er, p_bb = p_bb + excluded.p_bb, p_so = p_so + excluded.p_so, p_hr = p_hr + excluded.p_hr,
            p_hbp = p_hbp + excluded.p_hbp;
END;

CREATE TRIGGER games_totals_enter AFTER UPDATE OF home_runs, year ON games
WHEN NEW.home_runs IS NOT NULL AND (OLD.home_runs IS NULL OR NEW.year <> OLD.year) BEGIN
    INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf,
        sb, cs, po, a, e)
    SELECT NEW.year, program_id, 1, SUM(pa), SUM(ab), SUM(r), SUM(h), SUM(doubles), SUM(triples), SUM(hr),
        SUM(bb), SUM(hbp), SUM(sf), SUM(sb), SUM(cs), SUM(po), SUM(a), SUM(e)
    FROM batting_lines WHERE game_id = NEW.id GROUP BY program_id
    ON CONFLICT (year, program_id) DO UPDATE SET games = games + excluded.games, pa = pa + excluded.pa, ab = ab +
        excluded.ab, r = r + excluded.r, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sf = sf
        + excluded.sf, sb = sb + excluded.sb, cs = cs + excluded.cs, po = po + excluded.po, a = a + excluded.a, e =
        e + excluded.e;
    INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so,
        p_hr, p_hbp)
    SELECT NEW.year, program_id, COUNT(*), SUM(seq = 0), SUM(outs), SUM(h), SUM(r), SUM(er), SUM(bb), SUM(so),
        SUM(hr), SUM(hbp)
    FROM pitching_lines WHERE game_id = NEW.id GROUP BY program_id
    ON CONFLICT (year, program_id) DO UPDATE SET p_lines = p_lines + excluded.p_lines, p_starts = p_starts +
        excluded.p_starts, p_outs = p_outs + excluded.p_outs, p_h = p_h + excluded.p_h, p_r = p_r + excluded.p_r,
        p_er = p_er + excluded.p_er, p_bb = p_bb + excluded.p_bb, p_so = p_so + excluded.p_so, p_hr = p_hr +
        excluded.p_hr, p_hbp = p_hbp + excluded.p_hbp;
    INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld)
    SELECT NEW.year, position, COUNT(*), SUM(pa), SUM(fo), SUM(oaa), SUM(fld)
    FROM batting_lines WHERE game_id = NEW.id AND position <> '' GROUP BY position
    ON CONFLICT (year, position) DO UPDATE SET lines = lines + excluded.lines, pa = pa + excluded.pa, fo = fo +
        excluded.fo, oaa = oaa + excluded.oaa, fld = fld + excluded.fld;
END;

CREATE TRIGGER games_totals_leave AFTER UPDATE OF home_runs, year ON games
WHEN OLD.home_runs IS NOT NULL AND (NEW.home_runs IS NULL OR NEW.year <> OLD.year) BEGIN
    INSERT INTO program_season_totals (year, program_id, games, pa, ab, r, h, doubles, triples, hr, bb, hbp, sf,
        sb, cs, po, a, e)
    SELECT OLD.year, program_id, -1, -SUM(pa), -SUM(ab), -SUM(r), -SUM(h), -SUM(doubles), -SUM(triples),
        -SUM(hr), -SUM(bb), -SUM(hbp), -SUM(sf), -SUM(sb), -SUM(cs), -SUM(po), -SUM(a), -SUM(e)
    FROM batting_lines WHERE game_id = OLD.id GROUP BY program_id
    ON CONFLICT (year, program_id) DO UPDATE SET games = games + excluded.games, pa = pa + excluded.pa, ab = ab +
        excluded.ab, r = r + excluded.r, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sf = sf
        + excluded.sf, sb = sb + excluded.sb, cs = cs + excluded.cs, po = po + excluded.po, a = a + excluded.a, e =
        e + excluded.e;
    INSERT INTO program_season_totals (year, program_id, p_lines, p_starts, p_outs, p_h, p_r, p_er, p_bb, p_so,
        p_hr, p_hbp)
    SELECT OLD.year, program_id, -COUNT(*), -SUM(seq = 0), -SUM(outs), -SUM(h), -SUM(r), -SUM(er), -SUM(bb),
        -SUM(so), -SUM(hr), -SUM(hbp)
    FROM pitching_lines WHERE game_id = OLD.id GROUP BY program_id
    ON CONFLICT (year, program_id) DO UPDATE SET p_lines = p_lines + excluded.p_lines, p_starts = p_starts +
        excluded.p_starts, p_outs = p_outs + excluded.p_outs, p_h = p_h + excluded.p_h, p_r = p_r + excluded.p_r,
        p_er = p_er + excluded.p_er, p_bb = p_bb + excluded.p_bb, p_so = p_so + excluded.p_so, p_hr = p_hr +
        excluded.p_hr, p_hbp = p_hbp + excluded.p_hbp;
    INSERT INTO position_season_totals (year, position, lines, pa, fo, oaa, fld)
    SELECT OLD.year, position, -COUNT(*), -SUM(pa), -SUM(fo), -SUM(oaa), -SUM(fld)
    FROM batting_lines WHERE game_id = OLD.id AND position <> '' GROUP BY position
    ON CONFLICT (year, position) DO UPDATE SET lines = lines + excluded.lines, pa = pa + excluded.pa, fo = fo +
        excluded.fo, oaa = oaa + excluded.oaa, fld = fld + excluded.fld;
END;
)sql",
// 37: the league's sums of each archived year kept beside its season rows, so that a reader of a few
// closed seasons reads one row per year (and one per position) instead of every player's season:
// the batting and pitching sums of `player_seasons` (`seasons`: how many rows) and the fielding sums of
// `player_fielding` by position (`lines`: how many rows). Triggers keep them equal to the rows as rows
// are written, changed and deleted; existing saves get them summed from the rows they have.
R"sql(
CREATE TABLE archived_league_totals (
    year INTEGER NOT NULL PRIMARY KEY,
    seasons INTEGER NOT NULL DEFAULT 0,
    pa INTEGER NOT NULL DEFAULT 0,
    ab INTEGER NOT NULL DEFAULT 0,
    h INTEGER NOT NULL DEFAULT 0,
    doubles INTEGER NOT NULL DEFAULT 0,
    triples INTEGER NOT NULL DEFAULT 0,
    hr INTEGER NOT NULL DEFAULT 0,
    bb INTEGER NOT NULL DEFAULT 0,
    hbp INTEGER NOT NULL DEFAULT 0,
    sb INTEGER NOT NULL DEFAULT 0,
    cs INTEGER NOT NULL DEFAULT 0,
    p_g INTEGER NOT NULL DEFAULT 0,
    p_gs INTEGER NOT NULL DEFAULT 0,
    p_outs INTEGER NOT NULL DEFAULT 0,
    p_r INTEGER NOT NULL DEFAULT 0,
    p_er INTEGER NOT NULL DEFAULT 0,
    p_hr INTEGER NOT NULL DEFAULT 0,
    p_bb INTEGER NOT NULL DEFAULT 0,
    p_hbp INTEGER NOT NULL DEFAULT 0,
    p_so INTEGER NOT NULL DEFAULT 0
) STRICT, WITHOUT ROWID;

CREATE TABLE archived_position_totals (
    year INTEGER NOT NULL,
    position TEXT NOT NULL,
    lines INTEGER NOT NULL DEFAULT 0,
    pa INTEGER NOT NULL DEFAULT 0,
    outs INTEGER NOT NULL DEFAULT 0,
    oaa INTEGER NOT NULL DEFAULT 0,
    fld INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (year, position)
) STRICT, WITHOUT ROWID;

CREATE TRIGGER player_seasons_league_add AFTER INSERT ON player_seasons BEGIN
    INSERT INTO archived_league_totals (year, seasons, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, p_g, p_gs,
        p_outs, p_r, p_er, p_hr, p_bb, p_hbp, p_so) VALUES (NEW.year, 1, NEW.pa, NEW.ab, NEW.h, NEW.doubles,
        NEW.triples, NEW.hr, NEW.bb, NEW.hbp, NEW.sb, NEW.cs, NEW.p_g, NEW.p_gs, NEW.p_outs, NEW.p_r, NEW.p_er,
        NEW.p_hr, NEW.p_bb, NEW.p_hbp, NEW.p_so) ON CONFLICT (year) DO UPDATE SET seasons = seasons + 1, pa = pa +
        excluded.pa, ab = ab + excluded.ab, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sb = sb
        + excluded.sb, cs = cs + excluded.cs, p_g = p_g + excluded.p_g, p_gs = p_gs + excluded.p_gs, p_outs = p_outs
        + excluded.p_outs, p_r = p_r + excluded.p_r, p_er = p_er + excluded.p_er, p_hr = p_hr + excluded.p_hr, p_bb
        = p_bb + excluded.p_bb, p_hbp = p_hbp + excluded.p_hbp, p_so = p_so + excluded.p_so;
END;

CREATE TRIGGER player_seasons_league_remove AFTER DELETE ON player_seasons BEGIN
    UPDATE archived_league_totals SET seasons = seasons - 1, pa = pa - OLD.pa, ab = ab - OLD.ab, h = h - OLD.h,
        doubles = doubles - OLD.doubles, triples = triples - OLD.triples, hr = hr - OLD.hr, bb = bb - OLD.bb, hbp =
        hbp - OLD.hbp, sb = sb - OLD.sb, cs = cs - OLD.cs, p_g = p_g - OLD.p_g, p_gs = p_gs - OLD.p_gs, p_outs =
        p_outs - OLD.p_outs, p_r = p_r - OLD.p_r, p_er = p_er - OLD.p_er, p_hr = p_hr - OLD.p_hr, p_bb = p_bb -
        OLD.p_bb, p_hbp = p_hbp - OLD.p_hbp, p_so = p_so - OLD.p_so WHERE year = OLD.year;
END;

CREATE TRIGGER player_seasons_league_change AFTER UPDATE ON player_seasons BEGIN
    UPDATE archived_league_totals SET seasons = seasons - 1, pa = pa - OLD.pa, ab = ab - OLD.ab, h = h - OLD.h,
        doubles = doubles - OLD.doubles, triples = triples - OLD.triples, hr = hr - OLD.hr, bb = bb - OLD.bb, hbp =
        hbp - OLD.hbp, sb = sb - OLD.sb, cs = cs - OLD.cs, p_g = p_g - OLD.p_g, p_gs = p_gs - OLD.p_gs, p_outs =
        p_outs - OLD.p_outs, p_r = p_r - OLD.p_r, p_er = p_er - OLD.p_er, p_hr = p_hr - OLD.p_hr, p_bb = p_bb -
        OLD.p_bb, p_hbp = p_hbp - OLD.p_hbp, p_so = p_so - OLD.p_so WHERE year = OLD.year;
    INSERT INTO archived_league_totals (year, seasons, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, p_g, p_gs,
        p_outs, p_r, p_er, p_hr, p_bb, p_hbp, p_so) VALUES (NEW.year, 1, NEW.pa, NEW.ab, NEW.h, NEW.doubles,
        NEW.triples, NEW.hr, NEW.bb, NEW.hbp, NEW.sb, NEW.cs, NEW.p_g, NEW.p_gs, NEW.p_outs, NEW.p_r, NEW.p_er,
        NEW.p_hr, NEW.p_bb, NEW.p_hbp, NEW.p_so) ON CONFLICT (year) DO UPDATE SET seasons = seasons + 1, pa = pa +
        excluded.pa, ab = ab + excluded.ab, h = h + excluded.h, doubles = doubles + excluded.doubles, triples =
        triples + excluded.triples, hr = hr + excluded.hr, bb = bb + excluded.bb, hbp = hbp + excluded.hbp, sb = sb
        + excluded.sb, cs = cs + excluded.cs, p_g = p_g + excluded.p_g, p_gs = p_gs + excluded.p_gs, p_outs = p_outs
        + excluded.p_outs, p_r = p_r + excluded.p_r, p_er = p_er + excluded.p_er, p_hr = p_hr + excluded.p_hr, p_bb
        = p_bb + excluded.p_bb, p_hbp = p_hbp + excluded.p_hbp, p_so = p_so + excluded.p_so;
END;

CREATE TRIGGER player_fielding_league_add AFTER INSERT ON player_fielding BEGIN
    INSERT INTO archived_position_totals (year, position, lines, pa, outs, oaa, fld) VALUES (NEW.year, NEW.position,
        1, NEW.pa, NEW.outs, NEW.oaa, NEW.fld) ON CONFLICT (year, position) DO UPDATE SET lines = lines + 1, pa = pa
        + excluded.pa, outs = outs + excluded.outs, oaa = oaa + excluded.oaa, fld = fld + excluded.fld;
END;

CREATE TRIGGER player_fielding_league_remove AFTER DELETE ON player_fielding BEGIN
    UPDATE archived_position_totals SET lines = lines - 1, pa = pa - OLD.pa, outs = outs - OLD.outs, oaa = oaa -
        OLD.oaa, fld = fld - OLD.fld WHERE year = OLD.year AND position = OLD.position;
END;

CREATE TRIGGER player_fielding_league_change AFTER UPDATE ON player_fielding BEGIN
    UPDATE archived_position_totals SET lines = lines - 1, pa = pa - OLD.pa, outs = outs - OLD.outs, oaa = oaa -
        OLD.oaa, fld = fld - OLD.fld WHERE year = OLD.year AND position = OLD.position;
    INSERT INTO archived_position_totals (year, position, lines, pa, outs, oaa, fld) VALUES (NEW.year, NEW.position,
        1, NEW.pa, NEW.outs, NEW.oaa, NEW.fld) ON CONFLICT (year, position) DO UPDATE SET lines = lines + 1, pa = pa
        + excluded.pa, outs = outs + excluded.outs, oaa = oaa + excluded.oaa, fld = fld + excluded.fld;
END;

INSERT INTO archived_league_totals (year, seasons, pa, ab, h, doubles, triples, hr, bb, hbp, sb, cs, p_g, p_gs,
    p_outs, p_r, p_er, p_hr, p_bb, p_hbp, p_so) SELECT year, COUNT(*), SUM(pa), SUM(ab), SUM(h), SUM(doubles),
    SUM(triples), SUM(hr), SUM(bb), SUM(hbp), SUM(sb), SUM(cs), SUM(p_g), SUM(p_gs), SUM(p_outs), SUM(p_r),
    SUM(p_er), SUM(p_hr), SUM(p_bb), SUM(p_hbp), SUM(p_so) FROM player_seasons GROUP BY year;

INSERT INTO archived_position_totals (year, position, lines, pa, outs, oaa, fld) SELECT year, position, COUNT(*),
    SUM(pa), SUM(outs), SUM(oaa), SUM(fld) FROM player_fielding GROUP BY year, position;
)sql",

// 38: the next day to play is found among the unplayed games alone, however many games the year has played.
R"sql(
CREATE INDEX games_unplayed ON games (year, day) WHERE home_runs IS NULL;
)sql",

// 39: the season totals are kept by the code that writes and removes box lines instead of by triggers:
// storing a batch of games adds what its lines add, and pruning a year recounts it. A trigger runs for
// every line written even when it has nothing to do, and that cost the season's storage a third of its
// time. The totals of existing saves already equal their lines.
R"sql(
DROP TRIGGER batting_lines_totals_add;
DROP TRIGGER batting_lines_totals_change;
DROP TRIGGER batting_lines_totals_remove;
DROP TRIGGER pitching_lines_totals_add;
DROP TRIGGER pitching_lines_totals_change;
DROP TRIGGER pitching_lines_totals_remove;
DROP TRIGGER games_totals_enter;
DROP TRIGGER games_totals_leave;
)sql",

// 40: records kept as each year closes, so that the records book, the mountains and the program pages
// read a few rows whatever the save's age: each archived player-season's value (`season_values`: its
// runs and wins above replacement, FIP base and its program's finished games; `listed` the listed
// position it was measured with when it depends on it, none otherwise), every career's sums over the
// closed years, nationally (`scope_id` 0) and at each program (`career_lines`), the national rankings'
// best places (`leader_lists`, and in `leader_list_bounds` the place no line off a list comes before), and
// each finished career's score on every mountain (`rushmore_tallies`). `kept_records` says how far they
// go; a closed year whose rows change by any other way than its close is marked in `kept_stale`, and
// the readers use the kept records only while none is marked: the next opening of the save (or the
// next season close) files them again. Existing saves get them filed when they are next opened.
// The achievements a save has passed (`achievement_passes`), and the years and kinds of its records that
// changed since the achievements were last checked (`achievement_changes`: games, seasons, brackets,
// classes, projects, awards, offers, and `mine` for the coach's evaluations and the game row; year 0
// `all` when the user's head coach changed, and for existing saves, whose achievements are then checked
// against their whole career once).
R"sql(
CREATE TABLE kept_records (
    id INTEGER PRIMARY KEY CHECK (id = 1),
    built INTEGER NOT NULL DEFAULT 0,
    through_year INTEGER,
    rushmore_through INTEGER,
    usable INTEGER NOT NULL DEFAULT 1
) STRICT;
INSERT INTO kept_records (id) VALUES (1);

CREATE TABLE kept_stale (
    year INTEGER NOT NULL PRIMARY KEY
) STRICT, WITHOUT ROWID;

CREATE TABLE season_values (
    player_id INTEGER NOT NULL,
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    batting_runs REAL NOT NULL,
    fielding_runs REAL NOT NULL,
    positional_runs REAL NOT NULL,
    pitching_runs REAL NOT NULL,
    replacement_runs REAL NOT NULL,
    war REAL NOT NULL,
    fip_base REAL NOT NULL,
    team_games INTEGER NOT NULL,
    listed TEXT,
    PRIMARY KEY (player_id, year, program_id)
) STRICT, WITHOUT ROWID;
CREATE INDEX season_values_program ON season_values (program_id, year);
CREATE INDEX season_values_listed ON season_values (player_id) WHERE listed IS NOT NULL;

CREATE TABLE career_lines (
    scope_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    first_year INTEGER NOT NULL,
    last_year INTEGER NOT NULL,
    g INTEGER NOT NULL, pa INTEGER NOT NULL, ab INTEGER NOT NULL, r INTEGER NOT NULL, h INTEGER NOT NULL,
    doubles INTEGER NOT NULL, triples INTEGER NOT NULL, hr INTEGER NOT NULL, rbi INTEGER NOT NULL,
    bb INTEGER NOT NULL, so INTEGER NOT NULL, hbp INTEGER NOT NULL, sb INTEGER NOT NULL, cs INTEGER NOT NULL,
    sf INTEGER NOT NULL,
    p_g INTEGER NOT NULL, p_gs INTEGER NOT NULL, p_w INTEGER NOT NULL, p_l INTEGER NOT NULL, p_sv INTEGER NOT NULL,
    p_outs INTEGER NOT NULL, p_h INTEGER NOT NULL, p_r INTEGER NOT NULL, p_er INTEGER NOT NULL,
    p_bb INTEGER NOT NULL, p_so INTEGER NOT NULL, p_hr INTEGER NOT NULL, p_hbp INTEGER NOT NULL,
    batting_runs REAL NOT NULL,
    fielding_runs REAL NOT NULL,
    positional_runs REAL NOT NULL,
    pitching_runs REAL NOT NULL,
    replacement_runs REAL NOT NULL,
    war REAL NOT NULL,
    fip_base REAL NOT NULL,
    listed INTEGER NOT NULL,
    PRIMARY KEY (scope_id, player_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE leader_lists (
    span TEXT NOT NULL,
    entry INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    rank_key INTEGER NOT NULL,
    PRIMARY KEY (span, entry, player_id, year, program_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE leader_list_bounds (
    span TEXT NOT NULL,
    entry INTEGER NOT NULL,
    rank_key INTEGER,
    player_id INTEGER,
    year INTEGER,
    program_id INTEGER,
    PRIMARY KEY (span, entry)
) STRICT, WITHOUT ROWID;

CREATE TABLE rushmore_tallies (
    scope TEXT NOT NULL,
    scope_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    war REAL NOT NULL,
    honor_points REAL NOT NULL,
    team_points REAL NOT NULL,
    first_year INTEGER NOT NULL,
    last_year INTEGER NOT NULL,
    last_program_id INTEGER NOT NULL,
    seasons INTEGER NOT NULL,
    PRIMARY KEY (scope, scope_id, player_id)
) STRICT, WITHOUT ROWID;
CREATE INDEX rushmore_tallies_war ON rushmore_tallies (scope, scope_id, war DESC);
CREATE INDEX rushmore_tallies_honor ON rushmore_tallies (scope, scope_id, honor_points DESC);
CREATE INDEX rushmore_tallies_team ON rushmore_tallies (scope, scope_id, team_points DESC);

CREATE INDEX commitments_year ON commitments (year, program_id);

CREATE TABLE achievement_passes (
    id TEXT NOT NULL PRIMARY KEY
) STRICT, WITHOUT ROWID;

CREATE TABLE achievement_changes (
    year INTEGER NOT NULL,
    what TEXT NOT NULL,
    PRIMARY KEY (year, what)
) STRICT, WITHOUT ROWID;
INSERT INTO achievement_changes (year, what) VALUES (0, 'all');

CREATE TRIGGER games_achievements_add AFTER INSERT ON games BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'games');
END;

CREATE TRIGGER games_achievements_remove AFTER DELETE ON games BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'games');
END;

CREATE TRIGGER games_achievements_change AFTER UPDATE OF year, home_id, away_id, home_runs, away_runs, managed ON games
BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'games');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'games');
END;

CREATE TRIGGER seasons_achievements_add AFTER INSERT ON seasons BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'seasons');
END;

CREATE TRIGGER seasons_achievements_remove AFTER DELETE ON seasons BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'seasons');
END;

CREATE TRIGGER seasons_achievements_change AFTER UPDATE ON seasons BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'seasons');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'seasons');
END;

CREATE TRIGGER brackets_achievements_add AFTER INSERT ON brackets BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'brackets');
END;

CREATE TRIGGER brackets_achievements_remove AFTER DELETE ON brackets BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'brackets');
END;

CREATE TRIGGER brackets_achievements_change AFTER UPDATE ON brackets BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'brackets');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'brackets');
END;

CREATE TRIGGER commitments_achievements_add AFTER INSERT ON commitments BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'classes');
END;

CREATE TRIGGER commitments_achievements_remove AFTER DELETE ON commitments BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'classes');
END;

CREATE TRIGGER commitments_achievements_change AFTER UPDATE ON commitments BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'classes');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'classes');
END;

CREATE TRIGGER projects_achievements_add AFTER INSERT ON projects BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.started_year, 'projects');
END;

CREATE TRIGGER projects_achievements_remove AFTER DELETE ON projects BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.started_year, 'projects');
END;

CREATE TRIGGER projects_achievements_change AFTER UPDATE ON projects BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.started_year, 'projects');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.started_year, 'projects');
END;

CREATE TRIGGER awards_achievements_add AFTER INSERT ON awards BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'awards');
END;

CREATE TRIGGER awards_achievements_remove AFTER DELETE ON awards BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'awards');
END;

CREATE TRIGGER awards_achievements_change AFTER UPDATE ON awards BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'awards');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'awards');
END;

CREATE TRIGGER evaluations_achievements_add AFTER INSERT ON evaluations BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'mine');
END;

CREATE TRIGGER evaluations_achievements_remove AFTER DELETE ON evaluations BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'mine');
END;

CREATE TRIGGER evaluations_achievements_change AFTER UPDATE ON evaluations BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'mine');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'mine');
END;

CREATE TRIGGER job_offers_achievements_add AFTER INSERT ON job_offers BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'offers');
END;

CREATE TRIGGER job_offers_achievements_remove AFTER DELETE ON job_offers BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'offers');
END;

CREATE TRIGGER job_offers_achievements_change AFTER UPDATE ON job_offers BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (OLD.year, 'offers');
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'offers');
END;

CREATE TRIGGER bracket_teams_achievements_add AFTER INSERT ON bracket_teams BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) SELECT year, 'brackets' FROM brackets WHERE id = NEW.bracket_id;
END;

CREATE TRIGGER bracket_teams_achievements_remove AFTER DELETE ON bracket_teams BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) SELECT year, 'brackets' FROM brackets WHERE id = OLD.bracket_id;
END;

CREATE TRIGGER bracket_teams_achievements_change AFTER UPDATE ON bracket_teams BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) SELECT year, 'brackets' FROM brackets WHERE id = NEW.bracket_id;
END;

CREATE TRIGGER players_achievements_change AFTER UPDATE OF stars, national_rank ON players BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) SELECT year, 'classes' FROM commitments WHERE recruit_id = NEW.id;
END;

CREATE TRIGGER game_achievements_change AFTER UPDATE OF user_program_id, year ON game BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (NEW.year, 'mine');
END;

CREATE TRIGGER coaches_achievements_change AFTER UPDATE OF program_id, role, hire_prestige ON coaches
    WHEN 'head' IN (OLD.role, NEW.role) AND (SELECT user_program_id FROM game WHERE id = 1) IN (OLD.program_id, NEW.program_id)
BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (0, 'all');
END;

CREATE TRIGGER coaches_achievements_add AFTER INSERT ON coaches
    WHEN NEW.role = 'head' AND NEW.program_id = (SELECT user_program_id FROM game WHERE id = 1)
BEGIN
    INSERT OR IGNORE INTO achievement_changes (year, what) VALUES (0, 'all');
END;

CREATE TRIGGER player_seasons_kept_add AFTER INSERT ON player_seasons BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (NEW.year);
END;

CREATE TRIGGER player_seasons_kept_remove AFTER DELETE ON player_seasons BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year);
END;

CREATE TRIGGER player_seasons_kept_change AFTER UPDATE ON player_seasons BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year), (NEW.year);
END;

CREATE TRIGGER player_fielding_kept_add AFTER INSERT ON player_fielding BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (NEW.year);
END;

CREATE TRIGGER player_fielding_kept_remove AFTER DELETE ON player_fielding BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year);
END;

CREATE TRIGGER player_fielding_kept_change AFTER UPDATE ON player_fielding BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year), (NEW.year);
END;

CREATE TRIGGER awards_kept_add AFTER INSERT ON awards BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (NEW.year);
END;

CREATE TRIGGER awards_kept_remove AFTER DELETE ON awards BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year);
END;

CREATE TRIGGER awards_kept_change AFTER UPDATE ON awards BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year), (NEW.year);
END;

CREATE TRIGGER seasons_kept_add AFTER INSERT ON seasons BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (NEW.year);
END;

CREATE TRIGGER seasons_kept_remove AFTER DELETE ON seasons BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year);
END;

CREATE TRIGGER seasons_kept_change AFTER UPDATE ON seasons BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year), (NEW.year);
END;

CREATE TRIGGER games_kept_add AFTER INSERT ON games BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (NEW.year);
END;

CREATE TRIGGER games_kept_remove AFTER DELETE ON games BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year);
END;

CREATE TRIGGER games_kept_change AFTER UPDATE OF year, stage, home_id, away_id, home_runs, away_runs ON games BEGIN
    INSERT OR IGNORE INTO kept_stale (year) VALUES (OLD.year), (NEW.year);
END;
)sql",

// 41: reads that pick players by status, and a program's archived seasons, are found through indexes
// instead of reading every player or season row the save ever had. The marks of a changed season row are written without a conflict clause: the season
// close writes its pitching columns with an upsert, whose conflict handling would override the marks'
// OR IGNORE and refuse a mark already made.
R"sql(
CREATE INDEX players_status ON players (status, hs_class);
CREATE INDEX player_seasons_program ON player_seasons (program_id, player_id, year);

DROP TRIGGER player_seasons_kept_add;
DROP TRIGGER player_seasons_kept_change;
CREATE TRIGGER player_seasons_kept_add AFTER INSERT ON player_seasons BEGIN
    INSERT INTO kept_stale (year) SELECT NEW.year WHERE NOT EXISTS (SELECT 1 FROM kept_stale WHERE year = NEW.year);
END;
CREATE TRIGGER player_seasons_kept_change AFTER UPDATE ON player_seasons BEGIN
    INSERT INTO kept_stale (year) SELECT DISTINCT v.year FROM (SELECT OLD.year AS year UNION ALL SELECT NEW.year) v
        WHERE NOT EXISTS (SELECT 1 FROM kept_stale s WHERE s.year = v.year);
END;
)sql",

// 42: each archived year's leader in every category of the timeline's record stories, kept with the
// records the season close files (`category` the category's place in the stories' order), so that the
// timeline reads a row per year and category instead of every season row. `leaders_built` says they are
// filed for every archived year the kept records hold: existing saves get them filed, from the season
// rows alone, when they are next opened. A year's training and a program's honours are found through
// indexes instead of reading every row of the save.
R"sql(
CREATE TABLE season_leaders (
    year INTEGER NOT NULL,
    category INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    value INTEGER NOT NULL,
    PRIMARY KEY (year, category)
) STRICT, WITHOUT ROWID;

ALTER TABLE kept_records ADD COLUMN leaders_built INTEGER NOT NULL DEFAULT 0;

CREATE INDEX training_year ON training (year, player_id);
CREATE INDEX awards_program ON awards (program_id);
)sql",

// 43: each player's season totals with each program kept beside the box lines, as the season archive
// sums them (`g` and `p_g` his batting and pitching lines), and his fielding sums at each position
// there, so that the open season's leaders read a row per player instead of every line of the year.
// The code that stores games adds to them and a recount follows lines removed; existing saves get
// them summed from the lines of their scored games.
R"sql(
CREATE TABLE player_season_totals (
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    g INTEGER NOT NULL DEFAULT 0, pa INTEGER NOT NULL DEFAULT 0, ab INTEGER NOT NULL DEFAULT 0,
    r INTEGER NOT NULL DEFAULT 0, h INTEGER NOT NULL DEFAULT 0, doubles INTEGER NOT NULL DEFAULT 0,
    triples INTEGER NOT NULL DEFAULT 0, hr INTEGER NOT NULL DEFAULT 0, rbi INTEGER NOT NULL DEFAULT 0,
    bb INTEGER NOT NULL DEFAULT 0, so INTEGER NOT NULL DEFAULT 0, hbp INTEGER NOT NULL DEFAULT 0,
    sb INTEGER NOT NULL DEFAULT 0, cs INTEGER NOT NULL DEFAULT 0, sf INTEGER NOT NULL DEFAULT 0,
    p_g INTEGER NOT NULL DEFAULT 0, p_gs INTEGER NOT NULL DEFAULT 0, p_w INTEGER NOT NULL DEFAULT 0,
    p_l INTEGER NOT NULL DEFAULT 0, p_sv INTEGER NOT NULL DEFAULT 0, p_outs INTEGER NOT NULL DEFAULT 0,
    p_h INTEGER NOT NULL DEFAULT 0, p_r INTEGER NOT NULL DEFAULT 0, p_er INTEGER NOT NULL DEFAULT 0,
    p_bb INTEGER NOT NULL DEFAULT 0, p_so INTEGER NOT NULL DEFAULT 0, p_hr INTEGER NOT NULL DEFAULT 0,
    p_hbp INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (year, program_id, player_id)
) STRICT, WITHOUT ROWID;

CREATE TABLE player_position_totals (
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    player_id INTEGER NOT NULL,
    position TEXT NOT NULL,
    lines INTEGER NOT NULL DEFAULT 0,
    pa INTEGER NOT NULL DEFAULT 0,
    fo INTEGER NOT NULL DEFAULT 0,
    po INTEGER NOT NULL DEFAULT 0,
    a INTEGER NOT NULL DEFAULT 0,
    e INTEGER NOT NULL DEFAULT 0,
    oaa INTEGER NOT NULL DEFAULT 0,
    fld INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (year, program_id, player_id, position)
) STRICT, WITHOUT ROWID;

INSERT INTO player_season_totals (year, program_id, player_id, g, pa, ab, r, h, doubles, triples, hr, rbi, bb, so,
    hbp, sb, cs, sf)
SELECT g.year, b.program_id, b.player_id, COUNT(*), SUM(b.pa), SUM(b.ab), SUM(b.r), SUM(b.h), SUM(b.doubles),
    SUM(b.triples), SUM(b.hr), SUM(b.rbi), SUM(b.bb), SUM(b.so), SUM(b.hbp), SUM(b.sb), SUM(b.cs), SUM(b.sf)
FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE g.home_runs IS NOT NULL
GROUP BY g.year, b.program_id, b.player_id;
INSERT INTO player_season_totals (year, program_id, player_id, p_g, p_gs, p_w, p_l, p_sv, p_outs, p_h, p_r, p_er,
    p_bb, p_so, p_hr, p_hbp)
SELECT g.year, l.program_id, l.player_id, COUNT(*), SUM(l.seq = 0), SUM(l.decision IS 'W'), SUM(l.decision IS 'L'),
    SUM(l.decision IS 'S'), SUM(l.outs), SUM(l.h), SUM(l.r), SUM(l.er), SUM(l.bb), SUM(l.so), SUM(l.hr), SUM(l.hbp)
FROM pitching_lines l JOIN games g ON g.id = l.game_id WHERE g.home_runs IS NOT NULL
GROUP BY g.year, l.program_id, l.player_id
ON CONFLICT (year, program_id, player_id) DO UPDATE SET p_g = excluded.p_g, p_gs = excluded.p_gs,
    p_w = excluded.p_w, p_l = excluded.p_l, p_sv = excluded.p_sv, p_outs = excluded.p_outs, p_h = excluded.p_h,
    p_r = excluded.p_r, p_er = excluded.p_er, p_bb = excluded.p_bb, p_so = excluded.p_so, p_hr = excluded.p_hr,
    p_hbp = excluded.p_hbp;
INSERT INTO player_position_totals (year, program_id, player_id, position, lines, pa, fo, po, a, e, oaa, fld)
SELECT g.year, b.program_id, b.player_id, b.position, COUNT(*), SUM(b.pa), SUM(b.fo), SUM(b.po), SUM(b.a),
    SUM(b.e), SUM(b.oaa), SUM(b.fld)
FROM batting_lines b JOIN games g ON g.id = b.game_id WHERE g.home_runs IS NOT NULL AND b.position <> ''
GROUP BY g.year, b.program_id, b.player_id, b.position;
)sql",

// 44: a player's Rushmore tallies are found by player, for the season close that files them again,
// instead of reading every tally of the save. The largest award and finish points of a mountain are
// found among its positive ones, so their indexes hold those alone: the season close changes far fewer
// of their pages.
R"sql(
CREATE INDEX rushmore_tallies_player ON rushmore_tallies (player_id);

DROP INDEX rushmore_tallies_honor;
DROP INDEX rushmore_tallies_team;
CREATE INDEX rushmore_tallies_honor ON rushmore_tallies (scope, scope_id, honor_points DESC) WHERE honor_points > 0;
CREATE INDEX rushmore_tallies_team ON rushmore_tallies (scope, scope_id, team_points DESC) WHERE team_points > 0;
)sql",

// 45: a year's pitches, every program's (the interest the pitches gained, a week's pitches in program
// order) or one program's (its board's totals), read from one index that holds all those reads use,
// without a look-up of each pitch's row.
R"sql(
CREATE INDEX recruit_pitches_year_program ON recruit_pitches (year, program_id, recruit_id, week, gain, busted);
)sql",

// 46: one program's archived season of one year, its players' totals and their fielding, found through
// an index of both instead of every season the program ever had or every fielding line of the year; and
// the boosters who left a program in a year, instead of every booster who ever left one.
R"sql(
CREATE INDEX player_seasons_program_year ON player_seasons (program_id, year);
CREATE INDEX player_fielding_program_year ON player_fielding (program_id, year);
CREATE INDEX boosters_left ON boosters (left_program, left_year);
)sql",

// 47: a mountain's tallies by WAR hold every column a ranking reads, so that the season close, which ranks
// the first places of every mountain, and the mountain reads look up no tally row beside the index.
R"sql(
DROP INDEX rushmore_tallies_war;
CREATE INDEX rushmore_tallies_war ON rushmore_tallies (scope, scope_id, war DESC, honor_points, team_points,
    first_year, last_year, last_program_id, seasons);
)sql",

// 48: the all-time ledger's sums of each program's closed seasons kept beside them, so that the ledger
// reads one row per program instead of every season of the save: how many seasons, the first year, the
// record, the titles and deep runs, the deepest finish (0 none to 6 champion) with the latest year it
// was reached, and the last title. A new season row is added to its program's sums; a season row
// changed or deleted has its program summed again from `program_ledger_recount`, which also fills the
// sums of an existing save. A conference's seasons are found by the conference each carries, and the
// conference tournaments' brackets, with the pools of each conference and year, are read from one index.
// The class ranks of recruiting years that are over are kept (`class_ranks`, filled by the program at
// each season close and when a save opens); a year's are dropped as soon as its commitments, the national
// rank of one of its recruits or the list of programs change, and that year is ranked afresh. The
// timeline's national single awards have an index of their own among every award of the save.
R"sql(
CREATE VIEW program_ledger_depths AS
SELECT program_id, year, w, l, conf_rank, finish,
    CASE finish WHEN 'champion' THEN 6 WHEN 'finals' THEN 5 WHEN 'cws' THEN 4 WHEN 'super' THEN 3
        WHEN 'regional' THEN 2 WHEN 'conference' THEN 1 ELSE 0 END AS depth
FROM seasons;

CREATE VIEW program_ledger_recount AS
SELECT d.program_id, COUNT(*) AS seasons, MIN(d.year) AS first_year, SUM(d.w) AS w, SUM(d.l) AS l,
    SUM(d.depth = 6) AS titles, SUM(d.depth >= 5) AS finals, SUM(d.depth >= 4) AS omaha,
    SUM(d.depth >= 2) AS tourneys, SUM(d.conf_rank = 1) AS conf_titles, MAX(d.depth) AS best,
    (SELECT b.year FROM program_ledger_depths b WHERE b.program_id = d.program_id ORDER BY b.depth DESC,
        b.year DESC LIMIT 1) AS best_year,
    MAX(CASE WHEN d.depth = 6 THEN d.year END) AS last_title
FROM program_ledger_depths d GROUP BY d.program_id;

CREATE TABLE program_ledger_totals (
    program_id INTEGER NOT NULL PRIMARY KEY,
    seasons INTEGER NOT NULL,
    first_year INTEGER NOT NULL,
    w INTEGER NOT NULL,
    l INTEGER NOT NULL,
    titles INTEGER NOT NULL,
    finals INTEGER NOT NULL,
    omaha INTEGER NOT NULL,
    tourneys INTEGER NOT NULL,
    conf_titles INTEGER NOT NULL,
    best INTEGER NOT NULL,
    best_year INTEGER NOT NULL,
    last_title INTEGER
) STRICT;

CREATE TRIGGER seasons_ledger_add AFTER INSERT ON seasons BEGIN
    INSERT INTO program_ledger_totals (program_id, seasons, first_year, w, l, titles, finals, omaha, tourneys,
        conf_titles, best, best_year, last_title)
    SELECT program_id, 1, year, w, l, depth = 6, depth >= 5, depth >= 4, depth >= 2, conf_rank = 1, depth, year,
        CASE WHEN depth = 6 THEN year END
    FROM (SELECT NEW.program_id AS program_id, NEW.year AS year, NEW.w AS w, NEW.l AS l, NEW.conf_rank AS conf_rank,
        CASE NEW.finish WHEN 'champion' THEN 6 WHEN 'finals' THEN 5 WHEN 'cws' THEN 4 WHEN 'super' THEN 3
            WHEN 'regional' THEN 2 WHEN 'conference' THEN 1 ELSE 0 END AS depth) WHERE true
    ON CONFLICT (program_id) DO UPDATE SET seasons = seasons + 1, first_year = MIN(first_year, excluded.first_year),
        w = w + excluded.w, l = l + excluded.l, titles = titles + excluded.titles, finals = finals + excluded.finals,
        omaha = omaha + excluded.omaha, tourneys = tourneys + excluded.tourneys,
        conf_titles = conf_titles + excluded.conf_titles, best = MAX(best, excluded.best),
        best_year = CASE WHEN excluded.best > best OR (excluded.best = best AND excluded.best_year > best_year)
            THEN excluded.best_year ELSE best_year END,
        last_title = MAX(COALESCE(last_title, excluded.last_title), COALESCE(excluded.last_title, last_title));
END;

CREATE TRIGGER seasons_ledger_remove AFTER DELETE ON seasons BEGIN
    DELETE FROM program_ledger_totals WHERE program_id = OLD.program_id;
    INSERT INTO program_ledger_totals SELECT * FROM program_ledger_recount WHERE program_id = OLD.program_id;
END;

CREATE TRIGGER seasons_ledger_change AFTER UPDATE ON seasons BEGIN
    DELETE FROM program_ledger_totals WHERE program_id IN (OLD.program_id, NEW.program_id);
    INSERT INTO program_ledger_totals SELECT * FROM program_ledger_recount
        WHERE program_id IN (OLD.program_id, NEW.program_id);
END;

INSERT INTO program_ledger_totals SELECT * FROM program_ledger_recount;

CREATE INDEX seasons_conference ON seasons (conference_id, year);
CREATE INDEX brackets_conference ON brackets (stage, year, number, champion_id);
CREATE INDEX awards_national_singles ON awards (year)
    WHERE conference_id IS NULL AND kind IN ('player_of_year', 'pitcher_of_year', 'freshman_of_year');

CREATE TABLE class_ranks (
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    rank INTEGER NOT NULL,
    PRIMARY KEY (year, program_id)
) STRICT, WITHOUT ROWID;
CREATE TRIGGER commitments_class_ranks_add AFTER INSERT ON commitments BEGIN
    DELETE FROM class_ranks WHERE year = NEW.year;
END;
CREATE TRIGGER commitments_class_ranks_remove AFTER DELETE ON commitments BEGIN
    DELETE FROM class_ranks WHERE year = OLD.year;
END;
CREATE TRIGGER commitments_class_ranks_change AFTER UPDATE ON commitments BEGIN
    DELETE FROM class_ranks WHERE year IN (OLD.year, NEW.year);
END;
CREATE TRIGGER players_class_ranks_add AFTER INSERT ON players BEGIN
    DELETE FROM class_ranks WHERE year = (SELECT year FROM commitments WHERE recruit_id = NEW.id);
END;
CREATE TRIGGER players_class_ranks_remove AFTER DELETE ON players BEGIN
    DELETE FROM class_ranks WHERE year = (SELECT year FROM commitments WHERE recruit_id = OLD.id);
END;
CREATE TRIGGER players_class_ranks_rank AFTER UPDATE OF id, national_rank ON players
WHEN OLD.id IS NOT NEW.id OR OLD.national_rank IS NOT NEW.national_rank BEGIN
    DELETE FROM class_ranks WHERE year IN (SELECT year FROM commitments WHERE recruit_id IN (OLD.id, NEW.id));
END;
CREATE TRIGGER programs_class_ranks_add AFTER INSERT ON programs BEGIN
    DELETE FROM class_ranks;
END;
CREATE TRIGGER programs_class_ranks_remove AFTER DELETE ON programs BEGIN
    DELETE FROM class_ranks;
END;
CREATE TRIGGER programs_class_ranks_change AFTER UPDATE OF id ON programs WHEN OLD.id IS NOT NEW.id BEGIN
    DELETE FROM class_ranks;
END;
)sql",

// 49: each closed year's timeline stories kept as the season close finds them, so that the timeline reads
// the few season rows it shows instead of every season of the save: `timeline_years` has a row for every
// year with a season, with the program first in that year's preseason poll, and `timeline_stories` the
// year's stories in their order (`kind` the kind's place in the order of kinds; each kind fills only the
// columns it has). `stories_through` in `kept_records` is the last year they stand for; they are read only
// while the other kept records stand too, and a change to a preseason poll marks its year in `kept_stale`
// as a change to the season rows does (the open year's marks go when it closes). Existing saves get them
// filed when they are next opened. The season rows a timeline shows, those of the cws stage or deeper and the first in
// the RPI, are found through an index of their own.
R"sql(
CREATE TABLE timeline_years (
    year INTEGER NOT NULL PRIMARY KEY,
    preseason_top INTEGER
) STRICT, WITHOUT ROWID;

CREATE TABLE timeline_stories (
    year INTEGER NOT NULL,
    place INTEGER NOT NULL,
    kind INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    titles INTEGER,
    streak INTEGER,
    recent INTEGER,
    previous_title INTEGER,
    finish TEXT,
    rpi_rank INTEGER,
    years INTEGER,
    run INTEGER,
    w INTEGER,
    l INTEGER,
    prestige_before INTEGER,
    prestige_after INTEGER,
    PRIMARY KEY (year, place)
) STRICT, WITHOUT ROWID;

ALTER TABLE kept_records ADD COLUMN stories_through INTEGER;

CREATE TRIGGER preseason_rankings_kept_add AFTER INSERT ON preseason_rankings BEGIN
    INSERT INTO kept_stale (year) SELECT NEW.year WHERE NOT EXISTS (SELECT 1 FROM kept_stale WHERE year = NEW.year);
END;
CREATE TRIGGER preseason_rankings_kept_remove AFTER DELETE ON preseason_rankings BEGIN
    INSERT INTO kept_stale (year) SELECT OLD.year WHERE NOT EXISTS (SELECT 1 FROM kept_stale WHERE year = OLD.year);
END;
CREATE TRIGGER preseason_rankings_kept_change AFTER UPDATE ON preseason_rankings BEGIN
    INSERT INTO kept_stale (year) SELECT DISTINCT v.year FROM (SELECT OLD.year AS year UNION ALL SELECT NEW.year) v
        WHERE NOT EXISTS (SELECT 1 FROM kept_stale s WHERE s.year = v.year);
END;

CREATE INDEX seasons_shown ON seasons (year) WHERE finish IN ('cws', 'finals', 'champion') OR rpi_rank = 1;
)sql",

// 50: the largest WAR, award points and finish points of each mountain's tallies (zero when none is
// above it), which its scores are scaled by, kept beside the tallies (`rushmore_maxima`) and raised as
// each year's tallies are filed, instead of looked up in an index of every tally by each of them. A
// mountain's tallies by WAR are indexed from the qualifying WAR up only: the season close and the
// mountain reads rank the first qualified places from there, and a whole list reads the mountain's own
// rows. Each year's tallies then change a few pages of the indexes instead of one for every tally.
R"sql(
CREATE TABLE rushmore_maxima (
    scope TEXT NOT NULL,
    scope_id INTEGER NOT NULL,
    war REAL NOT NULL,
    honor_points REAL NOT NULL,
    team_points REAL NOT NULL,
    PRIMARY KEY (scope, scope_id)
) STRICT, WITHOUT ROWID;
INSERT INTO rushmore_maxima (scope, scope_id, war, honor_points, team_points)
SELECT scope, scope_id, MAX(MAX(war, 0.0)), MAX(MAX(honor_points, 0.0)), MAX(MAX(team_points, 0.0))
FROM rushmore_tallies GROUP BY scope, scope_id;

DROP INDEX rushmore_tallies_honor;
DROP INDEX rushmore_tallies_team;
DROP INDEX rushmore_tallies_war;
CREATE INDEX rushmore_tallies_war ON rushmore_tallies (scope, scope_id, war DESC, honor_points, team_points,
    first_year, last_year, last_program_id, seasons) WHERE war >= 3.0;
)sql",

// 51: the conference tournament titles kept beside the brackets, so that the all-time ledger reads a count
// per program instead of every year's brackets: `conference_titles` holds each bracket that decides a
// title and has its champion (the final between the pools, or the only bracket of its conference that
// year), and `conference_title_counts` each champion's number of them. A change to a conference bracket
// files its conference's titles of that year again from its brackets (`conference_titles_recount`);
// an existing save gets them filled from every bracket.
R"sql(
CREATE VIEW conference_titles_recount AS
SELECT b.id AS bracket_id, b.year, b.number / 10 AS conference, b.number, b.champion_id FROM brackets b
WHERE b.stage = 'conference' AND b.champion_id IS NOT NULL AND (b.number % 10 = 0 OR NOT EXISTS (SELECT 1
    FROM brackets o WHERE o.year = b.year AND o.stage = 'conference' AND o.number BETWEEN b.number / 10 * 10 - 9
    AND b.number / 10 * 10 + 9 AND o.number / 10 = b.number / 10 AND o.id != b.id));

CREATE TABLE conference_titles (
    bracket_id INTEGER NOT NULL PRIMARY KEY,
    year INTEGER NOT NULL,
    conference INTEGER NOT NULL,
    number INTEGER NOT NULL,
    champion_id INTEGER NOT NULL
) STRICT;
CREATE INDEX conference_titles_year ON conference_titles (year, conference);
CREATE INDEX conference_titles_conference ON conference_titles (conference, year, number, champion_id);

CREATE TABLE conference_title_counts (
    program_id INTEGER NOT NULL PRIMARY KEY,
    titles INTEGER NOT NULL
) STRICT;

CREATE TRIGGER conference_titles_count_add AFTER INSERT ON conference_titles BEGIN
    INSERT INTO conference_title_counts (program_id, titles) VALUES (NEW.champion_id, 1)
    ON CONFLICT (program_id) DO UPDATE SET titles = titles + 1;
END;
CREATE TRIGGER conference_titles_count_remove AFTER DELETE ON conference_titles BEGIN
    UPDATE conference_title_counts SET titles = titles - 1 WHERE program_id = OLD.champion_id;
    DELETE FROM conference_title_counts WHERE program_id = OLD.champion_id AND titles = 0;
END;

CREATE TRIGGER brackets_titles_add AFTER INSERT ON brackets WHEN NEW.stage = 'conference' BEGIN
    DELETE FROM conference_titles WHERE year = NEW.year AND conference = NEW.number / 10;
    INSERT INTO conference_titles SELECT * FROM conference_titles_recount
        WHERE year = NEW.year AND number BETWEEN NEW.number / 10 * 10 - 9 AND NEW.number / 10 * 10 + 9
        AND conference = NEW.number / 10;
END;
CREATE TRIGGER brackets_titles_remove AFTER DELETE ON brackets WHEN OLD.stage = 'conference' BEGIN
    DELETE FROM conference_titles WHERE year = OLD.year AND conference = OLD.number / 10;
    INSERT INTO conference_titles SELECT * FROM conference_titles_recount
        WHERE year = OLD.year AND number BETWEEN OLD.number / 10 * 10 - 9 AND OLD.number / 10 * 10 + 9
        AND conference = OLD.number / 10;
END;
CREATE TRIGGER brackets_titles_change AFTER UPDATE ON brackets
WHEN OLD.stage = 'conference' OR NEW.stage = 'conference' BEGIN
    DELETE FROM conference_titles WHERE year = OLD.year AND conference = OLD.number / 10;
    INSERT INTO conference_titles SELECT * FROM conference_titles_recount
        WHERE year = OLD.year AND number BETWEEN OLD.number / 10 * 10 - 9 AND OLD.number / 10 * 10 + 9
        AND conference = OLD.number / 10;
    DELETE FROM conference_titles WHERE year = NEW.year AND conference = NEW.number / 10;
    INSERT INTO conference_titles SELECT * FROM conference_titles_recount
        WHERE year = NEW.year AND number BETWEEN NEW.number / 10 * 10 - 9 AND NEW.number / 10 * 10 + 9
        AND conference = NEW.number / 10;
END;

INSERT INTO conference_titles SELECT * FROM conference_titles_recount;
)sql",

// 52: the departed players whose careers may be missing from the mountains' tallies
// (`rushmore_departures`), so that a mountain read looks those up instead of every departed player of
// the classes still in college. The tallies' filing leaves in it the departed players of those classes
// who played and have no tally, and a player who departs after it is added as he does. A season added
// to the archive leaves the tallies unread until they are filed again. A player in it is checked again
// when read: it may hold more than the untallied.
R"sql(
CREATE TABLE rushmore_departures (
    player_id INTEGER NOT NULL PRIMARY KEY
) STRICT;

CREATE TRIGGER players_departures_add AFTER INSERT ON players WHEN NEW.status = 'departed' BEGIN
    INSERT OR IGNORE INTO rushmore_departures (player_id) VALUES (NEW.id);
END;
CREATE TRIGGER players_departures_change AFTER UPDATE OF id, status, hs_class ON players
WHEN NEW.status = 'departed' BEGIN
    INSERT OR IGNORE INTO rushmore_departures (player_id) VALUES (NEW.id);
END;
INSERT INTO rushmore_departures (player_id)
SELECT p.id FROM players p WHERE p.status = 'departed'
    AND p.hs_class > (SELECT rushmore_through FROM kept_records WHERE id = 1) - 4
    AND EXISTS (SELECT 1 FROM player_seasons s WHERE s.player_id = p.id)
    AND NOT EXISTS (SELECT 1 FROM rushmore_tallies t WHERE t.scope = 'national' AND t.scope_id = 0
        AND t.player_id = p.id);
)sql",

// 53: indexes led by the program put a closed year's entries on a page of every program, which the
// season close writes: a program's kept season values are found through its archived seasons' index of
// program and year, so their own index by program goes. (The archived seasons' index of program, player
// and year stays: the hometown map groups a program's seasons by player through it.) The coaches on the
// market are found by their retirement and their program together, instead of among every coach without
// a program, retired ones included.
R"sql(
DROP INDEX season_values_program;
CREATE INDEX coaches_market ON coaches (retired, program_id);
)sql",

// 54: a pitching line's decision is checked by comparisons rather than a list of values: SQLite builds a
// list of three values into a temporary table whenever a statement checks it, which was a good part of
// writing a game's pitching lines. The table is rebuilt with the same columns, rows and index.
R"sql(
CREATE TABLE pitching_lines_new (
    game_id INTEGER NOT NULL REFERENCES games(id),
    player_id INTEGER NOT NULL REFERENCES players(id),
    program_id INTEGER NOT NULL REFERENCES programs(id),
    seq INTEGER NOT NULL,
    outs INTEGER NOT NULL,
    bf INTEGER NOT NULL,
    pitches INTEGER NOT NULL,
    h INTEGER NOT NULL,
    r INTEGER NOT NULL,
    er INTEGER NOT NULL,
    bb INTEGER NOT NULL,
    so INTEGER NOT NULL,
    hbp INTEGER NOT NULL,
    hr INTEGER NOT NULL,
    decision TEXT CHECK (decision = 'W' OR decision = 'L' OR decision = 'S'),
    PRIMARY KEY (game_id, player_id)
) STRICT, WITHOUT ROWID;
INSERT INTO pitching_lines_new (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr,
                                decision)
SELECT game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr, decision
FROM pitching_lines;
DROP TABLE pitching_lines;
ALTER TABLE pitching_lines_new RENAME TO pitching_lines;
CREATE INDEX pitching_lines_player ON pitching_lines (player_id);
)sql",

// 55: the books are kept by program, so a year's books lie on a page of every program. The computer
// programs' staff moves read every program's net before allocations for the year, and each recruiting
// week every program's recruiting allocation: an index led by the year holds those columns, so that
// either reads the year's books from a few pages instead of the whole table.
R"sql(
CREATE INDEX budgets_year ON budgets (year, program_id, conference, tickets, postseason, boosters, donors, camps,
    university, salaries, scholarships, upkeep, travel, operations, recruiting);
)sql",

// 56: the players by status and class carry each player's program, position and ratings, so the
// recruiting reads' depth charts (every rostered player of earlier classes with his overall rating)
// are read from the index alone instead of looking each of thousands of players up in the table.
R"sql(
DROP INDEX players_status;
CREATE INDEX players_status ON players (status, hs_class, program_id, position, contact, power, eye, speed,
    c_glove, if_glove, of_glove, arm, stamina, fastball, offspeed, control, iq);
)sql",

// 57: a year's archived player seasons and fielding lines are found by year, and one program's of that
// year by year and program: an index led by the year serves both, and a closed year's rows are added at
// its end instead of on a page of every program's part of an index led by the program. The same for the
// evaluations, which are read by program only together with the year, and also by year alone.
R"sql(
DROP INDEX player_seasons_program_year;
DROP INDEX player_seasons_year;
CREATE INDEX player_seasons_year ON player_seasons (year, program_id);
DROP INDEX player_fielding_program_year;
DROP INDEX player_fielding_year;
CREATE INDEX player_fielding_year ON player_fielding (year, program_id);
DROP INDEX evaluations_program;
CREATE INDEX evaluations_year ON evaluations (year, program_id);
)sql",

// 58: the same index carries each player's batting and throwing hand too, so that a day's play reads
// every rostered player of the league from the index alone: it looked each of them up in the table,
// among their names and hometowns, for the hand alone.
R"sql(
DROP INDEX players_status;
CREATE INDEX players_status ON players (status, hs_class, program_id, position, contact, power, eye, speed,
    c_glove, if_glove, of_glove, arm, stamina, fastball, offspeed, control, iq, bats, throws);
)sql",

// 59: the box lines check their game, player and program when the transaction that writes them commits
// rather than after each statement. A statement that writes many lines and checks each of them at once
// had SQLite copy every page it changed into a statement journal, to undo the statement alone should a
// later line fail: that was a good part of writing a game's lines. Nothing that fails is kept either way,
// since whatever writes lines rolls its transaction back on an error. Both tables are rebuilt with the
// same columns, rows and indexes.
R"sql(
CREATE TABLE batting_lines_new (
    game_id INTEGER NOT NULL REFERENCES games(id) DEFERRABLE INITIALLY DEFERRED,
    player_id INTEGER NOT NULL REFERENCES players(id) DEFERRABLE INITIALLY DEFERRED,
    program_id INTEGER NOT NULL REFERENCES programs(id) DEFERRABLE INITIALLY DEFERRED,
    slot INTEGER NOT NULL,
    position TEXT NOT NULL,
    pa INTEGER NOT NULL,
    ab INTEGER NOT NULL,
    r INTEGER NOT NULL,
    h INTEGER NOT NULL,
    doubles INTEGER NOT NULL,
    triples INTEGER NOT NULL,
    hr INTEGER NOT NULL,
    rbi INTEGER NOT NULL,
    bb INTEGER NOT NULL,
    so INTEGER NOT NULL,
    hbp INTEGER NOT NULL,
    sb INTEGER NOT NULL,
    cs INTEGER NOT NULL,
    sf INTEGER NOT NULL,
    entered TEXT,
    fo INTEGER NOT NULL DEFAULT 0,
    po INTEGER NOT NULL DEFAULT 0,
    a INTEGER NOT NULL DEFAULT 0,
    e INTEGER NOT NULL DEFAULT 0,
    oaa INTEGER NOT NULL DEFAULT 0,
    fld INTEGER NOT NULL DEFAULT 0,
    PRIMARY KEY (game_id, player_id)
) STRICT, WITHOUT ROWID;
INSERT INTO batting_lines_new (game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, hr,
                               rbi, bb, so, hbp, sb, cs, sf, entered, fo, po, a, e, oaa, fld)
SELECT game_id, player_id, program_id, slot, position, pa, ab, r, h, doubles, triples, hr, rbi, bb, so, hbp, sb, cs,
       sf, entered, fo, po, a, e, oaa, fld
FROM batting_lines;
DROP TABLE batting_lines;
ALTER TABLE batting_lines_new RENAME TO batting_lines;
CREATE INDEX batting_lines_player ON batting_lines (player_id);

CREATE TABLE pitching_lines_new (
    game_id INTEGER NOT NULL REFERENCES games(id) DEFERRABLE INITIALLY DEFERRED,
    player_id INTEGER NOT NULL REFERENCES players(id) DEFERRABLE INITIALLY DEFERRED,
    program_id INTEGER NOT NULL REFERENCES programs(id) DEFERRABLE INITIALLY DEFERRED,
    seq INTEGER NOT NULL,
    outs INTEGER NOT NULL,
    bf INTEGER NOT NULL,
    pitches INTEGER NOT NULL,
    h INTEGER NOT NULL,
    r INTEGER NOT NULL,
    er INTEGER NOT NULL,
    bb INTEGER NOT NULL,
    so INTEGER NOT NULL,
    hbp INTEGER NOT NULL,
    hr INTEGER NOT NULL,
    decision TEXT CHECK (decision = 'W' OR decision = 'L' OR decision = 'S'),
    PRIMARY KEY (game_id, player_id)
) STRICT, WITHOUT ROWID;
INSERT INTO pitching_lines_new (game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr,
                                decision)
SELECT game_id, player_id, program_id, seq, outs, bf, pitches, h, r, er, bb, so, hbp, hr, decision
FROM pitching_lines;
DROP TABLE pitching_lines;
ALTER TABLE pitching_lines_new RENAME TO pitching_lines;
CREATE INDEX pitching_lines_player ON pitching_lines (player_id);
)sql",

// 60: the players by program hold only the rostered ones. Every read of players by program asks for the
// roster, and with the departed ones each program's part of the index grew by a class a year: graduation
// moved every graduate's entry to the end of his program's departed part, a page per program once a few
// classes had gone, instead of a few pages for the whole league.
R"sql(
DROP INDEX players_program;
CREATE INDEX players_program ON players (program_id, status) WHERE status = 'rostered';
)sql",

// 61: the games by home and by away team are found by year and team. Every read of them names the year,
// and a new year's schedule and brackets then land together at the end of each index instead of a page
// at the end of every program's part, which grew by a season a year. The indexes by day and of unplayed
// games are made again after them, so that a read by year alone still takes them as before.
R"sql(
DROP INDEX games_home;
DROP INDEX games_away;
CREATE INDEX games_home ON games (year, home_id);
CREATE INDEX games_away ON games (year, away_id);
DROP INDEX games_day;
CREATE INDEX games_day ON games (year, day);
DROP INDEX games_unplayed;
CREATE INDEX games_unplayed ON games (year, day) WHERE home_runs IS NULL;
)sql",

// 62: the lines of the seasons on the best-seasons lists kept beside the lists (`leader_list_seasons`: a
// season's archived line and its kept value, once for all the lists it is on), so that a read of a list
// finds its seasons among a few thousand rows rather than among every archived season. The season close
// drops the seasons that left every list and copies in those that came on from `kept_season_lines`
// (every archived season's line and kept value); `leader_list_seasons_recount` is what the kept lines
// stand for, and an existing save gets them copied from it.
R"sql(
CREATE TABLE leader_list_seasons (
    player_id INTEGER NOT NULL,
    year INTEGER NOT NULL,
    program_id INTEGER NOT NULL,
    g INTEGER NOT NULL, pa INTEGER NOT NULL, ab INTEGER NOT NULL, r INTEGER NOT NULL, h INTEGER NOT NULL,
    doubles INTEGER NOT NULL, triples INTEGER NOT NULL, hr INTEGER NOT NULL, rbi INTEGER NOT NULL,
    bb INTEGER NOT NULL, so INTEGER NOT NULL, hbp INTEGER NOT NULL, sb INTEGER NOT NULL, cs INTEGER NOT NULL,
    sf INTEGER NOT NULL,
    p_g INTEGER NOT NULL, p_gs INTEGER NOT NULL, p_w INTEGER NOT NULL, p_l INTEGER NOT NULL, p_sv INTEGER NOT NULL,
    p_outs INTEGER NOT NULL, p_h INTEGER NOT NULL, p_r INTEGER NOT NULL, p_er INTEGER NOT NULL,
    p_bb INTEGER NOT NULL, p_so INTEGER NOT NULL, p_hr INTEGER NOT NULL, p_hbp INTEGER NOT NULL,
    batting_runs REAL NOT NULL,
    fielding_runs REAL NOT NULL,
    positional_runs REAL NOT NULL,
    pitching_runs REAL NOT NULL,
    replacement_runs REAL NOT NULL,
    war REAL NOT NULL,
    fip_base REAL NOT NULL,
    team_games INTEGER NOT NULL,
    PRIMARY KEY (player_id, year, program_id)
) STRICT, WITHOUT ROWID;

CREATE VIEW kept_season_lines AS
SELECT v.player_id, v.year, v.program_id, s.g, s.pa, s.ab, s.r, s.h, s.doubles, s.triples, s.hr, s.rbi, s.bb, s.so,
       s.hbp, s.sb, s.cs, s.sf, s.p_g, s.p_gs, s.p_w, s.p_l, s.p_sv, s.p_outs, s.p_h, s.p_r, s.p_er, s.p_bb, s.p_so,
       s.p_hr, s.p_hbp, v.batting_runs, v.fielding_runs, v.positional_runs, v.pitching_runs, v.replacement_runs,
       v.war, v.fip_base, v.team_games
FROM season_values v
CROSS JOIN player_seasons s ON s.player_id = v.player_id AND s.year = v.year AND s.program_id = v.program_id;

CREATE VIEW leader_list_seasons_recount AS
SELECT * FROM kept_season_lines
WHERE (player_id, year, program_id) IN (SELECT player_id, year, program_id FROM leader_lists WHERE span = 'best_seasons');

INSERT INTO leader_list_seasons SELECT * FROM leader_list_seasons_recount;
)sql",
};
// clang-format on

static_assert(std::size(kScripts) == kSchemaVersion);

}  // namespace

std::string_view migration_script(std::int64_t version) { return kScripts[version - 1]; }

}  // namespace bt::db
