#pragma once
// Opening a save file as a database: for play (brought to the current schema) or read-only (any
// schema version, for commands that look into every save), and the column test that lets the
// read-only readers cope with saves of any age.

#include <filesystem>
#include <string_view>

#include "app/db/connection.hpp"

namespace bt::db {

// Opens (creating when missing) a save for play: sets journal_mode WAL, synchronous NORMAL and
// foreign_keys on, then applies the missing migrations. A file that is not a database, or whose
// schema version is negative or newer than this program's, is refused as a damaged save; any
// other failure is the database error. The connection is closed before an error travels on.
Connection open_save_db(const std::filesystem::path& path);

// Opens a save read-only: no pragma, no migration, nothing written; a missing file fails and is never
// created. Without a write-ahead log beside it (a save closed cleanly), or where the log's companion
// files cannot be made, the file is read as it stands. A file that is not a database is the
// damaged-save error.
Connection open_save_readonly(const std::filesystem::path& path);

// Copies everything the write-ahead log holds into the save file and empties the log, so that the
// file alone is the save and the log does not keep the size of the largest change ever made. Without
// effect while another connection reads; a failure is left to the next checkpoint (it loses nothing).
void truncate_write_ahead_log(Connection& connection) noexcept;

// "save file is damaged: missing game row" unless the save has its game row (an empty file has none).
void require_game_row(Connection& connection);

// Whether `table` has a column named `column` (no for a table that does not exist).
bool has_column(Connection& connection, std::string_view table, std::string_view column);

}  // namespace bt::db
