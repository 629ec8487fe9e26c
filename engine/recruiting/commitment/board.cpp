/*
 * Runs the signing waves in which each recruit works down an ordered queue of programs. A queue
 * has a front of programs already in order, a rest of packed entries in no order, and a cursor on
 * the program that leads for him now. Resolving a wave checks the sign lists, signs or passes each
 * led recruit, then moves the cursors on to programs with open slots. Reading the leaders or
 * checking lists indexes the front at the cursor directly, so advance_cursors must have run after
 * any change to cursors or slots. The place lookup reads a queue without ordering it further.
 */
#include "engine/recruiting/commitment/board.hpp"

#include <algorithm>
#include <functional>

#include <fmt/format.h>

namespace bt::recruiting {
namespace {

// Open programs with ids below this are looked up in a table by id.
constexpr std::int64_t kLargestTabledId = std::int64_t{1} << 20;

// A place that lists at most this many programs ahead keeps them in order as it finds them.
constexpr std::size_t kFewListed = 8;

// The id sits in the low id_bits and the bits above it decide the order, so entries compare as
// plain numbers. With 10 id bits, the entry 3 * 1024 + 7 holds program 7.
std::int64_t packed_id(const SuitorQueue& queue, std::uint64_t entry) {
    return static_cast<std::int64_t>(entry & ((std::uint64_t{1} << queue.id_bits) - 1));
}

bool has_open_slot(const CommitmentBoard& board, std::int64_t program_id) {
    const auto it = board.open_slots.find(program_id);
    return it != board.open_slots.end() && it->second > 0;
}

// Runs before the board is touched, so a rejected wave leaves it as it was. The first breach found
// is returned, and a program without a slot entry counts as having 0 open.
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

// Two queues are equal when their full order and cursor agree, however much of each has been
// placed on the front so far.
bool operator==(const SuitorQueue& a, const SuitorQueue& b) {
    return a.cursor == b.cursor && queue_order(a) == queue_order(b);
}

std::size_t queue_length(const SuitorQueue& queue) { return queue.programs.size() + queue.rest.size(); }

std::vector<std::int64_t> queue_order(const SuitorQueue& queue) {
    std::vector<std::int64_t> order = queue.programs;
    std::vector<std::uint64_t> rest = queue.rest;
    std::sort(rest.begin(), rest.end());
    for (const std::uint64_t entry : rest) order.push_back(packed_id(queue, entry));
    return order;
}

// On return the front reaches past `index` or the rest is empty, so a caller still has to compare
// the index with the front's size. A front of 4 asked for index 4 takes up to 4 more.
void place_through(SuitorQueue& queue, std::size_t index) {
    // Most cursors never move past the first program: it is found by one pass. A cursor that keeps moving
    // has as many placed at a time as are placed already, so it is placed for in a few steps.
    while (queue.programs.size() <= index && !queue.rest.empty()) {
        std::vector<std::uint64_t>& rest = queue.rest;
        const std::size_t take = std::min(rest.size(), std::max<std::size_t>(1, queue.programs.size()));
        // The least `take` entries are moved to the end of the rest, least last, and taken from there.
        const auto from = rest.end() - static_cast<std::ptrdiff_t>(take);
        if (take == 1) {
            std::iter_swap(std::min_element(rest.begin(), rest.end()), from);
        } else {
            std::nth_element(rest.begin(), from, rest.end(), std::greater<>());
            std::sort(from, rest.end(), std::greater<>());
        }
        // The entries lie greatest first, so walking back from the end appends them in ascending
        // order. Taking them from the end lets the erase drop them without shifting the others.
        for (auto it = rest.end(); it != from;) queue.programs.push_back(packed_id(queue, *--it));
        rest.erase(from, rest.end());
    }
}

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
    // The leaders are a copy taken before any change, so erasing recruits here does not disturb
    // the loop, and a recruit passed on is not offered to his next program within the same wave.
    for (const auto& [program_id, led] : board_leaders(board)) {
        const auto list = sign_lists.find(program_id);
        for (const std::int64_t recruit_id : led) {
            const bool signs = list != sign_lists.end() &&
                               std::find(list->second.begin(), list->second.end(), recruit_id) != list->second.end();
            if (signs) {
                board.recruits.erase(recruit_id);
                // The checks made sure that the list is no longer than the open slots and names
                // nobody twice, so this count cannot drop below 0.
                --board.open_slots[program_id];
                const Commitment commitment{recruit_id, program_id, board.wave};
                board.commitments.push_back(commitment);
                outcome.signings.push_back(commitment);
            } else {
                // The cursor may now stand past the front or on a full program; advance_cursors
                // settles that below.
                ++board.recruits[recruit_id].cursor;
                outcome.passed.push_back({recruit_id, program_id});
            }
        }
    }
    // This must wait until every signing is done: a program that has just filled its last slot is
    // then skipped in all queues.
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

// Moves each cursor to the first program at or after it with an open slot; one already on such a
// program stays, so a second call changes nothing. A recruit whose queue runs out leaves the board
// and is returned.
std::vector<std::int64_t> advance_cursors(CommitmentBoard& board) {
    std::vector<std::int64_t> out;
    for (auto& [recruit_id, queue] : board.recruits) {
        for (;; ++queue.cursor) {
            // Placing comes before the size test, or a cursor at the end of the front would pass
            // for an exhausted queue while programs still wait in the rest.
            place_through(queue, queue.cursor);
            if (queue.cursor >= queue.programs.size() || has_open_slot(board, queue.programs[queue.cursor])) break;
        }
        if (queue.cursor >= queue.programs.size()) out.push_back(recruit_id);
    }
    // Erased after the loop, because erasing the current recruit inside it would invalidate its
    // iterator.
    for (const std::int64_t recruit_id : out) {
        board.recruits.erase(recruit_id);
        board.out.push_back(recruit_id);
    }
    return out;
}

// Collects the open programs anew on each call; for many lookups on an unchanged board, build them
// once and use the other overload.
std::optional<BoardPlace> board_place(const CommitmentBoard& board, std::int64_t recruit_id, std::int64_t program_id) {
    return board_place(board, open_programs(board), recruit_id, program_id);
}

OpenPrograms open_programs(const CommitmentBoard& board) {
    OpenPrograms open;
    for (const auto& [program_id, slots] : board.open_slots) {  // ascending id
        if (slots > 0) open.ids.push_back(program_id);
    }
    // Ids ascend, so the first and last bound them all. Open ids 3 and 7 make a table of 8 entries
    // with 1 at 3 and 7; a negative or too large id leaves the table empty.
    if (!open.ids.empty() && open.ids.front() >= 0 && open.ids.back() < kLargestTabledId) {
        open.by_id.assign(static_cast<std::size_t>(open.ids.back()) + 1, 0);
        for (const std::int64_t id : open.ids) open.by_id[static_cast<std::size_t>(id)] = 1;
    }
    return open;
}

std::optional<BoardPlace> board_place(const CommitmentBoard& board, const OpenPrograms& open, std::int64_t recruit_id,
                                      std::int64_t program_id, std::size_t listed) {
    const auto found = board.recruits.find(recruit_id);
    if (found == board.recruits.end() || !is_open(open, program_id)) return std::nullopt;
    const SuitorQueue& queue = found->second;
    // The search starts at the cursor, so a program that has already passed on the recruit is not
    // found and gets no place.
    const auto from = queue.programs.begin() + static_cast<std::ptrdiff_t>(queue.cursor);
    const auto at = std::find(from, queue.programs.end(), program_id);
    // Not on the front, it waits in the rest, behind the whole front.
    std::optional<std::uint64_t> own;
    if (at == queue.programs.end()) {
        const auto in_rest = std::find_if(queue.rest.begin(), queue.rest.end(),
                                          [&](std::uint64_t entry) { return packed_id(queue, entry) == program_id; });
        if (in_rest == queue.rest.end()) return std::nullopt;
        own = *in_rest;
    }

    BoardPlace place;
    // A short list is made once, at its full length, instead of grown a program at a time.
    if (listed <= kFewListed) place.ahead.reserve(listed);
    const auto count_ahead = [&](std::int64_t id) {
        if (place.ahead.size() < listed) {
            place.ahead.push_back(id);
        } else {
            ++place.unlisted;
        }
    };
    for (auto it = from; it != at; ++it) {
        if (is_open(open, *it)) count_ahead(*it);
    }
    // Counts everything before the program, including those the cursor has left behind. For a
    // program in the rest it starts as the whole front and grows in the loop below.
    std::uint64_t before = static_cast<std::uint64_t>(at - queue.programs.begin());
    if (at != queue.programs.end()) {
        const auto next =
            std::find_if(at + 1, queue.programs.end(), [&](std::int64_t id) { return is_open(open, id); });
        if (next != queue.programs.end()) place.next = *next;
    }
    // The rest holds the programs ahead of an unplaced program, and the next of any program without an
    // open one behind it on the front: only the programs listed ahead are put in order.
    if (own || !place.next) {
        // With room for a few, only the least open programs ahead are kept, in order, as they are met.
        const std::size_t room = listed - place.ahead.size();
        const bool few = room <= kFewListed;
        std::vector<std::uint64_t> open_ahead;
        if (few) open_ahead.reserve(room);
        std::uint64_t open_count = 0;
        std::optional<std::uint64_t> next;
        for (const std::uint64_t entry : queue.rest) {
            if (own && entry < *own) {
                ++before;
                if (!is_open(open, packed_id(queue, entry))) continue;
                ++open_count;
                if (!few) {
                    open_ahead.push_back(entry);
                } else if (open_ahead.size() < room || (room > 0 && entry < open_ahead.back())) {
                    if (open_ahead.size() == room) open_ahead.pop_back();
                    open_ahead.insert(std::upper_bound(open_ahead.begin(), open_ahead.end(), entry), entry);
                }
            } else if ((!own || entry != *own) && (!next || entry < *next) && is_open(open, packed_id(queue, entry))) {
                next = entry;
            }
        }
        const std::size_t shown = std::min(room, open_ahead.size());
        const auto shown_end = open_ahead.begin() + static_cast<std::ptrdiff_t>(shown);
        if (!few) {
            // Splits off the least entries without ordering the remainder, so that the sort after
            // it covers only those shown.
            if (shown < open_ahead.size()) std::nth_element(open_ahead.begin(), shown_end, open_ahead.end());
            std::sort(open_ahead.begin(), shown_end);
        }
        for (auto it = open_ahead.begin(); it != shown_end; ++it) place.ahead.push_back(packed_id(queue, *it));
        place.unlisted += open_count - shown;
        if (next) place.next = packed_id(queue, *next);
    }
    // What is left are programs before this one that are closed or already passed. With front A,
    // B, C, D, the cursor on B and C closed, D has 3 before it, B ahead and 2 out.
    place.out = before - place.ahead.size() - place.unlisted;
    return place;
}

}  // namespace bt::recruiting
