/*
 * Moves the league rules between the game row's JSON text and a Rules value, and tests them
 * against the size of the league. Unreadable stored text becomes the damage error, while rules
 * that fail a check raise a composed message.
 */
#include "app/game/rules_store.hpp"

#include <optional>
#include <string>

#include "engine/json/read.hpp"
#include "engine/json/write.hpp"
#include "engine/league/rules_json.hpp"

namespace bt {

Rules load_rules(db::Connection& connection) {
    const auto text = connection.query_value<std::optional<std::string>>("SELECT rules FROM game WHERE id = 1");
    if (!text) return Rules{};
    try {
        return json::read_text<Rules>(*text);
    } catch (const json::ReadError& e) {
        raise(AppError::damaged(std::string("league rules: ") + e.what()));
    }
}

void store_rules(db::Connection& connection, const Rules& rules) {
    connection.execute("UPDATE game SET rules = ?1 WHERE id = 1", json::write_text(write_rules(rules)));
}

void check_rules(const Rules& rules, std::int64_t programs) {
    // rules_refusal answers with a text only when a check fails; an empty optional lets the call
    // return quietly.
    if (auto refusal = rules_refusal(rules, programs)) raise(AppError::message(std::move(*refusal)));
}

}  // namespace bt
