#pragma once
// The recruiting test save moved into the signing period (recruiting week 5, no wave yet), with readers of
// the board the save holds now.

#include <cstdint>
#include <vector>

#include "app/recruiting/commitment_board.hpp"
#include "app/recruiting/world_loader.hpp"
#include "tests/app/recruiting/recruiting_week_fixture.hpp"

namespace bt::test {

struct SigningWeek : RecruitingWeek {
    SigningWeek() { db.execute("UPDATE game SET recruiting_week = 5, signing_wave = 0 WHERE id = 1"); }

    recruiting::CommitmentBoard board() { return load_commitment_board(load_recruiting_world(db), db); }

    // The open recruits the program leads on the board the save holds, ascending id.
    std::vector<std::int64_t> led_by(std::int64_t program_id) {
        const recruiting::Leaders leaders = recruiting::board_leaders(board());
        const auto it = leaders.find(program_id);
        return it == leaders.end() ? std::vector<std::int64_t>{} : it->second;
    }

    std::int64_t waves() { return count("SELECT signing_wave FROM game WHERE id = 1"); }
    std::int64_t week() { return count("SELECT recruiting_week FROM game WHERE id = 1"); }
    std::int64_t commitments() { return count("SELECT COUNT(*) FROM commitments"); }
};

}  // namespace bt::test
