// The nodes the maximum method's searches take on the mixes up to 162 rows that take them
// little time.
#include <gtest/gtest.h>

#include "support/search_effort.h"

namespace {

constexpr testing_support::RecordedEffort kRecorded[] = {
    {"3322", 6, 17}, {"22222", 7, 35},    {"33222", 12, 807},  {"22233", 12, 892},
    {"3333", 9, 11}, {"222222", 12, 366}, {"2222222", 16, 18}, {"33332", 18, 1448},
};

TEST(SearchEffort, StaysNearTheNodesRecordedForTheSmallMixes) {
    for (const testing_support::RecordedEffort& recorded : kRecorded)
        testing_support::ExpectRecordedEffort(recorded);
}

}  // namespace
