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
    for (const SaveFileEntry& entry : list_save_files(saves_folder())) {
        try {
            summaries.push_back(read_save_summary(entry.id, entry.path));
        } catch (const AppErrorException& e) {
            // One unreadable save does not hide the others.
            append_app_log(fmt::format("list_saves: skipped {}: {}", entry.id, app_error_to_string(e.error)));
        }
    }
    std::stable_sort(summaries.begin(), summaries.end(),
                     [](const SaveSummary& a, const SaveSummary& b) { return a.last_played > b.last_played; });
    json::OrderedJson out = json::OrderedJson::array();
    for (const SaveSummary& summary : summaries) out.push_back(save_summary_json(summary));
    return out;
}

}  // namespace bt
