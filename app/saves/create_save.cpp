#include <filesystem>
#include <fmt/format.h>
#include <string>
#include <system_error>

#include "app/db/save_db.hpp"
#include "app/game/game_state.hpp"
#include "app/game/rules_store.hpp"
#include "app/host/files.hpp"
#include "app/saves/partial_save.hpp"
#include "app/saves/save_commands.hpp"
#include "app/saves/save_seed.hpp"
#include "app/saves/save_summary.hpp"
#include "app/saves/save_swap.hpp"
#include "app/saves/saves_folder.hpp"
#include "app/season/season_start.hpp"
#include "app/world/create_world.hpp"
#include "app/world/ensure_world.hpp"
#include "engine/text/name_limit.hpp"
#include "engine/text/slug.hpp"
#include "engine/text/unicode.hpp"
#include "engine/universe/problem.hpp"
#include "engine/universe/validate.hpp"

namespace bt {
namespace fs = std::filesystem;
namespace {

// Whether anything at all is there under that name, links not followed.
bool name_taken(const fs::path& file) {
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(file, ec);
    return !ec && status.type() != fs::file_type::not_found;
}

// The refusal of a name whose file is taken: it names the save that holds the file (another name of the
// same slug, such as "Café" for "Caf"), or the name asked for when that file reads as no save.
AppError name_taken_by(const fs::path& file, std::string_view id, const std::string& asked) {
    try {
        return AppError::save_exists(read_save_summary(std::string(id), file).name);
    } catch (const AppErrorException&) {
        return AppError::save_exists(asked);
    }
}

// Everything written so far moves from the write-ahead log into the file itself, so the file can be
// renamed once its connection is closed.
void flush_log(db::Connection& connection) {
    const auto busy = connection.query_one("PRAGMA wal_checkpoint(TRUNCATE)").get<std::int64_t>(0);
    if (busy != 0) raise(AppError::database("the new save is still in use"));
}

}  // namespace

json::OrderedJson create_save_with_seed(Session& session, std::string_view name,
                                        const std::optional<Universe>& given_universe,
                                        const std::optional<Rules>& given_rules, std::int64_t seed) {
    const std::lock_guard saves_lock(session.saves_mutex);
    const Universe universe = given_universe ? *given_universe : builtin_universe();
    const fs::path folder = saves_folder();
    const Rules rules = given_rules.value_or(Rules{});
    if (auto problem = validate_universe(universe)) raise(AppError::message(format_problem(*problem)));
    check_rules(rules, static_cast<std::int64_t>(universe.programs.size()));

    const std::string trimmed(text::trim(name));
    if (text::name_too_long(trimmed)) {
        raise(AppError::message(fmt::format("a save name is {} characters at most", text::kMaxNameChars)));
    }
    const auto id = universe_slug(trimmed);
    if (!id) raise(AppError::empty_save_name());
    const fs::path file = save_file_path(folder, *id);
    if (name_taken(file)) raise(name_taken_by(file, *id, trimmed));
    make_folder(folder);

    PartialSave partial(folder, *id);
    {
        db::Connection connection = db::open_save_db(partial.path());
        connection.execute(
            "INSERT INTO game (id, name, seed, created_at, year, phase)\n"
            "VALUES (1, ?1, ?2, datetime('now'), ?3, ?4)",
            trimmed, seed, kFirstSeason, to_text(Phase::Preseason));
        store_rules(connection, rules);
        create_world(connection, seed, kFirstSeason, universe);
        ensure_world(connection);
        generate_schedule(connection);
        rank_preseason(connection);
        flush_log(connection);
    }
    if (!partial.claim(file)) raise(name_taken_by(file, *id, trimmed));
    FileLock file_lock = partial.take_lock();

    SaveFileGuard guard(file);
    db::Connection connection = db::open_save_db(file);
    const GameState state = build_game_state(*id, connection);
    guard.keep();
    install_open_save(session, *id, std::move(connection), std::move(file_lock));
    return serialize_game_state(state);
}

json::OrderedJson create_save(Session& session, std::string_view name, const std::optional<Universe>& universe,
                              const std::optional<Rules>& rules) {
    return create_save_with_seed(session, name, universe, rules, clock_save_seed());
}

}  // namespace bt
