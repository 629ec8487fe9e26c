#include "app/world/save_universe.hpp"

#include <fmt/format.h>
#include <optional>
#include <string>

namespace bt {

Universe universe_of_save(db::Connection& connection) {
    const auto name = connection.query_value<std::optional<std::string>>("SELECT universe FROM game WHERE id = 1");
    if (!name || *name == kBuiltinUniverseName) return builtin_universe();
    raise(AppError::damaged(fmt::format("its world is missing and its universe \"{}\" isn't in the library", *name)));
}

}  // namespace bt
