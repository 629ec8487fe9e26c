#pragma once
// A fact the save should hold for a preview and does not, such as the conference or the school of a
// program that plays a game. The application reports it as a damaged save.

#include <string>

namespace bt {

struct MissingFact {
    std::string reason;  // "program 12 has no conference"

    bool operator==(const MissingFact&) const = default;
};

}  // namespace bt
