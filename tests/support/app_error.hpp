#pragma once
// The display text of the AppError that `work` raises ("" when it raises none).

#include <string>

#include "app/error/error.hpp"

namespace bt::test {

template <typename Work>
std::string error_text(Work&& work) {
    try {
        work();
    } catch (const AppErrorException& e) {
        return app_error_to_string(e.error);
    }
    return {};
}

}  // namespace bt::test
