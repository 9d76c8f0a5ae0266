#pragma once
// Points 1..rows whose neighbourhoods are listed, all of one size: the local search's space
// where the neighbourhoods are no Hamming balls (the classes of a map onto a smaller group).
#include <cstdint>
#include <span>

#include "engine/reduction/xorshift.h"

namespace engine {

class ListedSpace {
public:
    // `lists` holds rows * size members, point 1's first.
    ListedSpace(std::span<const std::uint16_t> lists, std::uint32_t rows, std::uint32_t size)
        : lists_(lists), rows_(rows), size_(size) {}

    std::uint32_t Rows() const { return rows_; }
    std::uint32_t Size() const { return size_; }
    template <typename Visit>
    void ForEach(std::uint16_t row, Visit&& visit) const {
        for (std::uint16_t member : Members(row)) visit(member);
    }
    std::uint16_t RandomNeighbour(std::uint16_t row, Xorshift64& random) const {
        return Members(row)[random.Below(size_)];
    }

private:
    std::span<const std::uint16_t> Members(std::uint16_t row) const {
        return lists_.subspan((row - 1u) * std::size_t{size_}, size_);
    }

    std::span<const std::uint16_t> lists_;
    std::uint32_t rows_;
    std::uint32_t size_;
};

}  // namespace engine
