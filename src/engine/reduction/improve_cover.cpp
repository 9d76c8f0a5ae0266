#include "engine/reduction/improve_cover.h"

#include <algorithm>

#include "engine/reduction/annealed_cover.h"
#include "engine/reduction/class_cover.h"
#include "engine/reduction/hamming_space.h"
#include "engine/reduction/xorshift.h"
#include "engine/system/neighbourhoods.h"

namespace engine {
namespace {

// The descent from a covering: one row below the best covering so far, the annealing moves
// until every row is covered again; that covering is the best, and a row more is given up.
class CoverImprovement {
public:
    CoverImprovement(EngineCall& run, const FullSystem& system, int radius,
                     std::span<const std::uint16_t> start, Xorshift64& random)
        : run_(run),
          space_(run, system, radius),
          rows_(system.fullSize),
          bound_(SphereBound(system, radius)),
          search_(run, space_, start.size(), start, random) {
        if (run.Stopped() || !run.AllocateInto(best_, start.size())) return;
        KeepAsBest();
    }

    // The descent until the sphere bound, the stall of the limits, the steady time `end` or
    // the user's Enter.
    std::span<const std::uint16_t> Search(const ImprovementLimits& limits,
                                          std::chrono::milliseconds end) {
        if (run_.Stopped()) return {};
        // A move costs as much as its neighbourhoods are large: beyond those of MINUS1 the
        // moves allowed shrink in step, so that the effort is the same work.
        const std::uint64_t stall =
            std::uint64_t{limits.stallMovesPerRow} * rows_ * kMaxMinus1NeighbourhoodSize /
            std::max<std::uint32_t>(kMaxMinus1NeighbourhoodSize, space_.Size());
        std::uint64_t sinceBest = 0;
        while (bestCount_ > bound_ && sinceBest < stall) {
            if (search_.Uncovered() == 0) search_.DropCheapest();
            search_.MoveOn();
            sinceBest += kMovesPerPoll;
            if (search_.Uncovered() == 0) {
                KeepAsBest();
                sinceBest = 0;
            }
            if (run_.AbortPoint()) return {};
            if (run_.FinishRequested() || run_.Services().clock.Steady() >= end) break;
        }
        std::sort(best_.begin(), best_.begin() + bestCount_);
        return best_.first(bestCount_);
    }

private:
    void KeepAsBest() {
        std::ranges::copy(search_.Chosen(), best_.begin());
        bestCount_ = static_cast<std::uint32_t>(search_.Chosen().size());
        run_.ImprovementStage(bestCount_, bound_);
    }

    EngineCall& run_;
    const HammingSpace space_;
    const std::uint32_t rows_;
    const std::uint32_t bound_;
    AnnealedCover<HammingSpace> search_;
    std::span<std::uint16_t> best_;
    std::uint32_t bestCount_ = 0;
};

}  // namespace

std::uint32_t SphereBound(const FullSystem& system, int radius) {
    const std::uint32_t size = NeighbourhoodSize(system, radius);
    return (system.fullSize + size - 1) / size;
}

RowNumberList ImproveCover(EngineCall& run, const FullSystem& system, int radius,
                           std::span<const std::uint16_t> start, const ImprovementLimits& limits) {
    auto kept = run.AllocateChecked<std::uint16_t>(start.size());
    if (run.Stopped()) return {};
    const Arena::Mark search = run.Memory().CurrentMark();
    run.ImprovementStage(static_cast<std::uint32_t>(start.size()), SphereBound(system, radius));
    Xorshift64 random;
    const std::chrono::milliseconds end = run.Services().clock.Steady() + limits.time;
    // The coverings with structure first; the descent goes on from the smallest.
    const RowNumberList classes =
        FindClassCover(run, system, radius, static_cast<std::uint32_t>(start.size()), random, end);
    if (run.Stopped()) return {};
    CoverImprovement improvement(run, system, radius, classes.count > 0 ? classes.Used() : start,
                                 random);
    const std::span<const std::uint16_t> best = improvement.Search(limits, end);
    if (run.Stopped()) return {};
    std::copy(best.begin(), best.end(), kept.begin());
    run.Memory().ReleaseTo(search);
    return {static_cast<std::uint16_t>(best.size()), kept};
}

}  // namespace engine
