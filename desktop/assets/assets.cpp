/*
 * Looks up a request path among the embedded compressed files and returns the unpacked body with
 * its content type. find_asset searches, decompress unpacks the hit, and content_type_for reads
 * the type from the extension. Nothing is cached, so each request unpacks its file again, and a
 * failed unpacking looks to the caller just like an unknown path.
 */
#include "desktop/assets/assets.hpp"

#include <algorithm>
#include <array>
#include <brotli/decode.h>
#include <utility>

#include "desktop/assets/embedded.hpp"

namespace bt::assets {
namespace {

std::optional<std::string> decompress(const EmbeddedFile& file) {
    std::string body(file.size, '\0');
    // Goes in as the room in the buffer and comes out as the bytes written; a result shorter than
    // the recorded size is refused too.
    std::size_t size = body.size();
    const auto result =
        BrotliDecoderDecompress(file.packed_size, file.data, &size, reinterpret_cast<uint8_t*>(body.data()));
    if (result != BROTLI_DECODER_RESULT_SUCCESS || size != file.size) return std::nullopt;
    return body;
}

}  // namespace

std::string_view content_type_for(std::string_view path) {
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> types = {{
        {".html", "text/html; charset=utf-8"},
        {".js", "text/javascript; charset=utf-8"},
        {".mjs", "text/javascript; charset=utf-8"},
        {".css", "text/css; charset=utf-8"},
        {".json", "application/json"},
        {".map", "application/json"},
        {".svg", "image/svg+xml"},
        {".png", "image/png"},
        {".ico", "image/x-icon"},
        {".webp", "image/webp"},
        {".woff2", "font/woff2"},
        {".woff", "font/woff"},
        {".txt", "text/plain; charset=utf-8"},
        {".wasm", "application/wasm"},
    }};
    const auto slash = path.rfind('/');
    // The last dot counts, so "/app.min.js" gives ".js", while the dot in "/v1.2/readme" lies
    // before the last slash and gives no extension.
    const auto dot = path.rfind('.');
    if (dot == std::string_view::npos || (slash != std::string_view::npos && dot < slash))
        return "application/octet-stream";
    const std::string_view extension = path.substr(dot);
    for (const auto& [ext, type] : types) {
        if (ext == extension) return type;
    }
    return "application/octet-stream";
}

std::optional<Asset> find_asset(std::string_view path) {
    if (path == "/") path = "/index.html";
    const auto files = embedded_files();
    // The binary search needs the files sorted by path under this same comparison. It yields the
    // first path not below the wanted one, hence the equality check.
    const auto it = std::lower_bound(files.begin(), files.end(), path,
                                     [](const EmbeddedFile& f, std::string_view p) { return f.path < p; });
    if (it == files.end() || it->path != path) return std::nullopt;
    auto body = decompress(*it);
    if (!body) return std::nullopt;
    return Asset{content_type_for(path), std::move(*body)};
}

}  // namespace bt::assets
