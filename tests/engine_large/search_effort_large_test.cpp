// The nodes the maximum method's searches take on mixes from 108 to 256 rows, whose
// searches take from a tenth of a second to seconds.
#include <gtest/gtest.h>

#include "support/search_effort.h"

namespace {

constexpr testing_support::RecordedEffort kRecorded[] = {
    {"33322", 16, 62322},   {"322222", 16, 16732},    {"222233", 20, 272782},
    {"332222", 20, 182439}, {"22222222", 32, 971855},
};

TEST(SearchEffort, StaysNearTheNodesRecordedForTheLargerMixes) {
    for (const testing_support::RecordedEffort& recorded : kRecorded)
        testing_support::ExpectRecordedEffort(recorded);
}

}  // namespace
