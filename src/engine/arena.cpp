/*
 * Hands out zeroed blocks charged to a heap budget and releases them newest first, refunding each,
 * until the mark's count remains.
 */
#include "engine/arena.h"

namespace engine {

void* Arena::allocate(std::size_t bytes) {
    if (bytes == 0) bytes = 1;
    if (!budget_.charge(bytes)) return nullptr;
    blocks_.push_back({std::make_unique<std::byte[]>(bytes), bytes});
    return blocks_.back().bytes.get();
}

void Arena::releaseTo(Mark mark) {
    while (blocks_.size() > mark) {
        budget_.refund(blocks_.back().size);
        blocks_.pop_back();
    }
}

}  // namespace engine
