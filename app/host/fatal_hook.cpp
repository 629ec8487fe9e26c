#include "app/host/fatal_hook.hpp"

#include <array>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <exception>
#include <execinfo.h>
#include <fcntl.h>
#include <fmt/format.h>
#include <memory>
#include <mutex>
#include <string>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "app/host/app_info.hpp"
#include "app/host/crash.hpp"
#include "app/host/log.hpp"
#include "app/host/paths.hpp"

namespace bt {
namespace {

constexpr std::array kFatalSignals = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 64;

// Everything the handlers need, set once at installation so the signal path allocates nothing.
struct HookState {
    char logs[4096] = {};        // the logs folder
    char process_name[16] = {};  // the name every thread starts with
    std::terminate_handler previous_terminate = nullptr;
    struct sigaction previous[NSIG] = {};
    std::unique_ptr<char[]> alternate_stack;
};
HookState* g_state = nullptr;
std::atomic<bool> g_reported{false};  // one report per process, whichever handler comes first

// The thread's given name; "main" for the main thread and "unnamed" for a thread that kept the
// name it inherited.
void thread_name(char (&out)[17]) {
    std::memset(out, 0, sizeof out);
    if (::syscall(SYS_gettid) == ::getpid()) {
        std::memcpy(out, "main", 4);
        return;
    }
    ::prctl(PR_GET_NAME, out, 0, 0, 0);
    if (out[0] == '\0' || std::strncmp(out, g_state->process_name, sizeof g_state->process_name) == 0) {
        std::memset(out, 0, sizeof out);
        std::memcpy(out, "unnamed", 7);
    }
}

std::string backtrace_text() {
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    std::string text;
    const std::unique_ptr<char*, decltype(&std::free)> symbols(::backtrace_symbols(frames, count), &std::free);
    for (int i = 0; i < count; ++i) {
        text += symbols ? symbols.get()[i] : fmt::format("{}", frames[i]);
        text += '\n';
    }
    return text;
}

std::string exception_message() {
    try {
        if (const auto current = std::current_exception()) std::rethrow_exception(current);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& text) {
        return text;
    } catch (const char* text) {
        return text;
    } catch (...) {}
    return "panic";
}

[[noreturn]] void on_terminate() {
    if (!g_reported.exchange(true)) {
        try {
            char name[17];
            thread_name(name);
            const std::string detail =
                fmt::format("Thread: {}\nAt: {}\n\n{}", name, "std::terminate", backtrace_text());
            write_crash_report(format_crash_report("Panic", exception_message(), detail));
        } catch (...) {
            // A report that cannot be written is given up; the previous handler still runs.
        }
    }
    if (g_state->previous_terminate != nullptr) g_state->previous_terminate();
    std::abort();
}

// A fixed buffer filled with async-signal-safe steps only.
struct SignalText {
    char data[sizeof HookState::logs + 512];
    std::size_t size = 0;
    void add(const char* text) {
        while (*text != '\0' && size < sizeof data) data[size++] = *text++;
    }
    void add_number(std::uint64_t value, int width = 1) {
        char digits[24];
        int n = 0;
        do {
            digits[n++] = static_cast<char>('0' + value % 10);
            value /= 10;
        } while (value != 0);
        for (int pad = n; pad < width; ++pad) add("0");
        while (n > 0 && size < sizeof data) data[size++] = digits[--n];
    }
    const char* c_str() {
        data[size < sizeof data ? size : sizeof data - 1] = '\0';
        return data;
    }
};

const char* signal_label(int signal) {
    switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
    }
}

void make_folders(const char* folder) {
    char path[sizeof HookState::logs];
    std::memcpy(path, folder, sizeof path);
    for (char* p = path + 1; *p != '\0'; ++p) {
        if (*p != '/') continue;
        *p = '\0';
        ::mkdir(path, 0777);
        *p = '/';
    }
    ::mkdir(path, 0777);
}

// Opens a new report file under the first free name of the crash pattern.
int open_report(std::uint64_t seconds) {
    for (std::uint64_t n = 0; n < 1000; ++n) {
        SignalText name;
        name.add(g_state->logs);
        name.add("/crash-");
        name.add_number(seconds);
        if (n > 0) {
            name.add("-");
            name.add_number(n);
        }
        name.add(".txt");
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

void write_all(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n <= 0) return;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
}

// The signal-safe form of a "Panic" report. The folder is pruned by the next report written.
void write_signal_report(int signal) {
    if (g_state->logs[0] == '\0') return;
    make_folders(g_state->logs);
    timespec now{};
    ::clock_gettime(CLOCK_REALTIME, &now);
    const std::uint64_t seconds = now.tv_sec < 0 ? 0 : static_cast<std::uint64_t>(now.tv_sec);
    const int fd = open_report(seconds);
    if (fd < 0) return;
    const CivilTime t = civil_time(static_cast<std::int64_t>(seconds));
    char name[17];
    thread_name(name);
    SignalText head;
    head.add(kProductName);
    head.add(" ");
    head.add(kAppVersion);
    head.add("\nPanic: fatal signal ");
    head.add(signal_label(signal));
    head.add("\nWhen: ");
    head.add_number(static_cast<std::uint64_t>(t.year), 4);
    head.add("-");
    head.add_number(t.month, 2);
    head.add("-");
    head.add_number(t.day, 2);
    head.add(" ");
    head.add_number(t.hour, 2);
    head.add(":");
    head.add_number(t.minute, 2);
    head.add(":");
    head.add_number(t.second, 2);
    head.add(" UTC\nSystem: ");
    head.add(system_name().data());
    head.add("\n\nThread: ");
    head.add(name);
    head.add("\nAt: signal handler\n\n");
    write_all(fd, head.data, head.size);
    void* frames[kMaxFrames];
    const int count = ::backtrace(frames, kMaxFrames);
    ::backtrace_symbols_fd(frames, count, fd);
    write_all(fd, "\n", 1);
    ::close(fd);
}

void on_fatal_signal(int signal, siginfo_t* info, void* context) {
    const int saved_errno = errno;
    if (!g_reported.exchange(true)) write_signal_report(signal);
    errno = saved_errno;
    const struct sigaction& previous = g_state->previous[signal];
    if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
        previous.sa_sigaction(signal, info, context);
        return;
    }
    if (previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN && previous.sa_handler != nullptr) {
        previous.sa_handler(signal);
        return;
    }
    // Back to the default action: the signal is raised again and ends the process as it would have.
    ::sigaction(signal, &previous, nullptr);
    ::raise(signal);
}

}  // namespace

