#pragma once
// A search's state in words, as the progress window and the command line show it: the
// maximum method's size tried and sizes ruled out, or the improvement run's best covering
// and bound, and the time so far.
#include <string>

#include "engine/call/search_display.h"

namespace program {

struct SearchTexts {
    std::string size;     // "Versuch  : 27 Reihen", or "Beste    : 73 Reihen"
    std::string bound;    // "Zu klein : 20 - 26", empty while no size is ruled out; or
                          // "Schranke : 71 Reihen"
    std::string elapsed;  // "Laufzeit : 0:01:05"
    // The maximum method's smallest covering so far, "Beste    : 28 Reihen"; empty while it
    // has none (the improvement run tells its best in `size`).
    std::string best;
};

SearchTexts DescribeSearch(const engine::SearchState& state);

}  // namespace program
