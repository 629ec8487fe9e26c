/*
 * Launches xdg-open and polls for its end for up to five seconds. An exit in that time decides the
 * answer; after it, the launch counts as a success and a detached thread takes over the waiting.
 */
#include "app/host/opener.hpp"

#include <chrono>
#include <fmt/format.h>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "app/error/error.hpp"

extern char** environ;

namespace bt {
namespace {

constexpr auto kOpenerWait = std::chrono::seconds(5);

}  // namespace

std::optional<std::string> open_in_file_browser(const std::filesystem::path& folder) {
    std::string program = "xdg-open";
    std::string target = folder.string();
    char* argv[] = {program.data(), target.data(), nullptr};
    pid_t child = 0;
    // posix_spawnp returns its error number directly, so errno is not consulted.
    if (const int error = ::posix_spawnp(&child, program.c_str(), nullptr, nullptr, argv, environ); error != 0) {
        return fmt::format("xdg-open: {}", os_error_text(error));
    }
    // xdg-open hands the folder to the file browser and ends; one that lingers is left to finish
    // on its own and reaped there.
    const auto deadline = std::chrono::steady_clock::now() + kOpenerWait;
    int status = 0;
    while (std::chrono::steady_clock::now() < deadline) {
        const pid_t done = ::waitpid(child, &status, WNOHANG);
        if (done == child) {
            if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return std::nullopt;
            if (WIFEXITED(status)) return fmt::format("xdg-open failed with exit status {}", WEXITSTATUS(status));
            return std::string("xdg-open ended abnormally");
        }
        // Without a status to judge, for example when the child was already reaped elsewhere, no
        // error is reported.
        if (done < 0) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // An ended child stays a zombie until someone waits for it. The id is captured by value
    // because this function returns first.
    std::thread([child] {
        int ignored = 0;
        ::waitpid(child, &ignored, 0);
    }).detach();
    return std::nullopt;
}

}  // namespace bt
