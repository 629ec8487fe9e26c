/*
 * Reads the starter and the order independently, so a pick may hold either one alone.
 */
#include "app/season/pick.hpp"

namespace bt::json {

Pick Reader<Pick>::read(const Json& value) {
    const StructReader r(value, "Pregame", {"starter", "order"});
    return Pick{r.optional_field<std::int64_t>("starter"), r.optional_field<std::vector<Slot>>("order")};
}

}  // namespace bt::json
