/*
 * Places whole data files in the read-only section at assembly time and hands each out as a view
 * between its two labels. Nothing is copied, parsed or loaded at run time, so the accessors need
 * no set-up and no order of calls. A zero byte follows each file after its end label, outside the
 * view's length. The labels are global symbols with C linkage, so each name must be unique in the
 * whole program and match between the assembly and the declarations.
 */
#include "engine/data/embedded.hpp"

// The files of engine/data/ are assembled into the library as they are (BT_DATA_DIR is set by the
// build, which also rebuilds this file when one of them changes).
// clang-format off
#define BT_EMBED(symbol, file)                                         \
    __asm__(".section .rodata." #symbol ",\"a\",@progbits\n"           \
            ".balign 16\n"                                             \
            ".global " #symbol "_begin\n" #symbol "_begin:\n"          \
            ".incbin \"" BT_DATA_DIR "/" file "\"\n"                   \
            ".global " #symbol "_end\n" #symbol "_end:\n"              \
            ".byte 0\n"                                                \
            ".previous\n");                                            \
    extern "C" const char symbol##_begin[];                            \
    extern "C" const char symbol##_end[];
// clang-format on

BT_EMBED(bt_data_places, "places.csv")
BT_EMBED(bt_data_young_first_names, "young_first_names.txt")
BT_EMBED(bt_data_adult_first_names, "adult_first_names.txt")
BT_EMBED(bt_data_surnames, "surnames.txt")
BT_EMBED(bt_data_builtin_conferences, "builtin_conferences.csv")
BT_EMBED(bt_data_builtin_programs, "builtin_programs.csv")
BT_EMBED(bt_data_builtin_universe, "builtin_universe.json")
BT_EMBED(bt_data_real_world_universe, "real_world_universe.json")
BT_EMBED(bt_data_roster_templates, "roster_templates.bin")

namespace bt::data {
namespace {

// The length is the distance between the labels, not a search for a zero byte, so a zero inside a
// file would not cut the view short and the one after it is not counted.
std::string_view text(const char* begin, const char* end) { return {begin, static_cast<std::size_t>(end - begin)}; }

}  // namespace

// The file's bytes exactly as they are, line ends included; splitting into rows is left to the
// caller.
std::string_view places_text() { return text(bt_data_places_begin, bt_data_places_end); }

std::string_view young_first_names_text() {
    return text(bt_data_young_first_names_begin, bt_data_young_first_names_end);
}

std::string_view adult_first_names_text() {
    return text(bt_data_adult_first_names_begin, bt_data_adult_first_names_end);
}

std::string_view surnames_text() { return text(bt_data_surnames_begin, bt_data_surnames_end); }

std::string_view builtin_conferences_text() {
    return text(bt_data_builtin_conferences_begin, bt_data_builtin_conferences_end);
}

std::string_view builtin_programs_text() { return text(bt_data_builtin_programs_begin, bt_data_builtin_programs_end); }

std::string_view builtin_universe_text() { return text(bt_data_builtin_universe_begin, bt_data_builtin_universe_end); }

std::string_view real_world_universe_text() {
    return text(bt_data_real_world_universe_begin, bt_data_real_world_universe_end);
}

// The templates are binary, so they are given as unsigned bytes rather than text. The block starts
// on a 16-byte boundary, but positions inside it have only the alignment the file's layout gives
// them.
std::span<const std::uint8_t> roster_templates_blob() {
    return {reinterpret_cast<const std::uint8_t*>(bt_data_roster_templates_begin),
            static_cast<std::size_t>(bt_data_roster_templates_end - bt_data_roster_templates_begin)};
}

}  // namespace bt::data
