#pragma once
// The rule every kept store follows. A kept store holds what a read would otherwise sum over every
// archived year (the kept records, app/stats/kept_records.hpp; the Mount Rushmore tallies,
// app/awards/rushmore_tallies.hpp; the timeline's stories, app/history/kept_timeline.hpp), and its column
// of `kept_records` marks the last archived year it stands for. The season close files the year it closes
// onto a store that stands for every year before it, in the close's transaction. A store that does not
// (a closed year changed since, which marks it in `kept_stale`; a store never filed, or one whose values
// could not be kept) is not read, and is emptied and filed again from every archived year: at that close,
// or at the next opening of the save. The stores filed from the kept records stand only while those do,
// and are filed after them.

#include <cstdint>
#include <functional>
#include <optional>
#include <string_view>

#include "app/db/connection.hpp"

namespace bt {

// A kept store as the rule sees it: where it marks how far it goes, what it stands on, and how it is filed.
struct KeptStore {
    // Its column of `kept_records`: the last archived year it stands for (none: it stands for none).
    std::string_view through;
    // The archive table whose years it stands for.
    std::string_view archive;
    // What else it needs of the row `k` of `kept_records` to stand, as an SQL condition written here.
    std::string_view sound = "1";
    // The stores it is filed from, which must stand for it to (none for the kept records themselves).
    bool (*needs)(db::Connection&) = nullptr;
    // Files one closed year onto the store standing for every year before it.
    std::function<void(db::Connection&, std::int64_t year)> file_year;
    // Empties the store and files every archived year again: answers the last year it then stands for.
    std::function<std::optional<std::int64_t>(db::Connection&)> file_every_year;
};

// Whether the store stands for every archived year as it is now.
bool kept_store_current(db::Connection& connection, const KeptStore& store);

// Whether the store stands for every archived year and goes as far as the kept records: it is read only
// then.
bool kept_store_readable(db::Connection& connection, const KeptStore& store);

// The last archived year the store stands for, as marked.
std::optional<std::int64_t> kept_through(db::Connection& connection, const KeptStore& store);

// Files the year the season close has just archived and marks the store through it, in the close's
// transaction; when the store did not stand for every year before it, files every year again instead.
// Answers whether it filed every year.
bool file_closed_year(db::Connection& connection, const KeptStore& store, std::int64_t year);

// Files every archived year again, in the caller's transaction, and marks how far the store then goes.
void refile_kept_store(db::Connection& connection, const KeptStore& store);

// Files every archived year again, in a transaction of its own, when the store does not stand for the
// archive and the stores it is filed from do (opening a save).
void repair_kept_store(db::Connection& connection, const KeptStore& store);

}  // namespace bt
