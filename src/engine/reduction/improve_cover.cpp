#include "engine/reduction/improve_cover.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/reduction/row_set.h"
#include "engine/reduction/xorshift.h"
#include "engine/system/neighbourhoods.h"

namespace engine {
namespace {

// The keyboard, the clock and the cooling are looked at every this many moves.
constexpr std::uint32_t kMovesPerPoll = 256;
// A row just moved in is not moved out again for this many moves.
constexpr std::uint32_t kTabuMoves = 2;
// The cooling: each move multiplies the temperature by kCooling, and below kColdest it starts
// again, from each of these in turn. Low temperatures suit the three-way matches, the others
// the two-way ones; taking turns suits both.
constexpr double kCooling = 0.99999;
constexpr double kColdest = 0.05;
constexpr std::array<double, 3> kStartTemperatures = {0.5, 1.0, 0.25};
// Moves that lose more rows than this are never taken.
constexpr int kMaxLoss = 8;

// One changed alternative of a row: at a multi-way match, this many alternatives further on.
struct Change {
    std::uint8_t match = 0;
    std::uint8_t step = 0;  // 0 for no change
};
// What turns a row into one member of its neighbourhood: at most two changes.
using NeighbourStep = std::array<Change, 2>;

class CoverImprovement {
public:
    CoverImprovement(EngineCall& run, const FullSystem& system, int radius,
                     std::span<const std::uint16_t> start)
        : run_(run),
          system_(system),
          walk_(system, radius),
          rows_(system.fullSize),
          bound_(SphereBound(system, radius)) {
        const std::size_t slots = rows_ + 1;
        if (!run.AllocateInto(count_, slots) || !run.AllocateInto(coverSum_, slots) ||
            !run.AllocateInto(loss_, slots) || !chosen_.Allocate(run, start.size(), rows_) ||
            !run.AllocateInto(best_, start.size()) || !uncovered_.Allocate(run, rows_, rows_) ||
            !run.AllocateInto(tabu_, slots) || !run.AllocateInto(stamp_, slots) ||
            !run.AllocateInto(overlap_, slots) ||
            !run.AllocateInto(steps_, NeighbourhoodSize(system, radius)) ||
            !run.AllocateInto(candidates_, steps_.size() + 1))
            return;
        ListSteps(radius);
        SetThresholds();
        for (std::uint32_t r = 1; r <= rows_; ++r) uncovered_.Insert(static_cast<std::uint16_t>(r));
        for (std::uint16_t row : start)
            if (!chosen_.Contains(row)) Add(row);
        KeepAsBest();
    }

    std::span<const std::uint16_t> Search(const ImprovementLimits& limits) {
        if (run_.Stopped()) return {};
        const std::uint64_t stall = std::uint64_t{limits.stallMovesPerRow} * rows_;
        const std::chrono::milliseconds end = run_.Services().clock.Steady() + limits.time;
        std::uint64_t sinceBest = 0;
        while (bestCount_ > bound_ && sinceBest < stall) {
            if (uncovered_.Count() == 0) Remove(Cheapest());
            for (std::uint32_t m = 0; m < kMovesPerPoll && uncovered_.Count() > 0; ++m) Move();
            sinceBest += kMovesPerPoll;
            if (uncovered_.Count() == 0) {
                KeepAsBest();
                sinceBest = 0;
            }
            Cool();
            if (run_.AbortPoint()) return {};
            if (run_.FinishRequested() || run_.Services().clock.Steady() >= end) break;
        }
        std::sort(best_.begin(), best_.begin() + bestCount_);
        return best_.first(bestCount_);
    }

private:
    void ListSteps(int radius) {
        std::size_t next = 1;  // the row itself: no change
        const int matches = system_.multiWayCount;
        for (int k = 0; k < matches; ++k)
            for (int s = 1; s < system_.multiWayWays[k]; ++s) steps_[next++] = {{Of(k, s), {}}};
        if (radius < 2) return;
        for (int i = 0; i < matches; ++i)
            for (int j = i + 1; j < matches; ++j)
                for (int s = 1; s < system_.multiWayWays[i]; ++s)
                    for (int t = 1; t < system_.multiWayWays[j]; ++t)
                        steps_[next++] = {{Of(i, s), Of(j, t)}};
    }
    static Change Of(int match, int step) {
        return {static_cast<std::uint8_t>(match), static_cast<std::uint8_t>(step)};
    }
    std::uint16_t Apply(std::uint16_t row, const NeighbourStep& step) const {
        std::int32_t result = row;
        for (const Change& change : step) {
            if (change.step == 0) continue;
            const std::int32_t ways = system_.multiWayWays[change.match];
            const std::int32_t place = static_cast<std::int32_t>(system_.placeValue[change.match]);
            const std::int32_t own = (row - 1) / place % ways;
            result += ((own + change.step) % ways - own) * place;
        }
        return static_cast<std::uint16_t>(result);
    }

    std::uint32_t Random(std::uint32_t below) { return random_.Below(below); }

