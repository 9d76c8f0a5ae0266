#pragma once
// The completion question of the maximum method: can the rows chosen so far be completed,
// by at most a given number of further rows, none of them ruled out, to a set whose
// neighbourhoods cover every row? A complete search, free to branch in any order. The rows
// ruled out must be in no such completion anyway (the caller has shown so): the search then
// prunes by every symmetry that maps the chosen rows onto themselves.
#include <array>
#include <bit>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/reduction/row_symmetries.h"
#include "engine/reduction/ruled_out_trail.h"
#include "engine/system/full_system.h"
#include "engine/system/neighbourhoods.h"

namespace engine {

class CoverSearch {
public:
    // `neighbourhoods` holds every row's neighbourhood in the system (neighbourhoodSize rows
    // each, row 1 first).
    CoverSearch(EngineCall& run, const FullSystem& system,
                std::span<const std::uint16_t> neighbourhoods, const RowSymmetries& symmetries);
    bool Ready() const { return !run_.Stopped(); }  // false when the lists did not fit

    void Choose(std::uint16_t row);
    void Unchoose(std::uint16_t row);
    // A row that no completion may use, and back.
    void RuleOut(std::uint16_t row);
    void Readmit(std::uint16_t row);
    bool RuledOut(std::uint16_t row) const { return ruledOut_[row] != 0; }
    // Rules out, for good, the rows onto which the symmetries that map the chosen rows onto
    // themselves map the row (the caller has shown that no covering holds the chosen rows and
    // the row).
    void RuleOutImagesForGood(std::uint16_t row);

    // From now on, no two rows of a completion, chosen ones included, may differ in one
    // match alone if it is one of `ways` alternatives (the caller has shown that no covering
    // of the size asked for holds such a pair).
    void KeepApart(std::uint32_t ways) { apartWays_ |= 1u << ways; }
    // From now on, no two rows of a completion, chosen ones included, may differ as rows a
    // and b do: in as many two-way and as many three-way matches (the caller has shown that
    // no covering of the size asked for holds rows a and b, and so none holds any pair that
    // differs like them).
    void KeepApartLike(std::uint16_t a, std::uint16_t b);
    // From now on, no completion, chosen rows included, may hold three rows that differ as
    // rows a, b and c do: in as many two-way and as many three-way matches, one of them alone
    // differs from the others, each of them, or all three do (the caller has shown that no
    // covering of the size asked for holds rows a, b and c, and so none holds any three rows
    // like them). Where memory is short, or once kMaxTripleShapes are kept off, it keeps off
    // no more.
    void KeepOffLike(std::uint16_t a, std::uint16_t b, std::uint16_t c);

    // Whether at most `left` more rows that are not ruled out cover what is uncovered;
    // if so, Completion() holds such rows. False as well when the call was stopped.
    bool CanComplete(std::uint32_t left);

    std::span<const std::uint16_t> Completion() const { return completion_.first(completionSize_); }
    std::uint32_t Uncovered() const { return uncovered_; }
    std::uint64_t Nodes() const { return nodes_; }  // of all searches so far
    std::span<const std::uint16_t> Neighbourhood(std::uint16_t row) const {
        return neighbourhoods_.subspan((row - 1u) * neighbourhoodSize_, neighbourhoodSize_);
    }

private:
    bool Complete(std::uint32_t left);
    // Rules out a row for the rest of the level; readmits the rows ruled out since the mark.
    void RuleOutOnTrail(std::uint16_t row);
    void UndoTo(std::uint32_t mark);
    // The uncovered row to branch on, 0 when the uncovered rows cannot all be covered by
    // `left` rows.
    std::uint16_t BranchRow(std::uint32_t left);
    template <std::uint32_t kSize>
    std::uint16_t BranchRowOf(std::uint32_t left);  // for neighbourhoods of kSize rows
    bool Poll();
    // Calls visit(other) for every row that differs from `row` in exactly as many two-way
    // and three-way matches as one of the pairs kept far apart.
    template <typename Visit>
    void ForEachFarApart(std::uint16_t row, Visit visit) const;
    // Calls visit(other, k) for every row that differs from `row` in multi-way match k alone,
    // where `waysMask` holds a bit for its ways.
    template <typename Visit>
    void ForEachNeighbour(std::uint16_t row, std::uint32_t waysMask, Visit visit) const {
        for (std::uint32_t k = 0; k < system_.multiWayCount; ++k) {
            const std::uint32_t ways = system_.multiWayWays[k];
            if ((waysMask >> ways & 1) == 0) continue;
            const std::uint32_t place = system_.placeValue[k];
            const std::uint32_t digit = (row - 1u) / place % ways;
            const std::uint32_t first = row - digit * place;
            for (std::uint32_t a = 0; a < ways; ++a)
                if (a != digit) visit(static_cast<std::uint16_t>(first + a * place), k);
        }
    }
    // Calls visit(other) for every row that makes with `row` and chosen row `chosen` three
    // rows kept off.
    template <typename Visit>
    void ForEachThirdKeptOff(std::uint16_t row, std::uint16_t chosen, Visit visit) const;
    // Rules out, for the rest of the level, the rows that no completion holding the row and
    // the chosen ones may hold; false when one of them is chosen.
    bool RuleOutExcluded(std::uint16_t row);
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
    // Rules out, for the completions of this level, the rows that no completion within
    // the bound can hold (with the weights of the last BranchRow).
    void RuleOutCostly();
    // Activates the symmetries that map the chosen rows onto themselves: the group's, and
    // while few rows are chosen, those after an exchange that takes a chosen row to row 1.
    void ActivateSymmetries();
    // Active symmetry a maps the row onto ImageOf(a, row).
    std::uint16_t ImageOf(std::uint32_t a, std::uint16_t row) const {
        const std::uint32_t slot = a % kPivotSlots;
        if (slot != 0) row = exchanges_[(slot - 1) * rows_ + row - 1u];
        return symmetries_.Image(a / kPivotSlots, row);
    }
    // Rules out the rows onto which the active symmetries map the row.
    void RuleOutImages(std::uint16_t row);
    // Puts the active symmetries that keep the row in place first; returns their number.
    std::uint32_t KeepingInPlace(std::uint16_t row);

