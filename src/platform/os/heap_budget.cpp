#include "platform/os/heap_budget.h"

namespace os {

bool HeapBudget::charge(std::size_t bytes) {
    if (bytes > freeTotal()) return false;
    used_ += bytes;
    return true;
}

void HeapBudget::refund(std::size_t bytes) {
    used_ -= bytes <= used_ ? bytes : used_;
}

}  // namespace os
