/*
 * Keeps its blocks as a stack: a mark is a block count, and releasing refunds and pops until that
 * count remains.
 */
#include "engine/call/arena.h"

namespace engine {

void* Arena::Allocate(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (!budget_.Charge(bytes)) return nullptr;
    blocks_.push_back({std::make_unique<std::byte[]>(bytes), bytes});
    return blocks_.back().bytes.get();
}

void Arena::ReleaseTo(Mark mark) {
    while (blocks_.size() > mark) {
        budget_.Refund(blocks_.back().size);
        blocks_.pop_back();
    }
}

}  // namespace engine
