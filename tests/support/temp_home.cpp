/*
 * Swaps HOME for a temporary folder and puts it back on destruction, resetting the remembered data
 * folder on both occasions.
 */
#include "support/temp_home.hpp"

#include <cstdlib>
#include <stdexcept>
#include <unistd.h>

#include "app/host/paths.hpp"
#include "support/temp_folder.hpp"

namespace bt::test {
namespace fs = std::filesystem;

TempHome::TempHome(bool fix) {
    path_ = make_temp_folder("bt-home");
    if (const char* home = std::getenv("HOME")) previous_ = home;
    setenv("HOME", path_.c_str(), 1);
    reset_data_folder_for_testing();
    if (fix) fix_data_folder(data_folder());
}

TempHome::~TempHome() {
    reset_data_folder_for_testing();
    // An empty previous_ means HOME was not set before, so it is removed again instead of being
    // left blank.
    if (previous_)
        setenv("HOME", previous_->c_str(), 1);
    else
        unsetenv("HOME");
    std::error_code ec;
    fs::remove_all(path_, ec);
}

fs::path TempHome::data_folder() const { return path_ / "Library" / "Application Support" / kAppIdentifier; }

}  // namespace bt::test
