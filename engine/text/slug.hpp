#pragma once
// The slug of a name: ASCII letters lower-cased and digits kept, every run of other characters one
// hyphen, none at either end. It names universe folders and save files.

#include <optional>
#include <string>
#include <string_view>

namespace bt {

// The slug, or none when the name holds no ASCII letter or digit.
std::optional<std::string> universe_slug(std::string_view name);

// Whether the text is its own slug: lower-case ASCII letters, digits and single inner hyphens only.
// Only such a text is joined to a folder as a file or folder name.
bool is_own_slug(std::string_view text);

}  // namespace bt
