#pragma once
// The local search of the improvement run, on any space of points with neighbourhoods of one
// size: a set of chosen points of a fixed size whose moves cover the points left uncovered.
// A move draws an uncovered point and one of its neighbours, the place the move goes to, and
// gives up the chosen point that loses the fewest points in that move, among those that alone
// cover a point of the place's neighbourhood and one drawn at random, the ties drawn. A move
// that loses points is taken now and then, the more rarely the longer the search has cooled,
// and the cooling starts again when it is cold. The moves depend only on the space, the start
// and the random numbers.
//
// Invariants: count_[p] is the number of chosen points whose neighbourhood holds p and
// coverSum_[p] their sum, so where one does it names it; loss_[c] of a chosen point c is the
// number of points only c covers; uncovered_ holds exactly the points of count 0.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/reduction/row_set.h"
#include "engine/reduction/xorshift.h"

namespace engine {

// The keyboard, the clock and the cooling are looked at every this many moves.
inline constexpr std::uint32_t kMovesPerPoll = 256;

template <typename Space>
class AnnealedCover {
public:
    // Room for `capacity` chosen points, `start` chosen; the call stopped when the memory
    // refused the lists.
    AnnealedCover(EngineCall& run, const Space& space, std::size_t capacity,
                  std::span<const std::uint16_t> start, Xorshift64& random)
        : space_(space), random_(random) {
        const std::size_t slots = space.Rows() + 1u;
        if (!run.AllocateInto(count_, slots) || !run.AllocateInto(coverSum_, slots) ||
            !run.AllocateInto(loss_, slots) || !chosen_.Allocate(run, capacity, space.Rows()) ||
            !uncovered_.Allocate(run, space.Rows(), space.Rows()) ||
            !run.AllocateInto(tabu_, slots) || !run.AllocateInto(stamp_, slots) ||
            !run.AllocateInto(overlap_, slots) || !run.AllocateInto(candidates_, space.Size() + 1u))
            return;
        SetThresholds();
        for (std::uint32_t p = 1; p <= space.Rows(); ++p)
            uncovered_.Insert(static_cast<std::uint16_t>(p));
        for (std::uint16_t point : start)
            if (!chosen_.Contains(point)) Add(point);
    }

    std::uint32_t Uncovered() const { return uncovered_.Count(); }
    std::span<const std::uint16_t> Chosen() const { return chosen_.Members(); }

    // Gives up the chosen point that alone covers the fewest points, the first of them.
    void DropCheapest() {
        std::uint16_t cheapest = chosen_[0];
        for (std::uint32_t i = 1; i < chosen_.Count(); ++i)
            if (loss_[chosen_[i]] < loss_[cheapest]) cheapest = chosen_[i];
        Remove(cheapest);
    }
    // Up to kMovesPerPoll moves while points are uncovered, then the cooling goes on.
    void MoveOn() {
        for (std::uint32_t m = 0; m < kMovesPerPoll && uncovered_.Count() > 0; ++m) Move();
        Cool();
    }

private:
    // A move that loses more points than this is never taken.
    static constexpr int kMaxLoss = 8;
    // A point just moved in is not moved out again for this many moves.
    static constexpr std::uint32_t kTabuMoves = 2;
    // Each move multiplies the temperature by kCooling; below kColdest it starts again, from
    // each of these in turn: low temperatures suit the three-way matches, the others the
    // two-way ones, taking turns suits both.
    static constexpr double kCooling = 0.99999;
    static constexpr double kColdest = 0.05;
    static constexpr std::array<double, 3> kStartTemperatures = {0.5, 1.0, 0.25};

    void Add(std::uint16_t point) {
        chosen_.Insert(point);
        loss_[point] = 0;
        space_.ForEach(point, [&](std::uint16_t member) {
            if (count_[member] == 0) {
                uncovered_.Erase(member);
                ++loss_[point];
            } else if (count_[member] == 1) {
                --loss_[coverSum_[member]];
            }
            ++count_[member];
            coverSum_[member] += point;
        });
    }
    void Remove(std::uint16_t point) {
        chosen_.Erase(point);
        space_.ForEach(point, [&](std::uint16_t member) {
            coverSum_[member] -= point;
            if (--count_[member] == 0)
                uncovered_.Insert(member);
            else if (count_[member] == 1)
                ++loss_[coverSum_[member]];
        });
        loss_[point] = 0;
    }

    void Move() {
        ++moves_;
        const std::uint16_t target = uncovered_[random_.Below(uncovered_.Count())];
        const std::uint16_t place = space_.RandomNeighbour(target, random_);
        if (chosen_.Contains(place)) return;
        int gain = 0;
        std::size_t candidates = 0;
        ++mark_;
        const auto consider = [&](std::uint16_t point) {
            if (stamp_[point] == mark_) return;
            stamp_[point] = mark_;
            overlap_[point] = 0;
            candidates_[candidates++] = point;
        };
        space_.ForEach(place, [&](std::uint16_t member) {
            if (count_[member] == 0) {
                ++gain;
            } else if (count_[member] == 1) {
                const auto only = static_cast<std::uint16_t>(coverSum_[member]);
                consider(only);
                ++overlap_[only];
            }
        });
        consider(chosen_[random_.Below(chosen_.Count())]);
        const auto [from, loss] = Cheapest(candidates, gain);
        if (from == 0 || (loss > 0 && random_.Next() >> 32 >= threshold_[loss])) return;
        Remove(from);
        Add(place);
        tabu_[place] = moves_;
    }
    // Among the candidates, the one whose move loses the fewest points (0 none), and the loss.
    std::pair<std::uint16_t, int> Cheapest(std::size_t candidates, int gain) {
        std::uint16_t from = 0;
        int best = kMaxLoss + 1;
        std::uint32_t ties = 0;
        for (std::size_t i = 0; i < candidates; ++i) {
            const std::uint16_t point = candidates_[i];
            if (moves_ - tabu_[point] < kTabuMoves) continue;
            const int loss = loss_[point] - gain - overlap_[point];
            if (loss > kMaxLoss) continue;
            if (loss < best) {
                best = loss, from = point, ties = 1;
            } else if (loss == best && random_.Below(++ties) == 0) {
                from = point;
            }
        }
        return {from, best};
    }

    void Cool() {
        temperature_ *= std::pow(kCooling, kMovesPerPoll);
        if (temperature_ < kColdest)
            temperature_ = kStartTemperatures[++cycle_ % kStartTemperatures.size()];
        SetThresholds();
    }
    // The chance of a move that loses points, out of 2^32.
    void SetThresholds() {
        for (int loss = 1; loss <= kMaxLoss; ++loss)
            threshold_[loss] =
                static_cast<std::uint64_t>(std::exp(-loss / temperature_) * 4294967296.0);
    }

    const Space& space_;
    Xorshift64& random_;
    // By point: see the invariants above; the move that last chose it; the mark and overlap
    // of a move's candidates.
    std::span<std::uint16_t> count_;
    std::span<std::uint32_t> coverSum_;
    std::span<std::uint16_t> loss_;
    RowSet chosen_;
    RowSet uncovered_;
    std::span<std::uint32_t> tabu_;
    std::span<std::uint32_t> stamp_;
    std::span<std::uint16_t> overlap_;
    std::uint32_t mark_ = 0;
    std::span<std::uint16_t> candidates_;
    std::uint32_t moves_ = 0;
    double temperature_ = kStartTemperatures[0];
    std::size_t cycle_ = 0;
    std::array<std::uint64_t, kMaxLoss + 1> threshold_{};
};

}  // namespace engine
