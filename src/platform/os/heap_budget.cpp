/*
 * Counts charged bytes and their peak; no memory is allocated here.
 */
#include "platform/os/heap_budget.h"

namespace os {

bool HeapBudget::Charge(std::size_t bytes) {
    // Comparing with what is free avoids the sum used_ + bytes, which could wrap.
    if (bytes > FreeTotal()) return false;
    used_ += bytes;
    if (used_ > peakUsed_) peakUsed_ = used_;
    return true;
}

void HeapBudget::Refund(std::size_t bytes) {
    used_ -= bytes <= used_ ? bytes : used_;
}

}  // namespace os
