#pragma once
// A migrated save database in a temporary folder, put in a Session as the open save, with a small
// world inserted by hand. Tests add the rows they need through db().
//
// The world (year 2030, phase preseason, seed 7, no user program, universe "Fictional D1",
// rules and naming NULL):
//   conferences 1 "East Conference" EC, 2 "West Conference" WC, 3 "North Conference" NC (no programs)
//   programs    1 North State Owls (EC, prestige 60, reserves 500000)
//               2 South Tech Rams (WC, prestige 40)
//               3 Central College Bears (EC, prestige 50, no players)
//   coaches     head coaches 1, 2, 3 of programs 1, 2, 3; assistants 4 and 5 of program 1
//   players     rostered: 1 C (class of 2028), 2 SP (2029), 3 SS (2027) of program 1;
//               4 CF (2026), 5 RP (2030) of program 2; recruit 6 (SS, no program)

#include <filesystem>
#include <string>

#include "app/command/session.hpp"

namespace bt::test {

class TestSave {
public:
    explicit TestSave(Session& session, std::string id = "test-save");
    ~TestSave();
    TestSave(const TestSave&) = delete;
    TestSave& operator=(const TestSave&) = delete;

    // The open save's connection (the one the commands use).
    db::Connection& db();
    OpenSave& save();
    const std::filesystem::path& file() const { return file_; }

private:
    Session& session_;
    std::filesystem::path folder_;
    std::filesystem::path file_;
};

}  // namespace bt::test
