#pragma once
// Symmetries of a full system that keep row 1 in place: relabelling the alternatives of a
// three-way match other than its first, and exchanging multi-way matches of equal ways.
// They preserve distances, so they map coverings to coverings; the maximum method's
// search uses them to try only one of the rows that a symmetry of the rows chosen so far
// maps onto each other.
#include <cstdint>
#include <span>

#include "engine/engine_call.h"

namespace engine {

class RowSymmetries {
public:
    // A group of such symmetries, each as the images of rows 1..fullSize, holding at most
    // `maxImages` images in all: the whole group where it fits, otherwise a subgroup
    // that leaves the last matches of a kind in place. Stops the call when the lists do
    // not fit the budget.
    RowSymmetries(EngineCall& run, std::size_t maxImages);

    std::uint32_t Count() const { return count_; }
    // Symmetry s maps row r onto Image(s, r).
    std::uint16_t Image(std::uint32_t s, std::uint16_t row) const {
        return images_[s * rows_ + row - 1u];
    }

private:
    std::uint32_t rows_;
    std::uint32_t count_ = 0;
    std::span<std::uint16_t> images_;
};

}  // namespace engine
