#pragma once
// The tests' folder of the checkout (tests/), where the checked-in fixtures are kept.

#include <filesystem>

namespace bt::test {

std::filesystem::path tests_folder();

}  // namespace bt::test
