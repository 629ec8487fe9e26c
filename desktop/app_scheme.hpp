#pragma once
// The page's own origin: "app://brenlow/", served from the embedded interface files and nothing else.

#include <string_view>
#include <webkit2/webkit2.h>

namespace bt::desktop {

inline constexpr const char* kAppScheme = "app";
inline constexpr std::string_view kAppOrigin = "app://brenlow";
inline constexpr const char* kStartPage = "app://brenlow/index.html";

// Serves the embedded files on the scheme and gives it the standing of a secure origin.
void register_app_scheme(WebKitWebContext* context);

// True for addresses on the page's own origin.
bool is_app_address(std::string_view uri);

}  // namespace bt::desktop
