#pragma once
// The completion search's lower bound on the rows still needed, and the row to branch on.
// Weights on the uncovered rows under which no row that may still be chosen covers more
// than 1 in all: each uncovered row first gets 1 / (the largest gain among the rows that may
// cover it), then, row by row, whatever all of those rows still leave. Their sum is a lower
// bound, exceeded as soon as the weights exceed the rows left.
//
// Invariants, after a Branch() that found a row (checked there): every row that may still be
// chosen has a slack of at least 0 (it covers at most 1 in all, in units of unitWeight_), and
// the gap is at least 0, the weights' sum being the bound less the gap.
#include <array>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/reduction/cover_state.h"
#include "engine/system/neighbourhoods.h"

namespace engine {

class CoverBound {
public:
    // Stops the call when its list does not fit.
    CoverBound(EngineCall& run, const CoverState& state);

    // The uncovered row to branch on, the one with the fewest candidates; 0 when the
    // uncovered rows cannot all be covered by `left` rows.
    std::uint16_t Branch(std::uint32_t left);
    // Calls visit(row) for every row that may still be chosen but is in no completion within
    // the bound (with the weights of the last Branch()): any completion's rows leave together
    // at most the gap of their capacity unused, and this one alone leaves more. (A row that
    // covers nothing uncovered is in none that needs all its rows anyway.)
    template <typename Visit>
    void ForEachCostly(Visit visit) const {
        for (std::uint32_t r = 1; r <= state_.Rows(); ++r)
            if (state_.Gain(static_cast<std::uint16_t>(r)) > 0 && slack_[r] > gap_)
                visit(static_cast<std::uint16_t>(r));
    }

private:
    template <std::uint32_t kSize>
    std::uint16_t BranchOf(std::uint32_t left);  // for neighbourhoods of kSize rows
    bool SlacksHold() const;

    const CoverState& state_;
    std::span<std::int32_t> slack_;  // by row, in units of unitWeight_
    std::int64_t gap_ = 0;
    std::int64_t unitWeight_ = 1;  // a multiple of every possible gain
    // unitWeight_ / gain, by gain.
    std::array<std::int32_t, kMaxMinus1NeighbourhoodSize + 1> shareOfGain_{};
};

}  // namespace engine
