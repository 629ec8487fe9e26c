#pragma once
// The commitment board of the signing period: every open recruit's suitors in suitor order with a cursor
// at the program that leads him, every program's open roster slots, the commitments made so far and the
// recruits who ran out of suitors. A program signs only recruits it leads and only as many as it has
// open slots; a recruit whose leader passes moves on to his next suitor, suitors without an open slot
// are skipped, and a recruit past his last suitor is out.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace bt::recruiting {

struct Commitment {
    std::int64_t recruit_id = 0;
    std::int64_t program_id = 0;
    std::uint32_t wave = 0;

    friend bool operator==(const Commitment&, const Commitment&) = default;
};

// A recruit's suitors in suitor order. The order is placed from its front as far as it is read: `programs`
// holds the placed front, `rest` the programs after it, unsorted, each as a packed number whose ascending
// order is the suitor order, with the program's id in its low `id_bits` bits. A queue built with the whole
// order in `programs` has nothing left in `rest`.
struct SuitorQueue {
    SuitorQueue() = default;
    // The whole order placed.
    SuitorQueue(std::vector<std::int64_t> order, std::size_t at) : programs(std::move(order)), cursor(at) {}

    std::vector<std::int64_t> programs;  // the front: program ids in suitor order
    std::size_t cursor = 0;              // the program that leads him now, always on the front
    std::vector<std::uint64_t> rest;
    int id_bits = 0;

    // The same order and cursor, however much of the order is placed.
    friend bool operator==(const SuitorQueue& a, const SuitorQueue& b);
};

// Every program of the queue, placed or not.
std::size_t queue_length(const SuitorQueue& queue);

// The whole order.
std::vector<std::int64_t> queue_order(const SuitorQueue& queue);

// Places programs of the rest on the front until the front reaches `index` or nothing is left.
void place_through(SuitorQueue& queue, std::size_t index);

struct CommitmentBoard {
    std::vector<Commitment> commitments;               // in the order made
    std::vector<std::int64_t> out;                     // recruits whose queue ran out, in that order
    std::map<std::int64_t, SuitorQueue> recruits;      // the open recruits
    std::map<std::int64_t, std::uint32_t> open_slots;  // program id -> open roster slots
    std::uint32_t wave = 1;                            // the number the next resolved wave carries

    friend bool operator==(const CommitmentBoard&, const CommitmentBoard&) = default;
};

// Program id -> the recruits it signs in one wave. A program without an entry signs nobody.
using SignLists = std::map<std::int64_t, std::vector<std::int64_t>>;
// Program id -> the open recruits it leads, ascending id.
using Leaders = std::map<std::int64_t, std::vector<std::int64_t>>;

struct PassedRecruit {
    std::int64_t recruit_id = 0;
    std::int64_t program_id = 0;  // the leader that did not sign him

    friend bool operator==(const PassedRecruit&, const PassedRecruit&) = default;
};

struct WaveOutcome {
    std::vector<Commitment> signings;  // in resolution order, each with the wave's number
    std::vector<PassedRecruit> passed;
    std::vector<std::int64_t> out;  // ran out of suitors in this wave

    friend bool operator==(const WaveOutcome&, const WaveOutcome&) = default;
};

struct SigningError {
    enum class Kind : std::uint8_t { NotLeader, TooManySignings, DuplicateSigning };
    Kind kind = Kind::NotLeader;
    std::int64_t program_id = 0;
    std::int64_t recruit_id = 0;   // NotLeader, DuplicateSigning
    std::uint32_t open_slots = 0;  // TooManySignings
    std::size_t count = 0;         // TooManySignings: the length of the list

    friend bool operator==(const SigningError&, const SigningError&) = default;
};

// "program {} does not lead recruit {}", "program {} tried to sign {} with {} open slots",
// "program {} listed recruit {} twice".
std::string signing_error_text(const SigningError& error);

// Every list is checked first, programs in ascending id: its length against the program's open slots
// (duplicates counted), then each recruit in list order for being led by the program and not named
// before. The first error is answered and the board is left untouched. Then every leader signs the led
// recruits on its list and passes the others, cursors move past full programs, and the wave number
// goes up by one.
std::variant<WaveOutcome, SigningError> resolve_commitments(CommitmentBoard& board, const SignLists& sign_lists);

Leaders board_leaders(const CommitmentBoard& board);

// Moves each open recruit's cursor past programs without an open slot; recruits past the end of their
// queue leave the board for its out list, ascending id, and are answered.
std::vector<std::int64_t> advance_cursors(CommitmentBoard& board);

// A program's standing in an open recruit's queue.
struct BoardPlace {
    std::optional<std::int64_t> next;  // the first program behind it with an open slot
    std::vector<std::int64_t> ahead;   // programs from the cursor up to it with an open slot, queue order
    std::uint64_t out = 0;             // programs before it in the queue that are not ahead
    std::uint64_t unlisted = 0;        // programs ahead past those `ahead` lists, when it lists only the first

    friend bool operator==(const BoardPlace&, const BoardPlace&) = default;
};

// None when the recruit is not open, the program has no open slot, or it is not in his queue at or
// after the cursor.
std::optional<BoardPlace> board_place(const CommitmentBoard& board, std::int64_t recruit_id, std::int64_t program_id);

// The programs of a board with an open slot: what a place reads of every program ahead, found once for
// the places of many recruits on the same board. When every id is small, a table by id answers at once.
struct OpenPrograms {
    std::vector<std::int64_t> ids;    // ascending
    std::vector<std::uint8_t> by_id;  // by_id[id] is 1 for an open program; empty unless every id is small
};
OpenPrograms open_programs(const CommitmentBoard& board);

// Whether the program had an open slot on the board the list was taken from.
inline bool is_open(const OpenPrograms& open, std::int64_t program_id) {
    if (open.by_id.empty()) return std::binary_search(open.ids.begin(), open.ids.end(), program_id);
    return program_id >= 0 && static_cast<std::uint64_t>(program_id) < open.by_id.size() &&
           open.by_id[static_cast<std::size_t>(program_id)] != 0;
}

// board_place with the board's open programs, listing only the first `listed` programs ahead and counting
// the others as unlisted.
std::optional<BoardPlace> board_place(const CommitmentBoard& board, const OpenPrograms& open, std::int64_t recruit_id,
                                      std::int64_t program_id,
                                      std::size_t listed = std::numeric_limits<std::size_t>::max());

}  // namespace bt::recruiting
