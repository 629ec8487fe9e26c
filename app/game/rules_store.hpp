#pragma once
// The league rules as the game row stores them: NULL reads as the defaults, otherwise the rules'
// JSON text.

#include <cstdint>

#include "app/db/connection.hpp"
#include "engine/league/rules.hpp"

namespace bt {

// "save file is damaged: league rules: {}" when the stored text does not read.
Rules load_rules(db::Connection& connection);

// Writes the rules' compact JSON text into the game row. It checks nothing: run check_rules first.
void store_rules(db::Connection& connection, const Rules& rules);

// Raises the message error of the first check the rules fail in a league of `programs` programs.
void check_rules(const Rules& rules, std::int64_t programs);

}  // namespace bt
