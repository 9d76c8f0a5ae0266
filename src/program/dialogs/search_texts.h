#pragma once
// The maximum method's search state in words, as the progress window and the command
// line show it.
#include <string>

#include "engine/call/search_display.h"

namespace program {

struct SearchTexts {
    std::string tried;     // "Versuch  : 27 Reihen"
    std::string ruledOut;  // "Zu klein : 20 - 26"; empty while no size is ruled out
    std::string elapsed;   // "Laufzeit : 0:01:05"
};

SearchTexts DescribeSearch(const engine::SearchState& state);

}  // namespace program
