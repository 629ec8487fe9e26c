#pragma once
// The bridge's HTTP server: cpp-httplib's server with one request per connection, a deadline for the
// whole request counted from the moment the connection was accepted (not a timeout per read), and a
// bound on the bytes a connection may send. A client that sends slowly, sends half a request and waits,
// or sends without end is dropped, so it cannot hold a worker from the others for long.

#include <httplib.h>

#include <chrono>
#include <cstddef>

namespace bt::bridge {

struct ConnectionLimits {
    std::chrono::milliseconds request_time;  // to send the whole request, from the accept
    std::chrono::milliseconds write_time;    // to take each part of the answer
    std::size_t request_bytes;               // request line, headers and body together
};

// Whether the request that the calling worker is reading ran into the connection's byte bound: what it
// sent past the bound was never read.
bool request_ran_over();

class DeadlineServer : public httplib::Server {
public:
    explicit DeadlineServer(const ConnectionLimits& limits);

private:
    // Replaces the library's own loop over a connection (keep-alive, a timeout per read).
    bool process_and_close_socket(socket_t sock) override;

    ConnectionLimits limits_;
};

}  // namespace bt::bridge
