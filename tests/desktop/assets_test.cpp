/*
 * Checks the lookup of the files built into the program. A request path has to match an embedded
 * path exactly, apart from "/", which stands for the page, and the content type is worked out from
 * the path alone. The last test walks the embedded table itself, so it covers whatever files were
 * built in.
 */
#include "desktop/assets/assets.hpp"

#include <gtest/gtest.h>

#include "desktop/assets/embedded.hpp"

namespace bt::assets {
namespace {

TEST(Assets, ContentTypesFollowTheExtension) {
    // Extensions match by exact case, so ".HTML" gets the fallback type, as do a name without a
    // dot and a dot that belongs to a directory.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"/index.html", "text/html; charset=utf-8"},
        {"/index-By5RuumW.js", "text/javascript; charset=utf-8"},
        {"/index-CLupUX-4.css", "text/css; charset=utf-8"},
        {"/archivo-latin-wdth-normal.woff2", "font/woff2"},
        {"/app-icon.svg", "image/svg+xml"},
        {"/app-icon.png", "image/png"},
        {"/favicon.ico", "image/x-icon"},
        {"/LICENSE", "application/octet-stream"},
        {"/dir.v2/file", "application/octet-stream"},
        {"/a.HTML", "application/octet-stream"},
    };
    for (const auto& [path, type] : cases) EXPECT_EQ(content_type_for(path), type) << path;
}

TEST(Assets, TheRootServesThePage) {
    const auto root = find_asset("/");
    const auto page = find_asset("/index.html");
    ASSERT_TRUE(root && page);
    EXPECT_EQ(root->body, page->body);
    EXPECT_EQ(root->content_type, "text/html; charset=utf-8");
    EXPECT_NE(page->body.find("<title>Brenlow Tambrel</title>"), std::string::npos);
}

TEST(Assets, OnlyEmbeddedPathsAreServed) {
    // Paths are not normalised: a missing, doubled or trailing slash, a parent step or other
    // letter case all miss.
    for (const char* path :
         {"", "index.html", "/missing.js", "/../index.html", "//index.html", "/index.html/", "/INDEX.HTML"}) {
        EXPECT_FALSE(find_asset(path)) << path;
    }
}

TEST(Assets, EveryEmbeddedFileUnpacksToItsSize) {
    // With an empty table the loop below would pass without checking a thing.
    ASSERT_FALSE(embedded_files().empty());
    for (const auto& file : embedded_files()) {
        const auto asset = find_asset(file.path);
        ASSERT_TRUE(asset) << file.path;
        EXPECT_EQ(asset->body.size(), file.size) << file.path;
    }
}

}  // namespace
}  // namespace bt::assets
