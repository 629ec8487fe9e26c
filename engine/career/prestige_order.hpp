#pragma once
// The usual order of programs by prestige: highest first, equal prestige by lower program id.

namespace bt {

template <typename T>
concept RankedProgram = requires(const T& t) {
    t.prestige;
    t.program_id;
};

template <RankedProgram T>
bool higher_prestige_first(const T& a, const T& b) {
    if (a.prestige != b.prestige) return a.prestige > b.prestige;
    return a.program_id < b.program_id;
}

}  // namespace bt
