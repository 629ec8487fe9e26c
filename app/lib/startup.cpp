/*
 * Fixes the computed data folder; an empty result skips the call.
 */
#include "app/lib/startup.hpp"

#include "app/lib/paths.hpp"

namespace bt {

void prepare_data_folder() {
    if (auto folder = compute_data_folder()) fix_data_folder(*folder);
}

}  // namespace bt
