// Commands of the program's own reports: the interface's error log and the crash reports.
#include "app/command/dispatcher.hpp"
#include "app/host/crash.hpp"
#include "app/host/log.hpp"
#include "app/host/text.hpp"

namespace bt {
namespace {

// Outside input is bounded before it reaches a file; a log entry stays on one line.
constexpr std::size_t kMaxLoggedMessage = 4000;
constexpr std::size_t kMaxCrashMessage = 1000;
constexpr std::size_t kMaxCrashDetail = 64 * 1024;

}  // namespace

void register_crash_commands(CommandTable& table) {
    table.on_context<std::string>("log_error", [](Context&, const std::string& message) {
        append_app_log("ui: " + one_line_text(message, kMaxLoggedMessage));
        return OrderedJson(nullptr);
    });

    table.on_context<std::string, std::string>(
        "report_crash", [](Context&, const std::string& message, const std::string& detail) {
            const std::string report = format_crash_report("UI error", one_line_text(message, kMaxCrashMessage),
                                                           bounded_text(detail, kMaxCrashDetail));
            write_crash_report(report);
            return OrderedJson(report);
        });

    table.on_context("last_crash", [](Context&) {
        const auto crash = last_crash();
        if (!crash) return OrderedJson(nullptr);
        OrderedJson out;
        out["time"] = crash->time;
        out["report"] = crash->report;
        return out;
    });

    table.on_context("dismiss_crash", [](Context&) {
        dismiss_crash();
        return OrderedJson(nullptr);
    });
}

}  // namespace bt
