// The award views: every award of a year, a program's honours across the years, and a year's
// ceremony as the user's program sees it.

#include "app/awards/award_ceremony.hpp"
#include "app/awards/award_entries.hpp"
#include "app/command/dispatcher.hpp"

namespace bt {

void register_award_commands(CommandTable& table) {
    table.on_save<std::int64_t>("awards", [](OpenSave& save, std::int64_t year) {
        const db::Value parameters[] = {db::Value{year}};
        return write_award_entries(
            load_award_entries(save.connection, {kAwardsTable, kAwardTeamColumns, kYearFilter}, parameters));
    });

    table.on_save<std::int64_t>("program_honors", [](OpenSave& save, std::int64_t program_id) {
        const db::Value parameters[] = {db::Value{program_id}};
        return write_award_entries(
            load_award_entries(save.connection, {kAwardsTable, kAwardTeamColumns, kProgramFilter}, parameters));
    });

    table.on_save<std::int64_t>(
        "award_ceremony", [](OpenSave& save, std::int64_t year) { return award_ceremony(save.connection, year); });
}

}  // namespace bt
