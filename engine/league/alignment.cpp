/*
 * Decides whether a conference alignment can be applied to a league, and reads a single edit from
 * JSON. The check changes nothing and returns a message at the first problem. Neither the reader
 * nor the check trims, so edits must pass through trimmed first.
 */
#include "engine/league/alignment.hpp"

#include <fmt/format.h>

#include "engine/text/unicode.hpp"
#include "engine/universe/validate.hpp"

namespace bt {

ConferenceEdit trimmed(ConferenceEdit edit) {
    edit.abbrev = std::string(text::trim(edit.abbrev));
    edit.name = std::string(text::trim(edit.name));
    return edit;
}

std::optional<std::string> alignment_refusal(const std::vector<ConferenceEdit>& edits,
                                             const std::set<std::int64_t>& programs,
                                             const std::map<std::int64_t, std::string>& conferences) {
    constexpr std::string_view kEveryProgramOnce = "every program belongs to exactly one conference";
    // Collected over all edits before any abbreviation is compared, so conferences can swap names:
    // if 1 is "A" and 2 is "B", edits giving 1 "B" and 2 "A" both pass, as neither old
    // abbreviation is reserved.
    std::set<std::int64_t> named;
    for (const ConferenceEdit& edit : edits) {
        if (edit.id) named.insert(*edit.id);
    }
    // Abbreviations compare with ASCII letters folded; a conference no edit names keeps its own.
    std::set<std::string> taken;
    for (const auto& [id, abbrev] : conferences) {
        if (!named.contains(id)) taken.insert(text::to_ascii_lower(abbrev));
    }
    std::set<std::int64_t> edited;
    std::set<std::int64_t> seen;
    for (const ConferenceEdit& edit : edits) {
        if (auto message = validate_conference(Conference{edit.abbrev, edit.name})) return message;
        if (edit.id) {
            if (!conferences.contains(*edit.id)) return fmt::format("{} isn't in this league", edit.abbrev);
            // A second edit of one conference would rename it again and merge both member lists.
            if (!edited.insert(*edit.id).second) return fmt::format("{} edits a conference listed before", edit.abbrev);
        } else if (edit.members.empty()) {
            // A new conference without members is dropped here, after its texts were validated but
            // before its abbreviation is reserved. An existing one without members goes on and
            // still claims its abbreviation.
            continue;
        }
        if (!taken.insert(text::to_ascii_lower(edit.abbrev)).second) {
            return fmt::format("two conferences use {}", edit.abbrev);
        }
        if (!edit.members.empty() && edit.members.size() < kMinConferencePrograms) {
            return fmt::format("{} needs at least {} programs", edit.abbrev, kMinConferencePrograms);
        }
        // The set spans all edits, so a program listed twice is refused whether the repeat is in
        // the same conference or a later one.
        for (const std::int64_t member : edit.members) {
            if (!programs.contains(member) || !seen.insert(member).second) return std::string(kEveryProgramOnce);
        }
    }
    // Since seen holds only known programs, each once, equal sizes mean none was left out: 29 seen
    // of 30 is refused.
    if (seen.size() != programs.size()) return std::string(kEveryProgramOnce);
    return std::nullopt;
}

}  // namespace bt

namespace bt::json {

// An absent or null id marks a new conference. The members key is required even when the list is
// empty.
ConferenceEdit Reader<ConferenceEdit>::read(const Json& value) {
    const StructReader reader(value, "ConferenceEdit", {"id", "abbrev", "name", "members"});
    ConferenceEdit edit;
    edit.id = reader.optional_field<std::int64_t>("id");
    edit.abbrev = reader.field<std::string>("abbrev");
    edit.name = reader.field<std::string>("name");
    edit.members = reader.field<std::vector<std::int64_t>>("members");
    return edit;
}

}  // namespace bt::json
