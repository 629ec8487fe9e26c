/*
 * Runs a function in a forked child and brings its text back through a pipe. The child writes its
 * answer, or a text in parentheses for an exception, and leaves by _exit, while the parent keeps
 * the read end. wait collects the text, reaps the child and lets a bad exit status replace the
 * answer.
 */
#include "tests/support/child_process.hpp"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <exception>
#include <stdexcept>

namespace bt::test {
namespace {

constexpr uid_t kNobody = 65534;

void write_all(int fd, const std::string& text) {
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return;
        done += static_cast<std::size_t>(n);
    }
}

}  // namespace

ChildProcess::ChildProcess(const std::function<std::string()>& work, bool as_other_user, unsigned seconds) {
    int ends[2];
    if (::pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
    pid_ = ::fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        ::close(ends[0]);
        ::alarm(seconds);
        std::string answer;
        try {
            // The group is changed first: once the user is no longer root, setgid would be
            // refused.
            if (as_other_user && ::geteuid() == 0 && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0)) {
                answer = "(cannot become another user)";
            } else {
                answer = work();
            }
        } catch (const std::exception& e) {
            answer = std::string("(threw) ") + e.what();
        } catch (...) {
            answer = "(threw)";
        }
        write_all(ends[1], answer);
        ::close(ends[1]);
        ::_exit(0);
    }
    ::close(ends[1]);
    read_end_ = ends[0];
}

std::string ChildProcess::wait() {
    if (waited_) return "(failed)";
    waited_ = true;
    std::string answer;
    char buffer[4096];
    // Reading to the end comes before waitpid, because a child whose answer overfills the pipe
    // blocks in write until someone reads.
    for (;;) {
        const ssize_t n = ::read(read_end_, buffer, sizeof buffer);
        if (n <= 0) break;
        answer.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(read_end_);
    read_end_ = -1;
    int status = 0;
    ::waitpid(pid_, &status, 0);
    if (WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM) return "(timed out)";
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "(failed)";
    return answer;
}

ChildProcess::~ChildProcess() {
    if (!waited_) {
        ::kill(pid_, SIGKILL);
        // After the kill, wait still has to close the pipe and reap the child, or a zombie would
        // stay.
        wait();
    }
}

}  // namespace bt::test
