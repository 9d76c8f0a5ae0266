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
// completion found, the restart of a search with two rows chosen beyond a node limit, and
// the hand-over of long subtrees to other threads.
//
// On threads: a subtree that takes more than a given number of nodes is searched again as
// its subtrees a few levels down, in the order the search takes them, by copies of this
// search on other threads (subtree_split.h). Each subtree is searched as this search would
// search it, with the subtrees before it refused, so the answer and the completion are this
// search's own, whatever the number of threads: only the nodes differ.
#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/call/engine_call.h"
#include "engine/reduction/cover_bound.h"
#include "engine/reduction/cover_state.h"
#include "engine/reduction/learned_exclusions.h"
#include "engine/reduction/row_symmetries.h"
#include "engine/reduction/ruled_out_trail.h"
#include "engine/reduction/symmetry_filter.h"
#include "engine/system/full_system.h"

namespace engine {

struct SplitControl;
class SearchWorkers;

// The deepest the subtrees handed to other threads lie below the node that hands them.
inline constexpr std::uint32_t kMaxSplitDepth = 6;

// How a search uses threads: how many; the nodes the search takes on its own thread before
// it starts the others (a short search would not pay for starting them); and after that,
// the nodes a subtree takes on its own thread before its subtrees go to all of them.
struct SearchThreads {
    std::uint32_t count = 1;
    std::uint64_t nodesBeforeThreads = 30000;
    std::uint64_t nodesAlone = 500;
};

class CoverSearch {
public:
    // `neighbourhoods` holds every row's neighbourhood in the system (neighbourhoodSize rows
    // each, row 1 first).
    // The threads are `workers`' (a search of one size after another keeps them); without
    // them the search keeps to its own thread, and `threads` counts only its nodes.
    CoverSearch(EngineCall& run, const FullSystem& system,
                std::span<const std::uint16_t> neighbourhoods, const RowSymmetries& symmetries,
                SearchThreads threads = {}, SearchWorkers* workers = nullptr);
    // A copy of a node of `node`'s search, in lists of its own, that searches subtrees of
    // that node on another thread, told by `control` when to give up.
    CoverSearch(EngineCall& run, const CoverSearch& node, const SplitControl& control);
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
    std::uint64_t Nodes() const { return nodes_; }    // of all searches so far, the copies' too
    std::uint64_t Splits() const { return splits_; }  // how many nodes went to threads
    std::span<const std::uint16_t> Neighbourhood(std::uint16_t row) const {
        return state_.Neighbourhood(row);
    }

    // For CompleteOnThreads, at the node the search waits at: searches it as far as `depth`
    // levels down, appending to `paths` the rows chosen on the way to each node there, `depth`
    // rows a node, in the order the search comes to them, each then taken as refused; true
    // when a completion turns up above them, the search ending there.
    bool ListSubtrees(std::uint32_t left, std::uint32_t depth, std::vector<std::uint16_t>& paths);
    // On a copy: the search of the node at the end of `path`, the subtrees on the way before
    // it taken as refused; `leaf` is its place in the list, for the control.
    bool CompleteSubtree(std::span<const std::uint16_t> path, std::uint32_t left,
                         std::uint32_t leaf);
    bool Halted() const { return halted_; }
    // The memory the search's lists took (no copy takes more).
    std::size_t Bytes() const { return bytes_; }
    // At the node: takes the copy's completion, its rows from the node down, as its own;
    // counts the nodes the copies took; or learns that the call stopped while they searched.
    void TakeCompletion(const CoverSearch& copy);
    void AddNodes(std::uint64_t nodes) { nodes_ += nodes; }
    void Halt() { halted_ = true; }

private:
    bool Complete(std::uint32_t left);
    // Complete(left) at a node below which the search may hand subtrees to other threads.
    bool CompleteOrSplit(std::uint32_t left);
    // The candidates of the branch row that are not ruled out, in the order they are tried.
    std::uint32_t OrderCandidates(
        std::uint16_t branch, bool learning,
        std::span<std::uint16_t, kMaxMinus1NeighbourhoodSize> order) const;
    // The row to branch on after the bound has ruled out the costly rows (0 none: this node
    // has no completion).
    std::uint16_t Branch(std::uint32_t left);
    // Tries the candidate as the level's row: whether a completion holds it (searched on
    // threads when `onThreads`).
    bool Try(std::uint16_t candidate, std::uint32_t left, bool onThreads);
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
    const std::size_t freeBefore_;  // of the memory, before the lists
    std::size_t bytes_ = 0;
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
    // again learning from its refusals; a subtree stops there too before it goes to threads.
    std::uint64_t nodeLimit_ = UINT64_MAX;
    bool overLimit_ = false;
    bool pairLearning_ = false;
    std::int64_t untilPoll_ = 0;  // uncovered rows to scan before the next poll
    std::uint64_t nodes_ = 0;
    std::uint64_t splits_ = 0;
    // Set once a poll says to stop: the call's (this search's own thread) or the control's.
    bool halted_ = false;
    const SearchThreads threads_;
    SearchWorkers* workers_;                 // none: the search keeps to its own thread
    const SplitControl* control_ = nullptr;  // a copy's, on another thread
    std::uint32_t leaf_ = 0;                 // a copy's subtree, its place in the split's list
    // The levels below the node the search began at (or the copy's node), the rows chosen at
    // them, and for ListSubtrees and CompleteSubtree: the level the listing began at and how
    // deep it goes (listing_ null when it does not), and the path a copy follows.
    std::uint32_t depth_ = 0;
    std::array<std::uint16_t, 2 * kMaxSplitDepth> path_{};
    std::vector<std::uint16_t>* listing_ = nullptr;
    std::uint32_t listFrom_ = 0;
    std::uint32_t listDepth_ = 0;
    std::uint32_t completionFrom_ = 0;  // where the listing's completion begins
    std::span<const std::uint16_t> followed_;
};

}  // namespace engine
