#pragma once
// How much one call may ask of the process that reads it: the window and the development bridge read
// a call's text through these rules, so that no request costs more than a small multiple of its size.

#include <cstddef>
#include <string_view>

#include "engine/json/read.hpp"

namespace bt {

// The most a caller may send for one call (its argument object as JSON text): the window and the
// development bridge refuse a longer request with kRequestTooLarge before reading it. Three universe
// files at their limit fit with room to spare.
inline constexpr std::size_t kMaxRequestBytes = 4 * 1024 * 1024;
inline constexpr const char* kRequestTooLarge = "the request is over the 4 MB limit";

// The most values (arrays, objects and scalars) one call's text may hold. A built value costs tens of
// bytes for each few bytes of text, so a text within the byte limit could still take hundreds of
// megabytes to read; the largest real argument, a universe of the most programs a universe may have,
// holds under 8,000.
inline constexpr std::size_t kMaxRequestValues = 100'000;

// The call's JSON value, read within kMaxRequestValues: json::ReadError when the text is no JSON,
// nests too deeply or holds more values than that, before more is built.
inline json::Json parse_request(std::string_view text) { return json::parse(text, kMaxRequestValues); }

}  // namespace bt
