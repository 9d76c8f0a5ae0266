#include "engine/reduction/greedy_cover.h"

#include <algorithm>

#include "engine/system/neighbourhoods.h"

namespace engine {
namespace {

// The uncovered counts of all rows, and the lowest-numbered row with the largest count.
// Counts only ever fall, so no row below the lowest row that holds the largest count can
// reach it again: the search for the next choice resumes there, and only when no row from
// there up holds that count does the largest count itself fall and the search restart
// from row 1. A decrease is one subtraction; the scans run over whole blocks of counts.
class UncoveredCounts {
public:
    static constexpr std::uint32_t kBlock = 32;
    static std::uint32_t SlotsFor(std::uint32_t rows) {
        return (rows + kBlock - 1) / kBlock * kBlock;
    }

    // `slots` (SlotsFor(rows) values, zero) hold the counts of rows 1.. in order.
    UncoveredCounts(std::span<std::uint16_t> slots, std::uint32_t rows, std::uint16_t count)
        : counts_(slots), rows_(rows), best_(count) {
        std::fill(counts_.begin(), counts_.begin() + rows, count);
    }

    // 0 once every count is 0.
    std::uint16_t LowestBestRow() {
        while (best_ > 0) {
            next_ = Find(next_, best_);
            if (next_ < rows_) return static_cast<std::uint16_t>(next_ + 1);
            best_ = Largest();
            next_ = 0;
        }
        return 0;
    }
    void Decrease(std::uint16_t row) { --counts_[row - 1u]; }

private:
    // The first slot from `from` on holding `count`, or rows_. The slots past the rows are
    // 0 and never match.
    std::uint32_t Find(std::uint32_t from, std::uint16_t count) const {
        std::uint32_t i = from;
        for (; i % kBlock != 0; ++i)
            if (counts_[i] == count) return i;
        for (; i < rows_; i += kBlock)
            if (BlockHolds(&counts_[i], count))
                for (std::uint32_t j = i;; ++j)
                    if (counts_[j] == count) return j;
        return rows_;
    }
    std::uint16_t Largest() const {
        std::uint16_t largest = 0;
        for (std::uint32_t i = 0; i < counts_.size(); i += kBlock)
            largest = std::max(largest, BlockLargest(&counts_[i]));
        return largest;
    }
    // Loops of a fixed length over one block, which the compiler turns into vector code.
    static bool BlockHolds(const std::uint16_t* block, std::uint16_t count) {
        unsigned hits = 0;
        for (std::uint32_t j = 0; j < kBlock; ++j) hits |= block[j] == count;
        return hits != 0;
    }
    static std::uint16_t BlockLargest(const std::uint16_t* block) {
        std::uint16_t largest = 0;
        for (std::uint32_t j = 0; j < kBlock; ++j) largest = std::max(largest, block[j]);
        return largest;
    }

    std::span<std::uint16_t> counts_;
    const std::uint32_t rows_;
    std::uint16_t best_;
    std::uint32_t next_ = 0;  // no slot below holds best_
};

}  // namespace

RowNumberList GreedyCover(EngineCall& run, const FullSystem& system,
                          CoverNeighbourhood neighbourhood) {
    const std::uint32_t rows = system.fullSize;
    const std::uint16_t size = NeighbourhoodSize(system, neighbourhood.radius);

    auto slots = run.AllocateChecked<std::uint16_t>(UncoveredCounts::SlotsFor(rows));
    if (run.Stopped()) return {};
    auto covered = run.AllocateChecked<std::uint8_t>(rows + 1);
    if (run.Stopped()) return {};
    RowNumberList chosenRows{0, run.AllocateChecked<std::uint16_t>(rows)};
    if (run.Stopped()) return {};
    run.RefreshMemoryView();

    // Every row starts with its whole neighbourhood uncovered. When a row becomes covered,
    // the rows whose neighbourhoods hold it, which by the symmetry of distance are the rows
    // of its own neighbourhood, each have one uncovered member fewer; nothing else changes.
    // Each row becomes covered once: that is the unit of work at which the key is polled.
    UncoveredCounts counts(slots, rows, size);
    const NeighbourhoodWalk walk(system, neighbourhood.radius);
    while (const std::uint16_t chosen = counts.LowestBestRow()) {
        bool stop = false;
        const auto visitMember = [&](std::uint16_t member, const RowDigits& digits) {
            if (stop || covered[member]) return;
            covered[member] = 1;
            walk.ForEach(member, digits,
                         [&](std::uint16_t holder, const RowDigits&) { counts.Decrease(holder); });
            if (run.AbortPoint())
                stop = true;
            else if (neighbourhood.refreshEachRow)
                run.RefreshMemoryView();
        };
        walk.ForEach(chosen, walk.DigitsOf(chosen), visitMember);
        if (stop) return {};
        chosenRows.rows[chosenRows.count++] = chosen;
    }
    return chosenRows;
}

void SortRowNumbers(RowNumberList& list) {
    auto used = list.rows.first(list.count);
    std::sort(used.begin(), used.end());
}

}  // namespace engine
