/*
 * Picks a coding for a response body from the client's Accept-Encoding and compresses the whole
 * body in memory in one call. encode_body checks the size first, then asks accepts about "br" and,
 * if that is refused, about "gzip". Both compressors only read the body and return nullopt on
 * failure, so the original is still intact to be sent unencoded.
 */
#include "tools/bridge/body_encoding.hpp"

#include <algorithm>
#include <brotli/encode.h>
#include <cstdlib>
#include <limits>
#include <optional>
#include <zlib.h>

namespace bt::bridge {
namespace {

// Brotli's fast qualities compress a few megabytes of JSON in milliseconds to about a tenth of their
// size; its default (11) takes seconds for the same answer.
constexpr int kBrotliQuality = 1;
constexpr int kGzipLevel = 1;
constexpr int kGzipWindowBits = 15 + 16;  // a gzip header and trailer around the deflate stream
constexpr int kGzipMemLevel = 8;

std::string_view trimmed(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

// Whether an Accept-Encoding value lists `coding` with a weight above zero (no weight is 1).
bool accepts(std::string_view accepted, std::string_view coding) {
    while (!accepted.empty()) {
        const std::size_t comma = std::min(accepted.find(','), accepted.size());
        const std::string_view item = accepted.substr(0, comma);
        // The last item has no comma, so the min keeps the cut within the view and empties it:
        // "gzip, br" leaves " br", then nothing.
        accepted.remove_prefix(std::min(comma + 1, accepted.size()));
        const std::size_t semicolon = std::min(item.find(';'), item.size());
        if (trimmed(item.substr(0, semicolon)) != coding) continue;
        const std::string_view params = item.substr(semicolon);
        const std::size_t q = params.find("q=");
        if (q == std::string_view::npos) return true;
        // strtod needs a terminated string, hence the copy. It stops at the first character that
        // is not part of the number, and text without a number gives 0, which counts as a refusal.
        const std::string weight(trimmed(params.substr(q + 2)));
        return std::strtod(weight.c_str(), nullptr) > 0.0;
    }
    return false;
}

std::optional<std::string> brotli(const std::string& body) {
    std::string out(BrotliEncoderMaxCompressedSize(body.size()), '\0');
    // Passed in as the buffer's capacity, and set by the encoder to the bytes written.
    std::size_t size = out.size();
    if (out.empty() || !BrotliEncoderCompress(kBrotliQuality, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_TEXT, body.size(),
                                              reinterpret_cast<const uint8_t*>(body.data()), &size,
                                              reinterpret_cast<uint8_t*>(out.data()))) {
        return std::nullopt;
    }
    out.resize(size);
    return out;
}

std::optional<std::string> gzip(const std::string& body) {
    z_stream stream{};
    if (deflateInit2(&stream, kGzipLevel, Z_DEFLATED, kGzipWindowBits, kGzipMemLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
        return std::nullopt;
    }
    // The bound depends on the settings given to deflateInit2, so it is asked for afterwards; a
    // buffer this large lets a single Z_FINISH call complete.
    std::string out(deflateBound(&stream, body.size()), '\0');
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(body.data()));
    // zlib counts input in a uInt; encode_body's size check keeps this cast from truncating.
    stream.avail_in = static_cast<uInt>(body.size());
    stream.next_out = reinterpret_cast<Bytef*>(out.data());
    stream.avail_out = static_cast<uInt>(out.size());
    const int result = deflate(&stream, Z_FINISH);
    out.resize(stream.total_out);
    deflateEnd(&stream);
    // Checked after deflateEnd, so the stream's memory is freed on failure too.
    if (result != Z_STREAM_END) return std::nullopt;
    return out;
}

}  // namespace

EncodedBody encode_body(std::string body, std::string_view accepted) {
    if (body.size() >= kCompressFrom) {
        if (accepts(accepted, "br")) {
            // If Brotli fails, gzip is not tried.
            if (auto packed = brotli(body)) return {std::move(*packed), "br"};
        } else if (accepts(accepted, "gzip") && body.size() <= std::numeric_limits<uInt>::max()) {
            if (auto packed = gzip(body)) return {std::move(*packed), "gzip"};
        }
    }
    return {std::move(body), {}};
}

}  // namespace bt::bridge
