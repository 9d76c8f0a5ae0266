#pragma once
// The nodes the maximum method's searches take on a mix, against the count recorded for it:
// a change to the search that makes them grow (or, having made them shrink, leaves the
// record behind) shows in the tests before any benchmark is run.
#include <cstdint>

namespace testing_support {

struct RecordedEffort {
    const char* mix;
    std::uint16_t size;  // of the smallest covering
    std::uint64_t nodes;
};

// A count may drift by this share either way, so that a change of order among equals need
// not rewrite the records; a refactoring leaves every count exactly as it is.
inline constexpr double kEffortMargin = 0.05;

// Searches the mix with the default memory budget (every search keeps its symmetries and
// learned tables) and expects the size and the nodes within the margin.
void ExpectRecordedEffort(const RecordedEffort& recorded);

}  // namespace testing_support
