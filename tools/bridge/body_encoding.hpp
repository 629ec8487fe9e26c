#pragma once
// How the bridge sends a body: a small one as it is; a larger one compressed for a client that takes
// Brotli or gzip, at a fast setting, so that a large answer reaches the browser in about the time its
// command takes (on the loopback the bytes saved are worth little, the time spent compressing much).

#include <string>
#include <string_view>

namespace bt::bridge {

// Bodies under this size go as they are.
inline constexpr std::size_t kCompressFrom = 16 * 1024;

struct EncodedBody {
    std::string body;
    std::string_view encoding;  // the Content-Encoding: "br", "gzip", or empty for the body as it is
};

// `body` for a client whose Accept-Encoding is `accepted`: Brotli when it lists "br", else gzip when it
// lists "gzip", else (or under kCompressFrom bytes, or should compressing fail) the body as it is.
EncodedBody encode_body(std::string body, std::string_view accepted);

}  // namespace bt::bridge
