/*
 * Pairs presses through first_: a completed pair clears it, while any other press, late or
 * elsewhere, replaces it.
 */
#include "platform/ui/terminal/double_click.h"

namespace ui {

bool DoubleClicks::Press(Point where, std::chrono::steady_clock::time_point when) {
    bool isDouble = first_ && first_->where == where && when - first_->when <= kInterval;
    if (isDouble)
        first_.reset();
    else
        first_ = Click{where, when};
    return isDouble;
}

}  // namespace ui
