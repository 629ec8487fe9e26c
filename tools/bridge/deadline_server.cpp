#include "tools/bridge/deadline_server.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <functional>
#include <optional>
#include <string>

namespace bt::bridge {
namespace {

using Clock = std::chrono::steady_clock;

// When the connection that the current worker serves was accepted.
thread_local std::optional<Clock::time_point> accepted_at;

// Whether the connection that the current worker serves sent more than its byte bound.
thread_local bool ran_over = false;

// The library's thread pool, with the moment each connection was accepted (the listening thread
// enqueues it right after its accept) handed to the worker that serves it.
class StampingQueue final : public httplib::TaskQueue {
public:
    explicit StampingQueue(std::size_t threads) : pool_(threads) {}

    void enqueue(std::function<void()> fn) override {
        pool_.enqueue([fn = std::move(fn), accepted = Clock::now()] {
            accepted_at = accepted;
            fn();
            accepted_at.reset();
        });
    }
    void shutdown() override { pool_.shutdown(); }

private:
    httplib::ThreadPool pool_;
};

int milliseconds_until(Clock::time_point deadline) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    return left <= 0 ? 0 : static_cast<int>(std::min<long long>(left, 60'000));
}

// Whether the socket is ready within `timeout_ms` (0: only what is there already).
bool ready(int sock, short events, int timeout_ms) {
    pollfd fd{sock, events, 0};
    for (;;) {
        const int n = ::poll(&fd, 1, timeout_ms);
        if (n < 0 && errno == EINTR) continue;
        return n > 0;
    }
}

// What a client still sends once its answer is written (the rest of a body refused before it was read)
// is read and dropped until it stops or the request's deadline passes: closing with it unread would
// reset the connection, and the client could lose the answer on its way.
void drop_unread(int sock, Clock::time_point deadline) {
    if (!ready(sock, POLLIN, 0)) return;
    ::shutdown(sock, SHUT_WR);
    char buffer[16 * 1024];
    while (ready(sock, POLLIN, milliseconds_until(deadline))) {
        const ssize_t n = ::recv(sock, buffer, sizeof buffer, 0);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
    }
}

void address_of(const sockaddr_storage& address, std::string& ip, int& port) {
    char text[INET6_ADDRSTRLEN] = {};
    if (address.ss_family == AF_INET) {
        const auto& v4 = reinterpret_cast<const sockaddr_in&>(address);
        ::inet_ntop(AF_INET, &v4.sin_addr, text, sizeof text);
        port = ntohs(v4.sin_port);
    } else if (address.ss_family == AF_INET6) {
        const auto& v6 = reinterpret_cast<const sockaddr_in6&>(address);
        ::inet_ntop(AF_INET6, &v6.sin6_addr, text, sizeof text);
        port = ntohs(v6.sin6_port);
    }
    ip = text;
}

// One connection's stream: reads wait no later than the request's deadline (past it, only what has
// already arrived is read) and stop at the byte bound; each write waits at most the write time.
class DeadlineStream final : public httplib::Stream {
public:
    DeadlineStream(int sock, Clock::time_point deadline, const ConnectionLimits& limits)
        : sock_(sock), deadline_(deadline), limits_(limits) {}

    bool is_readable() const override { return ready(sock_, POLLIN, milliseconds_until(deadline_)); }
    bool is_writable() const override { return ready(sock_, POLLOUT, static_cast<int>(limits_.write_time.count())); }

    ssize_t read(char* ptr, size_t size) override {
        if (read_ >= limits_.request_bytes) {
            ran_over = true;
            return -1;
        }
        if (!is_readable()) return -1;
        size = std::min(size, limits_.request_bytes - read_);
        for (;;) {
            const ssize_t n = ::recv(sock_, ptr, size, 0);
            if (n < 0 && errno == EINTR) continue;
            if (n > 0) read_ += static_cast<std::size_t>(n);
            return n;
        }
    }

    ssize_t write(const char* ptr, size_t size) override {
        if (!is_writable()) return -1;
        for (;;) {
            const ssize_t n = ::send(sock_, ptr, size, MSG_NOSIGNAL);
            if (n < 0 && errno == EINTR) continue;
            return n;
        }
    }

    void get_remote_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getpeername(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) address_of(address, ip, port);
    }
    void get_local_ip_and_port(std::string& ip, int& port) const override {
        sockaddr_storage address{};
        socklen_t length = sizeof address;
        if (::getsockname(sock_, reinterpret_cast<sockaddr*>(&address), &length) == 0) address_of(address, ip, port);
    }
    socket_t socket() const override { return sock_; }

private:
    int sock_;
    Clock::time_point deadline_;
    const ConnectionLimits& limits_;
    std::size_t read_ = 0;
};

}  // namespace

bool request_ran_over() { return ran_over; }

DeadlineServer::DeadlineServer(const ConnectionLimits& limits) : limits_(limits) {
    // The library owns the queue it asks for; as many workers as its own pool has.
    new_task_queue = [] { return new StampingQueue(CPPHTTPLIB_THREAD_POOL_COUNT); };
}

bool DeadlineServer::process_and_close_socket(socket_t sock) {
    const Clock::time_point deadline = accepted_at.value_or(Clock::now()) + limits_.request_time;
    DeadlineStream stream(sock, deadline, limits_);
    ran_over = false;
    bool closed = false;
    const bool served = process_request(stream, /*close_connection=*/true, closed, nullptr);
    drop_unread(sock, deadline);
    ::shutdown(sock, SHUT_RDWR);
    ::close(sock);
    return served;
}

}  // namespace bt::bridge
