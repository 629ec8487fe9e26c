#pragma once
// Checked-in snapshots of answers, kept as canonical JSON that a diff can show. A fixture file holds
// one entry per answer: a line "== <label>", then the answer as indented JSON (an error as the line
// "error <its text as a JSON string>"). An answer whose compact text is longer than kWholeAnswerBytes
// (a whole league's ratings run to megabytes) is kept as an excerpt instead, every array cut to its
// first kExcerptItems items and a "... N more" string, under a line pinning the whole text by its
// length and fingerprint: so any change to it still fails, and the excerpt shows its shape and first
// rows. A failure names each answer that changed with its first changed lines. BT_UPDATE_SNAPSHOTS=1
// rewrites the file from the answers (an answer that changes on purpose; say why in the commit).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>

#include "engine/json/read.hpp"

namespace bt::test {

// One answer of a snapshot: what was asked (the state, the command and its arguments, say) and what
// came back; `ok` false when `value` is the error text it answered.
struct SnapshotAnswer {
    std::string label;
    bool ok = true;
    json::OrderedJson value;
};

inline constexpr std::size_t kWholeAnswerBytes = 16 * 1024;
inline constexpr std::size_t kExcerptItems = 3;

// 64-bit FNV-1a of the text.
inline std::string fingerprint(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ULL;
    for (const char c : text) {
        hash ^= static_cast<std::uint8_t>(c);
        hash *= 1099511628211ULL;
    }
    return fmt::format("{:016x}", hash);
}

// The snapshot file as it is now, after writing `lines` into it first when BT_UPDATE_SNAPSHOTS=1.
inline std::string snapshot_file(const std::filesystem::path& path, const std::string& lines) {
    if (const char* update = std::getenv("BT_UPDATE_SNAPSHOTS"); update != nullptr && std::string(update) == "1") {
        std::ofstream(path, std::ios::binary) << lines;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The value with every array, at any depth, cut to its first kExcerptItems items and a "... N more".
inline json::OrderedJson snapshot_excerpt(const json::OrderedJson& value) {
    if (value.is_array()) {
        json::OrderedJson cut = json::OrderedJson::array();
        const std::size_t kept = std::min(value.size(), kExcerptItems);
        for (std::size_t i = 0; i < kept; ++i) cut.push_back(snapshot_excerpt(value[i]));
        if (value.size() > kept) cut.push_back(fmt::format("... {} more", value.size() - kept));
        return cut;
    }
    if (value.is_object()) {
        json::OrderedJson cut = json::OrderedJson::object();
        for (const auto& [key, item] : value.items()) cut[key] = snapshot_excerpt(item);
        return cut;
    }
    return value;
}

// The text of one entry, from its "==" line to its end.
inline std::string snapshot_entry(const SnapshotAnswer& answer) {
    std::string text = "== " + answer.label + "\n";
    if (!answer.ok) return text + "error " + answer.value.dump() + "\n";
    const std::string whole = answer.value.dump();
    if (whole.size() <= kWholeAnswerBytes) return text + answer.value.dump(2) + "\n";
    text += fmt::format("excerpt of {} bytes, fingerprint {}: every array cut to its first {} items\n", whole.size(),
                        fingerprint(whole), kExcerptItems);
    return text + snapshot_excerpt(answer.value).dump(2) + "\n";
}

inline std::string snapshot_text(const std::vector<SnapshotAnswer>& answers) {
    std::string text;
    for (const SnapshotAnswer& answer : answers) text += snapshot_entry(answer);
    return text;
}

// The entries of a snapshot's text by label, in file order.
inline std::vector<std::pair<std::string, std::string>> snapshot_entries(const std::string& text) {
    std::vector<std::pair<std::string, std::string>> entries;
    std::istringstream in(text);
    std::string line;
    while (std::getline(in, line)) {
        if (line.starts_with("== ")) {
            entries.emplace_back(line.substr(3), "");
        } else if (!entries.empty()) {
            entries.back().second += line + "\n";
        }
    }
    return entries;
}

// Where two entries' texts first part: the line's number and a few lines from there on each side.
inline std::string first_difference(const std::string& expected, const std::string& actual) {
    const auto split = [](const std::string& text) {
        std::vector<std::string> lines;
        std::istringstream in(text);
        for (std::string line; std::getline(in, line);) lines.push_back(line);
        return lines;
    };
    const std::vector<std::string> want = split(expected);
    const std::vector<std::string> got = split(actual);
    std::size_t at = 0;
    while (at < want.size() && at < got.size() && want[at] == got[at]) ++at;
    const auto show = [at](const std::vector<std::string>& lines) {
        std::string shown;
        for (std::size_t i = at; i < lines.size() && i < at + 4; ++i) shown += "      " + lines[i] + "\n";
        return shown.empty() ? std::string("      (nothing)\n") : shown;
    };
    return fmt::format("    from line {} of the entry, the fixture has\n{}    and the answer is\n{}", at + 1,
                       show(want), show(got));
}

// What differs between the fixture's text and the answers' (empty when nothing does): the answers
// added, gone or changed, each changed one with its first changed lines, the first ten in full.
inline std::string snapshot_differences(const std::string& fixture, const std::string& answers) {
    const auto want = snapshot_entries(fixture);
    const auto got = snapshot_entries(answers);
    std::map<std::string, std::string> wanted(want.begin(), want.end());
    std::map<std::string, std::string> found(got.begin(), got.end());
    std::string report;
    std::size_t changed = 0;
    for (const auto& [label, text] : got) {
        const auto it = wanted.find(label);
        if (it == wanted.end()) {
            report += fmt::format("  an answer the fixture lacks: {}\n", label);
        } else if (it->second != text && ++changed <= 10) {
            report += fmt::format("  changed: {}\n{}", label, first_difference(it->second, text));
        }
    }
    if (changed > 10) report += fmt::format("  and {} more changed answers\n", changed - 10);
    for (const auto& [label, text] : want) {
        if (!found.contains(label)) report += fmt::format("  in the fixture, no longer answered: {}\n", label);
    }
    if (report.empty() && fixture != answers) report = "  the same answers in another order or form\n";
    return report;
}

// Compares the answers with the fixture at `path` (rewriting it from them first when
// BT_UPDATE_SNAPSHOTS=1); a failure says which answers changed and how.
inline void expect_answers_match(const std::vector<SnapshotAnswer>& answers, const std::filesystem::path& path) {
    const std::string text = snapshot_text(answers);
    const std::string report = snapshot_differences(snapshot_file(path, text), text);
    EXPECT_TRUE(report.empty()) << path.filename().string() << " differs from the answers:\n"
                                << report << "rerun with BT_UPDATE_SNAPSHOTS=1 to rewrite " << path;
}

}  // namespace bt::test
