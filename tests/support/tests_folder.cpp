#include "tests/support/tests_folder.hpp"

namespace bt::test {

// BT_TESTS_DIR is set by the build on this file alone, so that no other file's compile line names the
// checkout's folder (and ccache shares them between clones).
std::filesystem::path tests_folder() { return BT_TESTS_DIR; }

}  // namespace bt::test
