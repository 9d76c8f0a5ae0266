#pragma once
// A property a fuzz target checks on every input. A broken one ends the run as a crash
// does, so that libFuzzer keeps the input that broke it.
#include <cstdio>
#include <cstdlib>
#include <source_location>

namespace fuzz {

inline void Require(bool holds, const char* property,
                    std::source_location where = std::source_location::current()) {
    if (holds) return;
    std::fprintf(stderr, "%s:%u: broken: %s\n", where.file_name(),
                 static_cast<unsigned>(where.line()), property);
    std::abort();
}

}  // namespace fuzz
