#include "support/temp_home.hpp"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "app/host/paths.hpp"

namespace bt::test {
namespace fs = std::filesystem;

TempHome::TempHome(bool fix) {
    std::string pattern = (fs::temp_directory_path() / "bt-home-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
    if (const char* home = std::getenv("HOME")) previous_ = home;
    setenv("HOME", path_.c_str(), 1);
    reset_data_folder_for_testing();
    if (fix) fix_data_folder(data_folder());
}

TempHome::~TempHome() {
    reset_data_folder_for_testing();
    if (previous_)
        setenv("HOME", previous_->c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path TempHome::data_folder() const { return path_ / "Library" / "Application Support" / kAppIdentifier; }

}  // namespace bt::test
