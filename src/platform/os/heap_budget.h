#pragma once
// The program's memory is a fixed budget. Engine lists, report and help lines and windows
// are charged to it, so the free-memory display moves as they come and go. A charge past
// the budget fails (nothing is charged), never an exception.
#include <cstddef>

namespace os {

class HeapBudget {
public:
    // Enough for every admissible system by every method with a help text of 1000 lines
    // and a few windows, and for the maximum method's search on every thread of a large
    // machine: the search of the 27648 rows of three three-way and ten two-way matches needs
    // the most lists (its neighbourhoods alone take 1.1 MB, with its search lists and a table
    // of symmetries sized to what is free), and each thread copies the search's lists (170 kB
    // each at nine two-way matches, where 2,500,000 bytes held ten copies). Seven digits are
    // what the free-memory display shows without a blank: this is the most it shows.
    static constexpr std::size_t kDefaultBytes = 9'999'999;

    explicit HeapBudget(std::size_t totalBytes = kDefaultBytes) : total_(totalBytes) {}
    HeapBudget(const HeapBudget&) = delete;
    HeapBudget& operator=(const HeapBudget&) = delete;

    bool Charge(std::size_t bytes);
    void Refund(std::size_t bytes);

    std::size_t Total() const { return total_; }
    std::size_t FreeTotal() const { return total_ - used_; }
    // The budget is not fragmented: the largest free block is all that is free.
    std::size_t LargestFreeBlock() const { return FreeTotal(); }
    // The least that was free at any moment since the budget was made.
    std::size_t LowestFree() const { return total_ - peakUsed_; }

private:
    std::size_t total_;
    std::size_t used_ = 0;
    std::size_t peakUsed_ = 0;
};

}  // namespace os
