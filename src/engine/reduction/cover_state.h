#pragma once
// What the completion search knows of the rows at a node: which are chosen, which are ruled
// out, which are still uncovered, and for each row how many uncovered rows it would cover
// and how many rows that may still be chosen cover it. Kept up to date by every choice and
// rule-out and its undoing, so that each costs a neighbourhood's rows or their squares.
//
// Invariants, for every row r (checked by Consistent()):
//  - coverCount(r) is the number of chosen rows in r's neighbourhood; r is uncovered, and
//    its bit set, exactly when that is 0, and Uncovered() counts those rows;
//  - Gain(r) is the number of uncovered rows in r's neighbourhood, less kRuledOutGain while
//    r is ruled out (so that it never counts as the largest);
//  - Candidates(r) is the number of rows in r's neighbourhood that are not ruled out.
#include <bit>
#include <cassert>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/system/full_system.h"

namespace engine {

class CoverState {
public:
    static constexpr std::int16_t kRuledOutGain = 0x4000;

    // `neighbourhoods` holds every row's neighbourhood (neighbourhoodSize rows each, row 1
    // first). Stops the call when the lists do not fit.
    CoverState(EngineCall& run, const FullSystem& system,
               std::span<const std::uint16_t> neighbourhoods);
    // A copy of a node's state in lists of its own (the neighbourhoods shared), for a search
    // of part of its subtree on another thread. Stops the call when the lists do not fit.
    CoverState(EngineCall& run, const CoverState& node);

    void Choose(std::uint16_t row);
    void Unchoose(std::uint16_t row);
    void RuleOut(std::uint16_t row);
    void Readmit(std::uint16_t row);

    std::uint32_t Rows() const { return rows_; }
    std::uint32_t NeighbourhoodSize() const { return neighbourhoodSize_; }
    std::span<const std::uint16_t> Neighbourhood(std::uint16_t row) const {
        return neighbourhoods_.subspan((row - 1u) * neighbourhoodSize_, neighbourhoodSize_);
    }
    std::span<const std::uint16_t> Neighbourhoods() const { return neighbourhoods_; }
    bool Chosen(std::uint16_t row) const { return chosen_[row] != 0; }
    bool RuledOut(std::uint16_t row) const { return ruledOut_[row] != 0; }
    std::int16_t Gain(std::uint16_t row) const { return gain_[row]; }
    std::uint16_t Candidates(std::uint16_t row) const { return candidates_[row]; }
    std::uint32_t Uncovered() const { return uncovered_; }
    // By row (index 0 unused), for the bound's loops.
    std::span<const std::int16_t> Gains() const { return gain_; }
    std::span<const std::uint16_t> CandidateCounts() const { return candidates_; }

    // Calls visit(row) for every uncovered row, ascending, while it returns true; false
    // when it was stopped.
    template <typename Visit>
    bool ForEachUncovered(Visit visit) const {
        for (std::size_t w = 0; w < uncoveredBits_.size(); ++w)
            for (std::uint64_t bits = uncoveredBits_[w]; bits != 0; bits &= bits - 1)
                if (!visit(static_cast<std::uint16_t>(w * 64 + std::countr_zero(bits))))
                    return false;
        return true;
    }

    // Whether the invariants above hold, recounted row by row (for assertions).
    bool Consistent() const;

private:
    const std::uint32_t rows_;
    const std::uint32_t neighbourhoodSize_;
    std::span<const std::uint16_t> neighbourhoods_;
    // By row, index 0 unused.
    std::span<std::uint16_t> coverCount_;
    std::span<std::int16_t> gain_;
    std::span<std::uint16_t> candidates_;
    std::span<std::uint8_t> ruledOut_;
    std::span<std::uint8_t> chosen_;
    std::span<std::uint64_t> uncoveredBits_;  // bit r % 64 of word r / 64 for row r
    std::uint32_t uncovered_;
};

// Inline: each is a few steps of the search's innermost work.
inline void CoverState::Choose(std::uint16_t row) {
    assert(!chosen_[row]);
    chosen_[row] = 1;
    for (std::uint16_t member : Neighbourhood(row))
        if (coverCount_[member]++ == 0) {
            --uncovered_;
            uncoveredBits_[member / 64] &= ~(std::uint64_t{1} << member % 64);
            for (std::uint16_t holder : Neighbourhood(member)) --gain_[holder];
        }
}

inline void CoverState::Unchoose(std::uint16_t row) {
    assert(chosen_[row]);
    chosen_[row] = 0;
    for (std::uint16_t member : Neighbourhood(row))
        if (--coverCount_[member] == 0) {
            ++uncovered_;
            uncoveredBits_[member / 64] |= std::uint64_t{1} << member % 64;
            for (std::uint16_t holder : Neighbourhood(member)) ++gain_[holder];
        }
}

inline void CoverState::RuleOut(std::uint16_t row) {
    assert(!ruledOut_[row]);
    ruledOut_[row] = 1;
    gain_[row] = static_cast<std::int16_t>(gain_[row] - kRuledOutGain);
    for (std::uint16_t member : Neighbourhood(row)) --candidates_[member];
}

inline void CoverState::Readmit(std::uint16_t row) {
    assert(ruledOut_[row]);
    ruledOut_[row] = 0;
    gain_[row] = static_cast<std::int16_t>(gain_[row] + kRuledOutGain);
    for (std::uint16_t member : Neighbourhood(row)) ++candidates_[member];
}

}  // namespace engine
