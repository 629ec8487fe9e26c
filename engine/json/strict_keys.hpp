#pragma once
// Whether records read from JSON refuse keys they do not have. Stored JSON and universe files skip such
// keys; a command's arguments refuse them, their decoding holding a StrictKeys meanwhile.

#include <span>
#include <string_view>
#include <vector>

#include "engine/json/read.hpp"

namespace bt::json {

// Whether records read on this thread refuse unknown keys.
bool unknown_keys_denied();

// While one lives, records read on its thread refuse unknown keys (scopes nest).
class StrictKeys {
public:
    StrictKeys();
    ~StrictKeys();
    StrictKeys(const StrictKeys&) = delete;
    StrictKeys& operator=(const StrictKeys&) = delete;

private:
    bool before_;
};

// Refuses the first key of an object that is not among `known` ("unknown field `{}`, expected {}", the
// expectation naming `expected`), when `deny` is set or unknown keys are denied on this thread.
// Anything but an object passes.
void check_known_keys(const Json& value, std::span<const std::string_view> known,
                      const std::vector<std::string_view>& expected, bool deny = false);

}  // namespace bt::json
