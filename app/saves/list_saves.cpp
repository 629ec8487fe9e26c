/*
 * Lists the saves folder as one JSON array: readable saves first, the latest played at the top,
 * then a row with id, file and error for each save that could not be read. The two kinds are
 * collected apart, so that only summaries take part in the sort.
 */
#include <algorithm>
#include <fmt/format.h>
#include <vector>

#include "app/host/log.hpp"
#include "app/saves/save_commands.hpp"
#include "app/saves/save_summary.hpp"
#include "app/saves/saves_folder.hpp"

namespace bt {

json::OrderedJson list_saves() {
    std::vector<SaveSummary> summaries;
    json::OrderedJson unreadable = json::OrderedJson::array();
    for (const SaveFileEntry& entry : list_save_files(saves_folder())) {
        try {
            summaries.push_back(read_save_summary(entry.id, entry.path));
        } catch (const AppErrorException& e) {
            // One unreadable save does not hide the others, nor is it hidden itself.
            const std::string reason = app_error_to_string(e.error);
            append_app_log(fmt::format("list_saves: cannot read {}: {}", entry.id, reason));
            json::OrderedJson row;
            row["id"] = entry.id;
            row["file"] = entry.path.filename().string();
            row["error"] = reason;
            unreadable.push_back(std::move(row));
        }
    }
    // The comparison is reversed to put the newest first; saves with equal last_played keep the
    // order list_save_files gave them.
    std::stable_sort(summaries.begin(), summaries.end(),
                     [](const SaveSummary& a, const SaveSummary& b) { return a.last_played > b.last_played; });
    json::OrderedJson out = json::OrderedJson::array();
    for (const SaveSummary& summary : summaries) out.push_back(save_summary_json(summary));
    for (auto& row : unreadable) out.push_back(std::move(row));
    return out;
}

}  // namespace bt
