#include "engine/reduction/cover_bound.h"

#include <algorithm>
#include <cassert>
#include <numeric>
#include <utility>

namespace engine {
namespace {

// The slack of a row ruled out: never the least.
constexpr std::int32_t kNeverLeast = INT32_MAX;

}  // namespace

CoverBound::CoverBound(EngineCall& run, const CoverState& state) : state_(state) {
    if (run.Stopped() || !run.AllocateInto(slack_, state.Rows() + 1)) return;
    const std::int64_t size = state.NeighbourhoodSize();
    for (std::int64_t g = 2; g <= size; ++g) unitWeight_ = std::lcm(unitWeight_, g);
    for (std::int64_t g = 1; g <= size; ++g)
        shareOfGain_[g] = static_cast<std::int32_t>(unitWeight_ / g);
}

std::uint16_t CoverBound::Branch(std::uint32_t left) {
    // With the neighbourhood's size known when compiling, the loops over a neighbourhood
    // unroll (17 rows at most: kMaxMinus1NeighbourhoodSize).
    using Branching = std::uint16_t (CoverBound::*)(std::uint32_t);
    static constexpr auto kBySize = []<std::size_t... less>(std::index_sequence<less...>) {
        return std::array<Branching, sizeof...(less)>{&CoverBound::BranchOf<less + 1>...};
    }
    (std::make_index_sequence<kMaxMinus1NeighbourhoodSize>{});
    const std::uint16_t branch = (this->*kBySize[state_.NeighbourhoodSize() - 1])(left);
    assert(branch == 0 || SlacksHold());
    return branch;
}

template <std::uint32_t kSize>
std::uint16_t CoverBound::BranchOf(std::uint32_t left) {
    const std::int64_t bound = static_cast<std::int64_t>(left) * unitWeight_;
    const auto unit = static_cast<std::int32_t>(unitWeight_);
    // The lists at hand, so that the loops keep them in registers.
    const std::uint16_t* const neighbourhoods = state_.Neighbourhoods().data();
    const std::int16_t* const gain = state_.Gains().data();
    const std::uint16_t* const candidates = state_.CandidateCounts().data();
    std::int32_t* const slack = slack_.data();
    for (std::uint32_t r = 1; r <= state_.Rows(); ++r)
        slack[r] = state_.RuledOut(static_cast<std::uint16_t>(r)) ? kNeverLeast : unit;
    std::uint16_t branch = 0;
    std::uint32_t fewest = UINT32_MAX;  // of the branch row's candidates, then gains
    std::int64_t weight = 0;
    const auto share = [&](std::uint16_t r) {
        const std::uint32_t count = candidates[r];
        if (count == 0) return false;
        const std::span<const std::uint16_t, kSize> neighbourhood(neighbourhoods + (r - 1u) * kSize,
                                                                  kSize);
        std::int32_t largest = 1;
#pragma GCC unroll 17
        for (std::uint16_t c : neighbourhood) largest = std::max<std::int32_t>(largest, gain[c]);
        // The fewest candidates first; among as few, the row that one of them covers
        // with the most others.
        const std::uint32_t key = count * 32 + 31 - static_cast<std::uint32_t>(largest);
        if (key < fewest) fewest = key, branch = r;
        const std::int32_t part = shareOfGain_[largest];
        weight += part;
        if (weight > bound) return false;
#pragma GCC unroll 17
        for (std::uint16_t c : neighbourhood) slack[c] -= part;
        return true;
    };
    const auto raise = [&](std::uint16_t r) {
        const std::span<const std::uint16_t, kSize> neighbourhood(neighbourhoods + (r - 1u) * kSize,
                                                                  kSize);
        std::int32_t least = kNeverLeast;
#pragma GCC unroll 17
        for (std::uint16_t c : neighbourhood) least = std::min(least, slack[c]);
        if (least == 0) return true;
        weight += least;
        if (weight > bound) return false;
        for (std::uint16_t c : neighbourhood) slack[c] -= least;
        return true;
    };
    const bool within = state_.ForEachUncovered(share) && state_.ForEachUncovered(raise);
    if (!within) return 0;
    gap_ = bound - weight;
    return branch;
}

bool CoverBound::SlacksHold() const {
    for (std::uint32_t r = 1; r <= state_.Rows(); ++r)
        if (!state_.RuledOut(static_cast<std::uint16_t>(r)) && slack_[r] < 0) return false;
    return gap_ >= 0;
}

}  // namespace engine
