#pragma once
// The fatal-error hook: an uncaught exception (std::terminate) or a fatal signal writes a crash report
// of the kind "Panic" into the logs folder, then the handler that was installed before runs.

namespace bt {

// Installs the hook once per process, for the data folder fixed at that moment; later calls do
// nothing. Without a fixed data folder nothing is installed.
void install_fatal_error_hook();

}  // namespace bt
