#pragma once
// The program's memory is a fixed budget. Engine lists, report and help lines and windows
// are charged to it, so the free-memory display moves as they come and go. A charge past
// the budget fails (nothing is charged), never an exception.
#include <cstddef>

namespace os {

class HeapBudget {
public:
    // Seven digits at most, so the free-memory display always fits; enough for every
    // admissible system by every method.
    static constexpr std::size_t kDefaultBytes = 8'000'000;

    explicit HeapBudget(std::size_t totalBytes = kDefaultBytes) : total_(totalBytes) {}
    HeapBudget(const HeapBudget&) = delete;
    HeapBudget& operator=(const HeapBudget&) = delete;

    bool Charge(std::size_t bytes);
    void Refund(std::size_t bytes);

    std::size_t Total() const { return total_; }
    std::size_t FreeTotal() const { return total_ - used_; }
    // The budget is not fragmented: the largest free block is all that is free.
    std::size_t LargestFreeBlock() const { return FreeTotal(); }

private:
    std::size_t total_;
    std::size_t used_ = 0;
};

}  // namespace os
