#pragma once
// The completion question of the maximum method: can the rows chosen so far be completed,
// by at most a given number of further rows, none of them ruled out, to a set whose
// neighbourhoods cover every row? A complete search, free to branch in any order. The rows
// ruled out must be in no such completion anyway (the caller has shown so): the search then
// prunes by every symmetry that maps the chosen rows onto themselves.
//
// Its parts: the cover state of the rows, the lower bound that picks the branch row, the
// symmetry filter, the exclusions learned from refusals, and the trail that undoes each
// level's rule-outs. The search itself holds only the rows chosen when it began, the
// completion found and the restart of a search with two rows chosen beyond a node limit.
#include <array>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/reduction/cover_bound.h"
#include "engine/reduction/cover_state.h"
#include "engine/reduction/learned_exclusions.h"
#include "engine/reduction/row_symmetries.h"
#include "engine/reduction/ruled_out_trail.h"
#include "engine/reduction/symmetry_filter.h"
#include "engine/system/full_system.h"

namespace engine {

class CoverSearch {
public:
    // `neighbourhoods` holds every row's neighbourhood in the system (neighbourhoodSize rows
    // each, row 1 first).
    CoverSearch(EngineCall& run, const FullSystem& system,
                std::span<const std::uint16_t> neighbourhoods, const RowSymmetries& symmetries);
    bool Ready() const { return !run_.Stopped(); }  // false when the lists did not fit

    void Choose(std::uint16_t row) {
        state_.Choose(row);
        exclusions_.Chosen(row);
    }
    void Unchoose(std::uint16_t row) {
        state_.Unchoose(row);
        exclusions_.Unchosen(row);
    }
    // A row that no completion may use.
    void RuleOut(std::uint16_t row) { state_.RuleOut(row); }
    bool RuledOut(std::uint16_t row) const { return state_.RuledOut(row); }
    // Rules out, for good, the rows onto which the symmetries that map the chosen rows onto
    // themselves map the row (the caller has shown that no covering holds the chosen rows and
    // the row).
    void RuleOutImagesForGood(std::uint16_t row);

    // The rules learned from refusals (see LearnedExclusions): the caller has shown that no
    // covering of the size asked for holds such pairs or three rows.
    void KeepApart(std::uint32_t ways) { exclusions_.KeepApart(ways); }
    void KeepApartLike(std::uint16_t a, std::uint16_t b) { exclusions_.KeepApartLike(a, b); }
    void KeepOffLike(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
        exclusions_.KeepOffLike(a, b, c);
    }

    // Whether at most `left` more rows that are not ruled out cover what is uncovered;
    // if so, Completion() holds such rows. False as well when the call was stopped.
    bool CanComplete(std::uint32_t left);

    std::span<const std::uint16_t> Completion() const { return completion_.first(completionSize_); }
    std::uint32_t Uncovered() const { return state_.Uncovered(); }
    std::uint64_t Nodes() const { return nodes_; }  // of all searches so far
    std::span<const std::uint16_t> Neighbourhood(std::uint16_t row) const {
        return state_.Neighbourhood(row);
    }

private:
    bool Complete(std::uint32_t left);
    // The row to branch on after the bound has ruled out the costly rows (0 none: this node
    // has no completion).
    std::uint16_t Branch(std::uint32_t left);
    // Tries the candidate as the level's row: whether a completion holds it.
    bool Try(std::uint16_t candidate, std::uint32_t left);
    // Learns from a refused candidate at the search's first level, with one or two rows
    // chosen.
    void LearnFromRefusal(std::uint16_t candidate, bool alone);
    bool Poll();
    // Rules out a row for the rest of the level; readmits the rows ruled out since the mark.
    void RuleOutOnTrail(std::uint16_t row);
    void UndoTo(std::uint32_t mark);
    // Rules out, for the rest of the level, the rows that no completion holding the row and
    // the chosen ones may hold; false when one of them is chosen.
    bool RuleOutExcluded(std::uint16_t row);
    // Rules out the row and the rows onto which the active symmetries map it.
    void RuleOutImages(std::uint16_t row);
    // Lists the chosen rows and activates the symmetries that map them onto themselves.
    void ActivateSymmetries();

    EngineCall& run_;
    const std::uint32_t rows_;
    CoverState state_;
    // The rows of the last completion found, from the deepest level up.
    std::span<std::uint16_t> completion_;
    std::uint32_t completionSize_ = 0;
    CoverBound bound_;
    RuledOutTrail trail_{{}};
    // The rows chosen when the search began, ascending.
    std::span<std::uint16_t> chosenList_;
    std::uint32_t chosenCount_ = 0;
    SymmetryFilter symmetries_;
    LearnedExclusions exclusions_;
    std::uint32_t topLeft_ = 0;  // the rows the current CanComplete may add
    // A search with two rows chosen first stops beyond nodeLimit_ (overLimit_), then searches
    // again learning from its refusals.
    std::uint64_t nodeLimit_ = UINT64_MAX;
    bool overLimit_ = false;
    bool pairLearning_ = false;
    std::int64_t untilPoll_ = 0;  // uncovered rows to scan before the next poll
    std::uint64_t nodes_ = 0;
};

}  // namespace engine
