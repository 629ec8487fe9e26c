#pragma once
// The embedded interface as the window and the development bridge serve it.

#include <optional>
#include <string>
#include <string_view>

namespace bt::assets {

struct Asset {
    std::string_view content_type;
    std::string body;
};

// The file served at a request path: "/" is the page "/index.html"; any path that is no embedded
// file has none.
std::optional<Asset> find_asset(std::string_view path);

// The content type for a file name's extension; "application/octet-stream" when unknown.
std::string_view content_type_for(std::string_view path);

// Everything the page uses comes from its own origin: no remote script, style, font, image or
// connection, no plug-ins, frames or form posts elsewhere.
inline constexpr std::string_view kContentSecurityPolicy =
    "default-src 'self'; script-src 'self'; style-src 'self' 'unsafe-inline'; img-src 'self' data: blob:; "
    "font-src 'self' data:; connect-src 'self'; media-src 'self'; object-src 'none'; frame-src 'none'; "
    "base-uri 'none'; form-action 'none'; frame-ancestors 'none'";

}  // namespace bt::assets
