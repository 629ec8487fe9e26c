/*
 * Sorts uploaded files into a universe.json, a programs table and a conferences table, then builds
 * one universe from them. The JSON file is known by its name and the tables by their header cells,
 * so upload order and CSV file names do not matter. Only the programs table is required. A failed
 * check raises an application error, and nothing is written to disk.
 */
#include "app/universes/import_files.hpp"

#include <fmt/format.h>

#include <optional>

#include "app/error/error.hpp"
#include "engine/text/unicode.hpp"
#include "engine/universe/csv.hpp"
#include "engine/universe/import.hpp"
#include "engine/universe/problem.hpp"
#include "engine/universe/universe_json.hpp"

namespace bt {
namespace {

enum class Table { programs, conferences };

bool has_cell(const std::vector<std::string>& header, std::string_view name) {
    return find_column(header, name).has_value();
}

// Which table a CSV upload is, by the cells of its first row.
Table recognise(const ImportFile& file) {
    // Only the first row is needed to tell the tables apart.
    const std::vector<CsvRow> rows = parse_csv(file.text, 1);
    if (!rows.empty()) {
        const auto& header = rows.front().fields;
        // Tested first, so a header holding school, conference, abbrev and name counts as
        // programs.
        if (has_cell(header, "school") && has_cell(header, "conference")) return Table::programs;
        if (has_cell(header, "abbrev") && has_cell(header, "name")) return Table::conferences;
    }
    raise(AppError::message(
        fmt::format("{}: no header row naming school and conference, or abbrev and name", file.name)));
}

}  // namespace

std::string over_universe_file_limit(std::string_view file_name) {
    // Shifting by 20 bits turns bytes into whole MB: 1,048,576 becomes 1.
    return fmt::format("{} is over the {} MB limit of a universe file", file_name, kMaxUniverseFileBytes >> 20);
}

Universe universe_from_uploads(std::string_view name, const std::vector<ImportFile>& files) {
    const std::string trimmed(text::trim(name));
    if (trimmed.empty()) raise(AppError::message("name the universe"));
    std::optional<Meta> meta;
    // Both point into `files`, which outlives them, so the table texts are not copied.
    const std::string* programs = nullptr;
    const std::string* conferences = nullptr;
    for (const ImportFile& file : files) {
        // Comes before any parsing and covers universe.json too; a file of exactly the limit
        // passes.
        if (file.text.size() > kMaxUniverseFileBytes) raise(AppError::message(over_universe_file_limit(file.name)));
        if (text::equals_ascii_ignore_case(file.name, kUniverseFile)) {
            if (meta) raise(AppError::message("pick at most one universe.json"));
            try {
                meta = deserialize_meta(file.text);
            } catch (const json::ReadError& e) {
                raise(AppError::message(fmt::format("{}: {}", kUniverseFile, e.what())));
            }
            continue;
        }
        // Pointing at the chosen variable lets one check catch a second file of either kind.
        const std::string** slot = recognise(file) == Table::programs ? &programs : &conferences;
        if (*slot != nullptr) raise(AppError::message("pick one programs file and at most one conferences file"));
        *slot = &file.text;
    }
    // Reached when the uploads hold only universe.json, only conferences, or nothing.
    if (programs == nullptr) raise(AppError::message("no programs file: it needs school and conference columns"));
    auto read = import_universe_files(trimmed, *programs,
                                      conferences ? std::optional<std::string_view>(*conferences) : std::nullopt);
    if (const auto* problem = std::get_if<Problem>(&read)) raise(AppError::message(format_problem(*problem)));
    Universe universe = std::get<Universe>(std::move(read));
    // Only the naming is taken; the name inside universe.json is ignored in favour of the one
    // passed in.
    if (meta) universe.naming = meta->naming;
    return universe;
}

}  // namespace bt

namespace bt::json {

ImportFile Reader<ImportFile>::read(const Json& value) {
    const StructReader r(value, "ImportFile", {"name", "text"});
    ImportFile file;
    file.name = r.field<std::string>("name");
    file.text = r.field<std::string>("text");
    return file;
}

}  // namespace bt::json
