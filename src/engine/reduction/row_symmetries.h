#pragma once
// Symmetries of a full system that keep row 1 in place: relabelling the alternatives of a
// three-way match other than its first, and exchanging multi-way matches of equal ways.
// They preserve distances, so they map coverings to coverings; the maximum method's
// search uses them to try only one of the rows that a symmetry of the rows chosen so far
// maps onto each other.
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"

namespace engine {

struct GroupShape;

class RowSymmetries {
public:
    // A group of such symmetries: the whole group where it fits, otherwise a subgroup that
    // leaves the last matches of a kind in place. Each symmetry is held as the images of
    // rows 1..fullSize, at most `maxImages` in all, or, where that gives a larger group,
    // computed from where it takes each match, for at most `maxComputed` symmetries (each
    // taking a byte a match, every row as many). Stops the call when the lists do not fit
    // the budget.
    RowSymmetries(EngineCall& run, const FullSystem& system, std::size_t maxImages,
                  std::size_t maxComputed = 0);

    std::uint32_t Count() const { return count_; }
    // Symmetry s maps row r onto Image(s, r).
    std::uint16_t Image(std::uint32_t s, std::uint16_t row) const {
        return images_.empty() ? Computed(s, row) : images_[s * rows_ + row - 1u];
    }

    // Whether a symmetry, one of the group's after one that takes a row of `prefix` to
    // row 1, maps the rows of `prefix` (ascending) onto a set that holds a row z below
    // the prefix's last row, z itself not in the prefix, together with every row of the
    // prefix below z. Then the image of every set whose rows up to the prefix's last
    // are the prefix comes first in the enumeration order, at z or before.
    bool MapsBelow(std::span<const std::uint16_t> prefix);

    // Whether a symmetry, one of the group's after one that takes a row of `set` to row 1,
    // maps `set` onto rows that hold every row of `required` (which holds row 1); if so,
    // `image` holds them. Only tried where the group and the set are small enough for it to
    // take no longer than a small search.
    bool ImageHolding(std::span<const std::uint16_t> set, std::span<const std::uint16_t> required,
                      std::span<std::uint16_t> image);

    // The row whose alternatives are those of `row` with, at every match, the alternative
    // of `pivot` and the first one exchanged: a symmetry taking pivot to row 1, which
    // followed by one of the group's gives every symmetry that does.
    std::uint16_t Exchanged(std::uint16_t row, std::uint16_t pivot) const;

private:
    std::uint16_t Computed(std::uint32_t s, std::uint16_t row) const;
    // The lists, computed symmetries' or tabled images; false when they do not fit.
    bool Allocate(EngineCall& run, bool compute);
    // Fills the lists of the group of this shape.
    void Compute(const GroupShape& shape);
    void Table(const GroupShape& shape);

    const FullSystem& system_;
    std::uint32_t rows_;
    std::uint32_t count_ = 0;
    std::uint32_t matches_;
    std::span<std::uint16_t> images_;
    // Computed symmetries: by symmetry, the match each match goes to and a bit a match for
    // its last two alternatives exchanged; by row, its alternative at each match.
    std::span<std::uint8_t> targets_;
    std::span<std::uint16_t> swaps_;
    std::span<std::uint8_t> digits_;
    // For MapsBelow, by row: whether it is in the prefix; how many rows of the prefix lie
    // below it. The prefix's rows after the exchange.
    std::span<std::uint8_t> inPrefix_;
    std::span<std::uint16_t> prefixBelow_;
    std::span<std::uint16_t> exchanged_;
};

}  // namespace engine
