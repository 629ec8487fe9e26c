/*
 * Booster rows are read through a caller's filter, turned into views by booster_view, and written
 * as JSON by a separate function. Current and departed boosters take the same path and differ only
 * in the filter and its arguments.
 */
#include "app/budget/booster_views.hpp"

#include <fmt/format.h>

#include "engine/json/write.hpp"

namespace bt {

std::vector<BoosterView> load_boosters_where(db::Connection& connection, const Naming& naming,
                                             std::optional<std::int64_t> last_season, BoosterFilter filter,
                                             std::span<const db::Value> arguments) {
    // The condition becomes part of the SQL text while its values are bound, so it has to be fixed
    // text. kBoostersWhoLeft, for example, needs two arguments, the program and then the year.
    db::Statement statement = connection.cached(
        fmt::format("SELECT id, first_name || ' ' || last_name, background, capacity, enthusiasm, wish, last_gift, "
                    "prior_gift, prior_enthusiasm, met_wish, met_year, joined_year FROM boosters WHERE {} "
                    "ORDER BY capacity DESC, id",
                    filter.condition));
    statement.bind_values(arguments);
    std::vector<BoosterView> boosters;
    for (const auto& row : statement.rows()) {
        BoosterRow b;
        // The selected columns, the tied fields and the listed types must keep one order. The
        // columns from prior_gift to met_year are read as optionals because they may be NULL.
        std::tie(b.id, b.name, b.background, b.capacity, b.enthusiasm, b.wish, b.last_gift, b.prior_gift,
                 b.prior_enthusiasm, b.met_wish, b.met_year, b.joined_year) =
            row.as<std::int64_t, std::string, std::string, std::int64_t, std::int32_t, std::string, std::int64_t,
                   std::optional<std::int64_t>, std::optional<std::int32_t>, std::optional<std::string>,
                   std::optional<std::int64_t>, std::int64_t>();
        boosters.push_back(booster_view(b, naming, last_season));
    }
    return boosters;
}

json::OrderedJson write_booster_views(const std::vector<BoosterView>& boosters) {
    json::OrderedJson list = json::OrderedJson::array();
    for (const BoosterView& b : boosters) {
        json::OrderedJson out = json::OrderedJson::object();
        out["id"] = b.id;
        out["name"] = b.name;
        out["background"] = b.background;
        out["capacity"] = b.capacity;
        out["enthusiasm"] = b.enthusiasm;
        out["wish"] = b.wish;
        out["last_gift"] = b.last_gift;
        // A missing value is written as null, so the key is still present in the entry.
        out["prior_gift"] = json::nullable(b.prior_gift);
        out["enthusiasm_change"] = json::nullable(b.enthusiasm_change);
        out["met"] = json::nullable(b.met);
        out["new"] = b.is_new;
        list.push_back(std::move(out));
    }
    return list;
}

}  // namespace bt
