#pragma once
// The rows the completion search has ruled out on its way down, latest last: each level
// notes the trail's mark when it begins and readmits, back to that mark, exactly the rows it
// ruled out. Every row on the trail is ruled out and none is on it twice, so it never holds
// more rows than the system has.
#include <cassert>
#include <cstdint>
#include <span>

namespace engine {

class RuledOutTrail {
public:
    // Room for every row: by row number, slot 0 unused, as the search's other lists.
    explicit RuledOutTrail(std::span<std::uint16_t> room) : rows_(room) {}

    std::uint32_t Mark() const { return top_; }
    void Push(std::uint16_t row) {
        assert(top_ < rows_.size());
        rows_[top_++] = row;
    }
    // Calls readmit(row) for every row pushed since the mark, latest first, and takes it off.
    template <typename Readmit>
    void UndoTo(std::uint32_t mark, Readmit readmit) {
        assert(mark <= top_);
        while (top_ > mark) readmit(rows_[--top_]);
    }

private:
    std::span<std::uint16_t> rows_;
    std::uint32_t top_ = 0;
};

}  // namespace engine
