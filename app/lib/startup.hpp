#pragma once
// The data-folder steps of start-up, shared by the desktop window and the development bridge.

namespace bt {

// Works out the data folder from the home folder and fixes it for the log, settings and
// achievements. Without a home folder nothing is fixed.
void prepare_data_folder();

}  // namespace bt
