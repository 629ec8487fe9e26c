#pragma once
// A real new save of the built-in universe, made by create_save in a temporary HOME and open in the
// harness's session: conferences, programs, staffs, rosters, facilities, boosters and the first
// season exactly as a player's new save has them. The same seed always gives the same world.
//
//   test::NewSave save;                       // open as save.id, in save.harness.session
//   auto answer = save("game_state");         // any command through the real dispatcher
//   save.db().query_value<std::int64_t>("SELECT COUNT(*) FROM programs");   // 310
//
// The world of each (seed, name) is made once per build of the test program (and kept beside it for its
// later processes) and copied for every further NewSave, which then costs a file copy and an open_save.

#include <cstdint>
#include <filesystem>
#include <string>

#include "tests/support/call.hpp"
#include "tests/support/temp_home.hpp"

namespace bt::test {

inline constexpr std::int64_t kNewSaveSeed = 20270001;

class NewSave {
public:
    explicit NewSave(std::int64_t seed = kNewSaveSeed, std::string name = "Test Save");
    NewSave(const NewSave&) = delete;
    NewSave& operator=(const NewSave&) = delete;

    // The open save's connection. Tests drive the session from one thread, so no lock is taken.
    db::Connection& db();
    // The save's file in this save's own home.
    const std::filesystem::path& file() const { return file_; }

    Answer operator()(const std::string& command, Json args = Json::object()) {
        return harness(command, std::move(args));
    }

    // Takes over `program_id` as the tests' coach, Ada Park, with 34/33/33 in recruiting, scouting and
    // development.
    Answer choose_program(std::int64_t program_id) {
        return harness("choose_program", {{"programId", program_id},
                                          {"firstName", "Ada"},
                                          {"lastName", "Park"},
                                          {"recruiting", 34},
                                          {"scouting", 33},
                                          {"development", 33}});
    }

    // Makes the head coach of `program_id` one who has failed there for the three seasons before `year`
    // (hired three years earlier, three poor evaluations he survived), so that this season's review fires
    // him. Returns his id.
    std::int64_t fail_head_coach_for_three_seasons(std::int64_t program_id, std::int64_t year);

    TempHome home;  // first: HOME points here before anything is made
    Harness harness;
    std::string id;

private:
    std::filesystem::path file_;
};

}  // namespace bt::test
