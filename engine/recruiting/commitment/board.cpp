#include "engine/recruiting/commitment/board.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace bt::recruiting {
namespace {

// Open programs with ids below this are looked up in a table by id.
constexpr std::int64_t kLargestTabledId = std::int64_t{1} << 20;

bool has_open_slot(const CommitmentBoard& board, std::int64_t program_id) {
    const auto it = board.open_slots.find(program_id);
    return it != board.open_slots.end() && it->second > 0;
}

std::optional<SigningError> check_sign_lists(const CommitmentBoard& board, const SignLists& sign_lists) {
    for (const auto& [program_id, list] : sign_lists) {
        const auto slots = board.open_slots.find(program_id);
        const std::uint32_t open = slots == board.open_slots.end() ? 0 : slots->second;
        if (list.size() > open) {
            return SigningError{SigningError::Kind::TooManySignings, program_id, 0, open, list.size()};
        }
        for (std::size_t i = 0; i < list.size(); ++i) {
            const std::int64_t recruit_id = list[i];
            const auto queue = board.recruits.find(recruit_id);
            if (queue == board.recruits.end() || queue->second.programs[queue->second.cursor] != program_id) {
                return SigningError{SigningError::Kind::NotLeader, program_id, recruit_id, 0, 0};
            }
            if (std::find(list.begin(), list.begin() + static_cast<std::ptrdiff_t>(i), recruit_id) !=
                list.begin() + static_cast<std::ptrdiff_t>(i)) {
                return SigningError{SigningError::Kind::DuplicateSigning, program_id, recruit_id, 0, 0};
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::string signing_error_text(const SigningError& error) {
    switch (error.kind) {
    case SigningError::Kind::NotLeader:
        return fmt::format("program {} does not lead recruit {}", error.program_id, error.recruit_id);
    case SigningError::Kind::TooManySignings:
        return fmt::format("program {} tried to sign {} with {} open slots", error.program_id, error.count,
                           error.open_slots);
    case SigningError::Kind::DuplicateSigning:
        return fmt::format("program {} listed recruit {} twice", error.program_id, error.recruit_id);
    }
    return {};
}

std::variant<WaveOutcome, SigningError> resolve_commitments(CommitmentBoard& board, const SignLists& sign_lists) {
    if (const auto error = check_sign_lists(board, sign_lists)) return *error;

    WaveOutcome outcome;
    for (const auto& [program_id, led] : board_leaders(board)) {
        const auto list = sign_lists.find(program_id);
        for (const std::int64_t recruit_id : led) {
            const bool signs = list != sign_lists.end() &&
                               std::find(list->second.begin(), list->second.end(), recruit_id) != list->second.end();
            if (signs) {
                board.recruits.erase(recruit_id);
                --board.open_slots[program_id];
                const Commitment commitment{recruit_id, program_id, board.wave};
                board.commitments.push_back(commitment);
                outcome.signings.push_back(commitment);
            } else {
                ++board.recruits[recruit_id].cursor;
                outcome.passed.push_back({recruit_id, program_id});
            }
        }
    }
    outcome.out = advance_cursors(board);
    ++board.wave;
    return outcome;
}

Leaders board_leaders(const CommitmentBoard& board) {
    Leaders leaders;
    for (const auto& [recruit_id, queue] : board.recruits) {
        leaders[queue.programs[queue.cursor]].push_back(recruit_id);
    }
    return leaders;
}

std::vector<std::int64_t> advance_cursors(CommitmentBoard& board) {
    std::vector<std::int64_t> out;
    for (auto& [recruit_id, queue] : board.recruits) {
        while (queue.cursor < queue.programs.size() && !has_open_slot(board, queue.programs[queue.cursor])) {
            ++queue.cursor;
        }
        if (queue.cursor >= queue.programs.size()) out.push_back(recruit_id);
    }
    for (const std::int64_t recruit_id : out) {
        board.recruits.erase(recruit_id);
        board.out.push_back(recruit_id);
    }
    return out;
}

std::optional<BoardPlace> board_place(const CommitmentBoard& board, std::int64_t recruit_id, std::int64_t program_id) {
    return board_place(board, open_programs(board), recruit_id, program_id);
}

OpenPrograms open_programs(const CommitmentBoard& board) {
    OpenPrograms open;
    for (const auto& [program_id, slots] : board.open_slots) {  // ascending id
        if (slots > 0) open.ids.push_back(program_id);
    }
    if (!open.ids.empty() && open.ids.front() >= 0 && open.ids.back() < kLargestTabledId) {
        open.by_id.assign(static_cast<std::size_t>(open.ids.back()) + 1, 0);
        for (const std::int64_t id : open.ids) open.by_id[static_cast<std::size_t>(id)] = 1;
    }
    return open;
}

bool is_open(const OpenPrograms& open, std::int64_t program_id) {
    if (open.by_id.empty()) return std::binary_search(open.ids.begin(), open.ids.end(), program_id);
    return program_id >= 0 && static_cast<std::uint64_t>(program_id) < open.by_id.size() &&
           open.by_id[static_cast<std::size_t>(program_id)] != 0;
}

std::optional<BoardPlace> board_place(const CommitmentBoard& board, const OpenPrograms& open, std::int64_t recruit_id,
                                      std::int64_t program_id) {
    const auto found = board.recruits.find(recruit_id);
    if (found == board.recruits.end() || !is_open(open, program_id)) return std::nullopt;
    const SuitorQueue& queue = found->second;
    const auto from = queue.programs.begin() + static_cast<std::ptrdiff_t>(queue.cursor);
    const auto at = std::find(from, queue.programs.end(), program_id);
    if (at == queue.programs.end()) return std::nullopt;

    BoardPlace place;
    for (auto it = from; it != at; ++it) {
        if (is_open(open, *it)) place.ahead.push_back(*it);
    }
    const auto v = static_cast<std::uint64_t>(at - queue.programs.begin());
    place.out = v - place.ahead.size();
    const auto next = std::find_if(at + 1, queue.programs.end(), [&](std::int64_t id) { return is_open(open, id); });
    if (next != queue.programs.end()) place.next = *next;
    return place;
}

}  // namespace bt::recruiting
