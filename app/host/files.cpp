#include "app/host/files.hpp"

#include <cerrno>
#include <cstdio>
#include <memory>
#include <unistd.h>

#include "app/error/error.hpp"
#include "engine/text/unicode.hpp"

namespace bt {
namespace fs = std::filesystem;

namespace {
struct CloseFile {
    void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;
}  // namespace

void make_folder(const fs::path& folder) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    if (ec) raise(AppError::file(os_error_text(ec.value())));
}

void write_file(const fs::path& file, std::string_view text) {
    File out(std::fopen(file.c_str(), "wb"));
    if (!out) raise(AppError::file(os_error_text(errno)));
    if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size()) {
        raise(AppError::file(os_error_text(errno)));
    }
    if (std::fclose(out.release()) != 0) raise(AppError::file(os_error_text(errno)));
}

void replace_file(const fs::path& file, std::string_view text) {
    make_folder(file.parent_path());
    const fs::path temporary = file.parent_path() / ("." + file.filename().string() + ".tmp");
    try {
        File out(std::fopen(temporary.c_str(), "wb"));
        if (!out) raise(AppError::file(os_error_text(errno)));
        if (std::fwrite(text.data(), 1, text.size(), out.get()) != text.size() || std::fflush(out.get()) != 0 ||
            ::fsync(fileno(out.get())) != 0) {
            raise(AppError::file(os_error_text(errno)));
        }
        if (std::fclose(out.release()) != 0) raise(AppError::file(os_error_text(errno)));
        std::error_code ec;
        fs::rename(temporary, file, ec);
        if (ec) raise(AppError::file(os_error_text(ec.value())));
    } catch (const AppErrorException&) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        throw;
    }
}

FileRead read_file_or_error(const fs::path& file) {
    File in(std::fopen(file.c_str(), "rb"));
    if (!in) return {std::nullopt, errno};
    errno = 0;
    std::string text;
    char buffer[8192];
    std::size_t n = 0;
    while ((n = std::fread(buffer, 1, sizeof buffer, in.get())) > 0) text.append(buffer, n);
    // A folder opens and fails on its first read.
    if (std::ferror(in.get())) return {std::nullopt, errno != 0 ? errno : EIO};
    return {std::move(text), 0};
}

std::optional<std::string> read_file(const fs::path& file) { return read_file_or_error(file).text; }

std::optional<std::string> read_utf8_file(const fs::path& file) {
    auto text = read_file(file);
    if (!text || !text::is_valid_utf8(*text)) return std::nullopt;
    return text;
}

std::vector<fs::path> list_folder(const fs::path& folder) {
    std::vector<fs::path> entries;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) entries.push_back(it->path());
    if (ec) raise(AppError::file(os_error_text(ec.value())));
    return entries;
}

}  // namespace bt
