#pragma once
// Points HOME at a fresh temporary folder for the life of a test, so no test touches the real one.
// With `fix` set it also fixes the data folder there, as start-up does, and forgets it at the end.

#include <filesystem>
#include <optional>
#include <string>

namespace bt::test {

class TempHome {
public:
    explicit TempHome(bool fix = true);
    ~TempHome();
    TempHome(const TempHome&) = delete;
    TempHome& operator=(const TempHome&) = delete;

    const std::filesystem::path& path() const { return path_; }
    // home / "Library/Application Support" / identifier
    std::filesystem::path data_folder() const;

private:
    std::filesystem::path path_;
    std::optional<std::string> previous_;
};

}  // namespace bt::test
