#pragma once
// The season preview put together from what the application reads for it, in one place, so that
// every rule of the preview is computed here and the application only reads and writes.

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

#include "engine/json/read.hpp"
#include "engine/preview/missing_fact.hpp"
#include "engine/preview/poll.hpp"
#include "engine/preview/season_preview.hpp"

namespace bt {

struct PreviewSources {
    std::int64_t year = 0;
    std::int64_t program_id = 0;  // the user's program; it has strengths (else the preview is refused)
    ProgramStrengths strengths;   // every program's, the user's from his card
    ProgramTexts conference_of;   // program id -> conference abbreviation, from the program list
    ProgramTexts school_of;
    std::vector<PollRow> poll;             // this year's, in poll order
    std::optional<PollRow> last_poll_row;  // the program's row in last year's poll
    std::vector<GamePairing> pairings;     // the year's regular-season games, in a fixed order
    ProjectionMap projections;             // the current state's projection
    std::vector<PreviewGame> schedule;     // the program's games of the year, by day then id
    std::vector<PreviewRosterPlayer> roster;
    SeasonLines last_lines;                // last season's, from last_season_lines
    std::vector<DepartedPlayer> departed;  // the players of departed_player_ids, as they are now
    std::vector<NewcomerRow> newcomers;
    PreviewLineupSource lineup_view;
    std::vector<DevelopmentGain> development;  // last year's risers on the roster
    json::OrderedJson last_season;             // last year's season row as its JSON object, or null
};

// The whole preview, outlook included. A program of the strengths without a school or a conference
// is a MissingFact (the user's program is checked first).
std::variant<SeasonPreview, MissingFact> assemble_season_preview(const PreviewSources& sources);

}  // namespace bt
