#pragma once
// A session driven through the real command bodies on the benchmark's own thread, for the benchmarks
// that build their saves by commands.

#include <cstdint>
#include <stdexcept>
#include <string>

#include "app/command/dispatcher.hpp"

namespace bench {

// The session with one save open, and a way to call its commands on this thread.
struct Client {
    bt::Session session;
    bt::HeadlessShell shell;
    bt::Context ctx{session, shell};

    bt::OrderedJson operator()(const std::string& name, bt::json::Json args = bt::json::Json::object()) {
        bt::Answer answer = bt::run_command(ctx, name, args);
        if (!answer.ok) throw std::runtime_error(name + ": " + answer.value.dump());
        return std::move(answer.value);
    }
    bt::db::Connection& db() { return session.save->connection; }
};

// The open save's coach takes over `program_id`, with the same points in every benchmark.
inline void coach_program(Client& client, std::int64_t program_id) {
    client("choose_program", {{"programId", program_id},
                              {"firstName", "Dana"},
                              {"lastName", "Reyes"},
                              {"recruiting", 34},
                              {"scouting", 33},
                              {"development", 33}});
}

}  // namespace bench
