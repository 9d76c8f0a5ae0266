#pragma once
// One memory region per engine call, charged to the heap budget. Released as a whole, or
// back to a mark; nothing is freed piecemeal.
#include <cstddef>
#include <memory>
#include <vector>

#include "platform/os/heap_budget.h"

namespace engine {

class Arena {
public:
    using Mark = std::size_t;

    explicit Arena(os::HeapBudget& budget) : budget_(budget) {}
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;
    ~Arena() { ReleaseTo(0); }

    // Zero-filled bytes, or null when the budget cannot give them.
    void* Allocate(std::size_t bytes);
    Mark CurrentMark() const { return blocks_.size(); }
    void ReleaseTo(Mark mark);

private:
    struct Block {
        std::unique_ptr<std::byte[]> bytes;
        std::size_t size;
    };
    os::HeapBudget& budget_;
    std::vector<Block> blocks_;
};

}  // namespace engine
