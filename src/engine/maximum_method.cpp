#include "engine/maximum_method.h"

#include <algorithm>
#include <array>

#include "engine/spheres.h"

namespace engine {
namespace {

// The search of one size. The answer is built entry by entry in lexicographic order: an
// entry takes the smallest row after the previous entry with which the remaining entries,
// all above it, can still complete a covering. Whether they can is decided by a complete
// search that branches over the rows covering the lowest uncovered row.
class CoverSearch {
public:
    CoverSearch(EngineCall& run, std::span<const std::uint16_t> spheres,
                std::span<std::uint16_t> coverCount, std::span<std::uint16_t> gain,
                std::span<std::uint8_t> excluded)
        : run_(run),
          rows_(run.full.fullSize),
          sphereSize_(run.full.sphereSize),
          spheres_(spheres),
          coverCount_(coverCount),
          gain_(gain),
          excluded_(excluded),
          uncovered_(rows_) {}

    // Fills `chosen` with the first covering of its size; false when there is none or the
    // call was stopped.
    bool FindFirst(std::span<std::uint16_t> chosen) {
        // Relabelling the alternatives of the matches maps any row to row 1 and preserves
        // distances, so a covering of this size exists only if one holds row 1; and every
        // set that holds row 1 comes before every set that does not.
        const std::uint32_t size = static_cast<std::uint32_t>(chosen.size());
        chosen[0] = 1;
        Add(1);
        if (!CanComplete(2, size - 1) || run_.Stopped()) return false;
        for (std::uint32_t entry = 1; entry < size; ++entry) {
            const std::uint32_t left = size - entry - 1;
            // Past the last row of the lowest uncovered row's sphere nothing can cover it.
            const std::uint32_t lastRow =
                uncovered_ == 0 ? rows_ - left
                                : std::min(rows_ - left, Sphere(LowestUncovered()).back() + 0u);
            bool placed = false;
            for (std::uint32_t x = chosen[entry - 1] + 1u; x <= lastRow && !placed; ++x) {
                const auto row = static_cast<std::uint16_t>(x);
                Add(row);
                placed = CanComplete(row + 1u, left);
                if (run_.Stopped()) return false;
                if (placed)
                    chosen[entry] = row;
                else
                    Remove(row);
            }
            if (!placed) return false;
        }
        return uncovered_ == 0;
    }

private:
    std::span<const std::uint16_t> Sphere(std::uint16_t row) const {
        return spheres_.subspan((row - 1u) * sphereSize_, sphereSize_);
    }
    std::uint16_t LowestUncovered() const {
        std::uint16_t row = 1;
        while (coverCount_[row] != 0) ++row;
        return row;
    }
    void Add(std::uint16_t row) {
        for (std::uint16_t member : Sphere(row))
            if (coverCount_[member]++ == 0) {
                --uncovered_;
                for (std::uint16_t holder : Sphere(member)) --gain_[holder];
            }
    }
    void Remove(std::uint16_t row) {
        for (std::uint16_t member : Sphere(row))
            if (--coverCount_[member] == 0) {
                ++uncovered_;
                for (std::uint16_t holder : Sphere(member)) ++gain_[holder];
            }
    }
    // Whether `left` rows from `first` upwards, none excluded, could cover as many rows as
    // are uncovered, counting for each the uncovered rows of its sphere.
    bool MayCoverTheRest(std::uint32_t first, std::uint32_t left) const {
        std::array<std::uint32_t, kMaxMinus1SphereSize + 1> rowsWithGain{};
        for (std::uint32_t row = first; row <= rows_; ++row)
            if (!excluded_[row]) ++rowsWithGain[gain_[row]];
        std::uint32_t reach = 0;
        for (std::uint32_t g = sphereSize_; g > 0 && left > 0; --g) {
            const std::uint32_t take = std::min(left, rowsWithGain[g]);
            reach += take * g;
            left -= take;
        }
        return reach >= uncovered_;
    }

    // Whether at most `left` rows from `first` upwards, none excluded, cover every row
    // still uncovered (and there are `left` rows to fill the set with).
    bool CanComplete(std::uint32_t first, std::uint32_t left) {
        if (rows_ + 1 - first < left) return false;
        return Complete(first, left);
    }

    bool Complete(std::uint32_t first, std::uint32_t left) {
        if (run_.AbortPoint()) return false;
        if (uncovered_ == 0) return true;
        if (uncovered_ > left * sphereSize_ || !MayCoverTheRest(first, left)) return false;
        const std::uint16_t lowest = LowestUncovered();
        // Every covering holds a row of the lowest uncovered row's sphere. Once the
        // coverings through one such row are exhausted, that row is left out of the
        // coverings through the others.
        std::array<std::uint16_t, kMaxMinus1SphereSize> tried;
        std::size_t triedCount = 0;
        bool found = false;
        for (std::uint16_t candidate : Sphere(lowest)) {
            if (candidate < first || excluded_[candidate]) continue;
            Add(candidate);
            found = Complete(first, left - 1);
            if (run_.Stopped()) return false;  // the lists are gone with the region
            Remove(candidate);
            if (found) break;
            excluded_[candidate] = 1;
            tried[triedCount++] = candidate;
        }
        for (std::size_t i = 0; i < triedCount; ++i) excluded_[tried[i]] = 0;
        return found;
    }

    EngineCall& run_;
    const std::uint32_t rows_;
    const std::uint32_t sphereSize_;
    std::span<const std::uint16_t> spheres_;
    std::span<std::uint16_t> coverCount_;
    std::span<std::uint16_t> gain_;  // uncovered rows of each row's sphere
    std::span<std::uint8_t> excluded_;
    std::uint32_t uncovered_;
};

}  // namespace

void FindSmallestCover(EngineCall& run) {
    const FullSystem& system = run.full;
    const std::uint32_t rows = system.fullSize;
    const std::uint32_t sphereSize = system.sphereSize;
    // Every row's sphere in ascending order: the search tries the rows that cover a row
    // from the lowest up, and the last of them is the highest that can cover it.
    auto spheres = run.AllocateChecked<std::uint16_t>(rows * sphereSize);
    if (run.Stopped()) return;
    const SphereWalk walk(system, 1);
    for (std::uint32_t r = 1; r <= rows; ++r) {
        if (run.AbortPoint()) return;
        std::size_t slot = (r - 1) * sphereSize;
        walk.ForEach(static_cast<std::uint16_t>(r),
                     [&](std::uint16_t member) { spheres[slot++] = member; });
        auto own = spheres.subspan((r - 1) * sphereSize, sphereSize);
        std::sort(own.begin(), own.end());
    }
    run.RefreshMemoryView();

    for (std::uint32_t size = (rows + sphereSize - 1) / sphereSize;; ++size) {
        const Arena::Mark stage = run.Memory().CurrentMark();
        auto chosen = run.AllocateChecked<std::uint16_t>(size);
        if (run.Stopped()) return;
        auto coverCount = run.AllocateChecked<std::uint16_t>(rows + 1);
        if (run.Stopped()) return;
        auto gain = run.AllocateChecked<std::uint16_t>(rows + 1);
        if (run.Stopped()) return;
        std::fill(gain.begin(), gain.end(), sphereSize);
        auto excluded = run.AllocateChecked<std::uint8_t>(rows + 1);
        if (run.Stopped()) return;
        CoverSearch search(run, spheres, coverCount, gain, excluded);
        if (search.FindFirst(chosen)) {
            run.rowList = {static_cast<std::uint16_t>(size), chosen};
            return;
        }
        if (run.Stopped()) return;
        run.Memory().ReleaseTo(stage);
    }
}

}  // namespace engine
