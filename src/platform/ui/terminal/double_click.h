#pragma once
// Tells a double click from two clicks: a second press of the button on the same cell
// soon after the first. A third press starts a new pair.
#include <chrono>
#include <optional>

#include "platform/ui/core/geometry.h"

namespace ui {

class DoubleClicks {
public:
    static constexpr std::chrono::milliseconds kInterval{400};

    // Whether this press completes a double click.
    bool Press(Point where, std::chrono::steady_clock::time_point when);

private:
    struct Click {
        Point where;
        std::chrono::steady_clock::time_point when;
    };
    std::optional<Click> first_;
};

}  // namespace ui
