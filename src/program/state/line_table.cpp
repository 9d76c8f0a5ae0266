#include "program/state/line_table.h"

namespace program {

LineTable::LineTable(os::HeapBudget& heap, int capacity) : heap_(heap), capacity_(capacity) {
    lines_.reserve(static_cast<std::size_t>(capacity));
}

std::string_view LineTable::Line(int n) const {
    if (n < 0 || n >= Count()) return {};
    return lines_[static_cast<std::size_t>(n)];
}

bool LineTable::Append(std::string_view text) {
    if (Full()) return false;
    std::size_t bytes = text.size() + 1;
    if (text.empty() || !heap_.Charge(bytes)) {
        lines_.emplace_back();
        return text.empty();
    }
    charged_ += bytes;
    lines_.emplace_back(text);
    return true;
}

void LineTable::Free() {
    heap_.Refund(charged_);
    charged_ = 0;
    lines_.clear();
}

}  // namespace program