    // A row's loss counts the rows that it alone covers; each member's cover sum is the sum of
    // the chosen rows that cover it, so where one does, the sum names it.
    void Add(std::uint16_t row) {
        chosen_.Insert(row);
        loss_[row] = 0;
        walk_.ForEach(row, [&](std::uint16_t member) {
            if (count_[member] == 0) {
                uncovered_.Erase(member);
                ++loss_[row];
            } else if (count_[member] == 1) {
                --loss_[coverSum_[member]];
            }
            ++count_[member];
            coverSum_[member] += row;
        });
    }
    void Remove(std::uint16_t row) {
        chosen_.Erase(row);
        walk_.ForEach(row, [&](std::uint16_t member) {
            coverSum_[member] -= row;
            if (--count_[member] == 0)
                uncovered_.Insert(member);
            else if (count_[member] == 1)
                ++loss_[coverSum_[member]];
        });
        loss_[row] = 0;
    }
    // The chosen row that alone covers the fewest rows, the first of them.
    std::uint16_t Cheapest() const {
        std::uint16_t cheapest = chosen_[0];
        for (std::uint32_t i = 1; i < chosen_.Count(); ++i)
            if (loss_[chosen_[i]] < loss_[cheapest]) cheapest = chosen_[i];
        return cheapest;
    }
    void KeepAsBest() {
        std::ranges::copy(chosen_.Members(), best_.begin());
        bestCount_ = chosen_.Count();
        run_.ImprovementStage(bestCount_, bound_);
    }

    // Covers a random uncovered row by moving a chosen row to one of its neighbours, drawn at
    // random: the chosen row that loses the fewest rows in that move, among those that alone
    // cover a row of the new place's neighbourhood and one drawn at random, the ties drawn.
    void Move() {
        ++moves_;
        const std::uint16_t target = uncovered_[Random(uncovered_.Count())];
        const std::uint16_t place =
            Apply(target, steps_[Random(static_cast<std::uint32_t>(steps_.size()))]);
        if (chosen_.Contains(place)) return;
        int gain = 0;
        std::size_t candidates = 0;
        ++mark_;
        const auto consider = [&](std::uint16_t row) {
            if (stamp_[row] == mark_) return;
            stamp_[row] = mark_;
            overlap_[row] = 0;
            candidates_[candidates++] = row;
        };
        walk_.ForEach(place, [&](std::uint16_t member) {
            if (count_[member] == 0) {
                ++gain;
            } else if (count_[member] == 1) {
                const auto only = static_cast<std::uint16_t>(coverSum_[member]);
                consider(only);
                ++overlap_[only];
            }
        });
        consider(chosen_[Random(chosen_.Count())]);
        std::uint16_t from = 0;
        int best = kMaxLoss + 1;
        std::uint32_t ties = 0;
        for (std::size_t i = 0; i < candidates; ++i) {
            const std::uint16_t row = candidates_[i];
            if (moves_ - tabu_[row] < kTabuMoves) continue;
            const int loss = loss_[row] - gain - overlap_[row];
            if (loss > kMaxLoss) continue;
            if (loss < best) {
                best = loss, from = row, ties = 1;
            } else if (loss == best && Random(++ties) == 0) {
                from = row;
            }
        }
        if (from == 0 || (best > 0 && random_.Next() >> 32 >= threshold_[best])) return;
        Remove(from);
        Add(place);
        tabu_[place] = moves_;
    }

    // The temperature of the next moves, and the chance of a move that loses rows.
    void Cool() {
        temperature_ *= std::pow(kCooling, kMovesPerPoll);
        if (temperature_ < kColdest)
            temperature_ = kStartTemperatures[++cycle_ % kStartTemperatures.size()];
        SetThresholds();
    }
    void SetThresholds() {
        for (int loss = 1; loss <= kMaxLoss; ++loss)
            threshold_[loss] =
                static_cast<std::uint64_t>(std::exp(-loss / temperature_) * 4294967296.0);
    }

    EngineCall& run_;
    const FullSystem& system_;
    const NeighbourhoodWalk walk_;
    const std::uint32_t rows_;
    const std::uint32_t bound_;
    // By row: the chosen rows that cover it and their sum; for a chosen row the rows it alone
    // covers; the move that last chose it; the mark and overlap of a move's candidates. Beside
    // them the chosen rows, the best covering so far, and the rows left uncovered.
    std::span<std::uint16_t> count_;
    std::span<std::uint32_t> coverSum_;
    std::span<std::uint16_t> loss_;
    RowSet chosen_;
    std::span<std::uint16_t> best_;
    std::uint32_t bestCount_ = 0;
    RowSet uncovered_;
    std::span<std::uint32_t> tabu_;
    std::span<std::uint32_t> stamp_;
    std::span<std::uint16_t> overlap_;
    std::uint32_t mark_ = 0;
    std::span<NeighbourStep> steps_;
    std::span<std::uint16_t> candidates_;
    std::uint32_t moves_ = 0;
    Xorshift64 random_;
    double temperature_ = kStartTemperatures[0];
    std::size_t cycle_ = 0;
    std::array<std::uint64_t, kMaxLoss + 1> threshold_{};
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
    CoverImprovement improvement(run, system, radius, start);
    const std::span<const std::uint16_t> best = improvement.Search(limits);
    if (run.Stopped()) return {};
    std::copy(best.begin(), best.end(), kept.begin());
    run.Memory().ReleaseTo(search);
    return {static_cast<std::uint16_t>(best.size()), kept};
}

}  // namespace engine
