/*
 * Hands each folder where cut-short writes can leave remains to the clean-up for its kind.
 */
#include "app/saves/leftovers.hpp"

#include "app/error/error.hpp"
#include "app/host/files.hpp"
#include "app/host/paths.hpp"
#include "app/saves/partial_save.hpp"
#include "app/saves/saves_folder.hpp"
#include "app/universes/library.hpp"

namespace bt {

void remove_leftover_writes() {
    if (const auto data = data_folder()) remove_leftover_temporaries(*data);
    // One try covers both folders, so a failure over the saves also leaves the staging folders in
    // place.
    try {
        remove_leftover_partial_saves(saves_folder());
        remove_leftover_staging_folders(universes_folder());
    } catch (const AppErrorException&) {}
}

}  // namespace bt