    EngineCall& run_;
    const FullSystem& system_;
    const std::uint32_t rows_;
    const std::uint32_t neighbourhoodSize_;
    std::span<const std::uint16_t> neighbourhoods_;
    // By row (index 0 unused): how many chosen rows cover it; how many uncovered rows its
    // neighbourhood holds; how many rows of its neighbourhood are not ruled out; whether it is
    // ruled out; whether it is chosen.
    std::span<std::uint16_t> coverCount_;
    std::span<std::int16_t> gain_;  // less kRuledOutGain while ruled out
    std::span<std::uint16_t> candidates_;
    std::span<std::uint8_t> ruledOut_;
    std::span<std::uint8_t> chosen_;
    // The rows of the last completion found, from the deepest level up.
    std::span<std::uint16_t> completion_;
    std::uint32_t completionSize_ = 0;
    std::span<std::int32_t> slack_;           // of the lower bound, in units of unitWeight_
    std::span<std::uint64_t> uncoveredBits_;  // bit r % 64 of word r / 64 for row r
    std::int64_t gap_ = 0;                    // between the bound and the weights' sum
    // The rows ruled out at each level, to readmit them when the level is done.
    RuledOutTrail trail_{{}};
    // The symmetries that map the chosen rows and the rows ruled out onto themselves:
    // the first activeCount_ of those listed.
    const RowSymmetries& symmetries_;
    // An active symmetry is a group symmetry s after exchange e (0 none), as
    // s * kPivotSlots + e; exchange e by row (for the exchanges that some symmetry
    // follows), and the chosen rows.
    static constexpr std::uint32_t kPivotSlots = 4;
    std::span<std::uint16_t> exchanges_;
    std::span<std::uint16_t> chosenList_;
    std::uint32_t chosenCount_ = 0;
    std::uint32_t topLeft_ = 0;                 // the rows the current CanComplete may add
    std::span<std::uint16_t> exchangedChosen_;  // the chosen rows after an exchange
    std::span<std::uint32_t> active_;
    std::uint32_t activeCount_ = 0;
    std::uint32_t uncovered_;
    std::uint32_t apartWays_ = 0;  // a bit for each number of ways
    // By the two-way matches in which a pair kept far apart differs, a bit for the three-way.
    std::array<std::uint16_t, kMaxMatches + 1> farApart_{};
    bool anyFarApart_ = false;
    // By multi-way match, how many two-way and three-way matches it and those after it hold.
    std::array<std::uint8_t, kMaxMatches + 1> twoWayFrom_{};
    std::array<std::uint8_t, kMaxMatches + 1> threeWayFrom_{};
    // Three rows x, y and z, in this order: by the ways of the matches, in how many x alone
    // differs, y alone, z alone, and all three.
    struct TripleShape {
        std::array<std::array<std::uint8_t, 4>, 2> counts;  // two-way, then three-way
        bool operator==(const TripleShape&) const = default;
        // By how many two-way and three-way matches x and y differ in.
        std::uint32_t PairKey() const {
            const auto apart = [&](std::uint32_t w) {
                return std::uint32_t{counts[w][0]} + counts[w][1] + counts[w][3];
            };
            return apart(0) * kPairKeys + apart(1);
        }
    };
    static constexpr std::uint32_t kPairKeys = kMaxMatches + 1;
    static constexpr std::size_t kMaxTripleShapes = 256;
    // Each shape kept off in all six orders, by PairKey; where each key's shapes begin.
    std::array<TripleShape, kMaxTripleShapes> tripleShapes_{};
    std::uint32_t tripleShapeCount_ = 0;
    std::array<std::uint16_t, kPairKeys * kPairKeys + 1> shapesFrom_{};
    std::span<std::uint8_t> digits_;       // by row (from row 1), its alternative in each match
    std::span<std::uint16_t> chosenRows_;  // every chosen row, in no order (with digits_)
    std::uint32_t chosenRowCount_ = 0;
    std::int64_t unitWeight_;  // a multiple of every possible gain
    // unitWeight_ / gain, by gain.
    std::array<std::int32_t, kMaxMinus1NeighbourhoodSize + 1> shareOfGain_{};
    // A search with two rows chosen first stops beyond nodeLimit_ (overLimit_), then searches
    // again learning from its refusals.
    std::uint64_t nodeLimit_ = UINT64_MAX;
    bool overLimit_ = false;
    bool pairLearning_ = false;
    std::int64_t untilPoll_ = 0;  // uncovered rows to scan before the next poll
    std::uint64_t nodes_ = 0;
};

}  // namespace engine
