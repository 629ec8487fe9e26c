#pragma once
// A second real process for the tests of files that two processes share (the window and the
// development bridge on one data folder): the work runs in a forked child, which answers one text
// through a pipe and exits without running the parent's exit handlers.
//
//   test::ChildProcess child([] { store_settings(...); return std::string("done"); });
//   EXPECT_EQ(child.wait(), "done");
//
// The child only calls functions directly: the parent's worker threads are not in it, so it must not
// dispatch commands. It is stopped after `seconds`, and its answer is then "(timed out)".

#include <sys/types.h>

#include <functional>
#include <string>

namespace bt::test {

class ChildProcess {
public:
    // `as_other_user`: a child of root first becomes the unprivileged user "nobody", so the file
    // system's permissions hold for it.
    explicit ChildProcess(const std::function<std::string()>& work, bool as_other_user = false, unsigned seconds = 30);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // The child's answer, once it has ended; "(failed)" when it ended without one.
    std::string wait();

private:
    pid_t pid_ = -1;
    int read_end_ = -1;
    bool waited_ = false;
};

}  // namespace bt::test
