#pragma once
// What writes cut short by a killed process leave in the data folder, removed at start-up: partial
// saves, the temporary files of the settings and the achievements file, and the hidden folders of
// universes being saved. Only what no running process is still writing goes, so the window and the
// development bridge, running at once over one data folder, never take each other's.

namespace bt {

// Runs once at start-up, after the data folder is fixed. Never fails: what cannot be looked at or
// removed stays.
void remove_leftover_writes();

}  // namespace bt
