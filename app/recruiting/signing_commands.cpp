// The user's commands of the signing period: sign the recruits he leads in the next wave and read what
// the waves did, or let his staff sign for him to the close of recruiting.

#include <cstdint>
#include <vector>

#include "app/command/dispatcher.hpp"
#include "app/game/game_state.hpp"
#include "app/game/save_readers.hpp"
#include "app/recruiting/recruiting_cycle.hpp"
#include "app/recruiting/signing_report.hpp"

namespace bt {
namespace {

OrderedJson sign_recruits(OpenSave& save, std::vector<std::int64_t> recruit_ids) {
    const std::int64_t waves_before = load_signing_wave(save.connection);
    run_signing_wave(save.connection, std::move(recruit_ids), /*finish=*/false);
    // The waves are stored: an error from here on keeps them and answers its text.
    json::OrderedJson report = build_signing_report(save.connection, waves_before);
    json::OrderedJson answer = json::OrderedJson::object();
    answer["game"] = game_state_reply(save);
    answer["report"] = std::move(report);
    return answer;
}

OrderedJson finish_signing(OpenSave& save) {
    run_signing_wave(save.connection, std::nullopt, /*finish=*/true);
    return game_state_reply(save);
}

}  // namespace

void register_signing_commands(CommandTable& table) {
    table.on_save<std::vector<std::int64_t>>("sign_recruits", sign_recruits);
    table.on_save("finish_signing", finish_signing);
}

}  // namespace bt
