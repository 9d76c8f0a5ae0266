#pragma once
// A search's state on the command line (the maximum method's or the improvement run's): one line on
// a terminal, rewritten in place as the search goes on and erased when the run ends, so that the
// messages after it start on a clean line (the terminal's echo of Ctrl-C erased as well).
#include <cstdio>
#include <string>

#include "engine/call/search_display.h"

namespace shell {

class SearchLine : public engine::SearchDisplay {
public:
    explicit SearchLine(std::FILE* terminal) : terminal_(terminal) {}
    void ShowSearch(const engine::SearchState& state) override;
    // Erases the line shown, if any, the cursor left at its start.
    void Clear();

private:
    // Over the line from its start, the rest of it erased.
    void Rewrite(const std::string& text);

    std::FILE* terminal_;
    bool shown_ = false;
};

}  // namespace shell
