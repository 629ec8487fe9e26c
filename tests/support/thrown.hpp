#pragma once
// The message of the exception of type Error that f throws, or "(nothing thrown)".

#include <string>

namespace bt::test {

template <typename Error, typename F>
std::string thrown_message(F&& f) {
    try {
        f();
    } catch (const Error& e) {
        return e.what();
    }
    return "(nothing thrown)";
}

}  // namespace bt::test
