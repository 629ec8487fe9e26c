#pragma once
// Whole-file reads and writes for the small files of the data folder. Failures of the writers raise
// the "file error" with the system's text.

#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bt {

// Creates the folder with any missing parents.
void make_folder(const std::filesystem::path& folder);

// The folder's entries, in the order the file system gives them. A failure to list the folder or to
// read an entry is the file error.
std::vector<std::filesystem::path> list_folder(const std::filesystem::path& folder);

// Creates the file or replaces its content.
void write_file(const std::filesystem::path& file, std::string_view text);

// Replaces the file in one step: the text goes to a temporary file beside it (named for this process
// and call, so two writers never share one), which is flushed to disk and renamed over it, so a reader
// sees the old text or the new, never half of one. Creates missing parent folders; on failure the old
// file stays as it was.
void replace_file(const std::filesystem::path& file, std::string_view text);

// Removes what replace_file left in the folder when its process was killed halfway: each of its
// temporary files whose writing process (named in the file's name) has ended. A temporary file of a
// process still running, this one included, stays.
void remove_leftover_temporaries(const std::filesystem::path& folder);

// Whether the process with the id written as `pid` (decimal digits) has ended. A text that is no process
// id, and a process that runs under another user, count as running: nothing goes on a guess.
bool process_ended(std::string_view pid);

// The entries of a folder that a killed writer left: those whose name `writer_of` reads a process id
// from (none: the entry is no writer's), when that process has ended.
std::vector<std::filesystem::path> left_by_ended_writers(
    const std::filesystem::path& folder, std::optional<std::string_view> (*writer_of)(std::string_view));

// Moves a file that did not read as what it should hold out of the way, never over another: to
// "{file}.bad", or "{file}.bad.2", "{file}.bad.3", ... when those are taken. Answers the name it took,
// or none when the file was gone (another process moved or replaced it first); other failures raise the
// file error.
std::optional<std::filesystem::path> keep_aside(const std::filesystem::path& file);

// The file's whole content, or none when it cannot be read.
std::optional<std::string> read_file(const std::filesystem::path& file);

// The file's whole content, or the system's error number when it cannot be read. With a limit, a file
// longer than `limit` bytes is read no further than that and answers no text, with `over_limit` set.
struct FileRead {
    std::optional<std::string> text;
    int error = 0;
    bool over_limit = false;
};
FileRead read_file_or_error(const std::filesystem::path& file,
                            std::size_t limit = std::numeric_limits<std::size_t>::max());

// The file's whole content when it can be read and is well-formed UTF-8.
std::optional<std::string> read_utf8_file(const std::filesystem::path& file);

}  // namespace bt
