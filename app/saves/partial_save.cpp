#include "app/saves/partial_save.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <string>
#include <unistd.h>

#include "app/error/error.hpp"
#include "app/saves/saves_folder.hpp"

namespace bt {
namespace fs = std::filesystem;

PartialSave::PartialSave(const fs::path& folder, std::string_view id) {
    std::string pattern = (folder / (".creating-" + std::string(id) + "-XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) raise(AppError::file(os_error_text(errno)));
    ::close(fd);
    path_ = pattern;
}

PartialSave::~PartialSave() {
    if (!claimed_) discard_save_file_set(path_);
}

void PartialSave::claim(const fs::path& file, std::string_view name) {
    int result = ::renameat2(AT_FDCWD, path_.c_str(), AT_FDCWD, file.c_str(), RENAME_NOREPLACE);
    if (result != 0 && (errno == EINVAL || errno == ENOSYS)) {
        // A file system without an exclusive rename: a hard link refuses an existing name as well.
        result = ::link(path_.c_str(), file.c_str());
        if (result == 0) ::unlink(path_.c_str());
    }
    if (result != 0) {
        if (errno == EEXIST) raise(AppError::save_exists(std::string(name)));
        raise(AppError::file(os_error_text(errno)));
    }
    claimed_ = true;
    // What is left of the partial file's companions goes with it.
    discard_save_file_set(path_);
}

SaveFileGuard::~SaveFileGuard() {
    if (!kept_) discard_save_file_set(file_);
}

}  // namespace bt