void install_fatal_error_hook() {
    static std::once_flag once;
    static HookState state;
    const auto folder = data_folder();
    if (!folder) {
        state.logs[0] = '\0';
        return;
    }
    // The folder follows the latest call (a test fixes a new data folder); the handlers are set once.
    const std::string logs = (*folder / "logs").string();
    if (logs.size() >= sizeof state.logs) return;
    std::memcpy(state.logs, logs.c_str(), logs.size() + 1);
    std::call_once(once, [&] {
        if (const auto comm =
                std::unique_ptr<std::FILE, decltype(&std::fclose)>(std::fopen("/proc/self/comm", "rb"), &std::fclose)) {
            const std::size_t n = std::fread(state.process_name, 1, sizeof state.process_name - 1, comm.get());
            state.process_name[n] = '\0';
            if (n > 0 && state.process_name[n - 1] == '\n') state.process_name[n - 1] = '\0';
        }
        // backtrace() loads its unwinder on first use; do that now, not inside a signal handler.
        void* warm[1];
        ::backtrace(warm, 1);
        // A stack overflow leaves no stack for the handler: give this thread a spare one.
        state.alternate_stack = std::make_unique<char[]>(SIGSTKSZ * 4);
        stack_t spare{};
        spare.ss_sp = state.alternate_stack.get();
        spare.ss_size = SIGSTKSZ * 4;
        ::sigaltstack(&spare, nullptr);
        g_state = &state;

        state.previous_terminate = std::set_terminate(on_terminate);
        struct sigaction action {};
        action.sa_sigaction = on_fatal_signal;
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        for (const int signal : kFatalSignals) ::sigaction(signal, &action, &state.previous[signal]);
    });
}

}  // namespace bt
