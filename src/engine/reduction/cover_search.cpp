#include "engine/reduction/cover_search.h"

#include <algorithm>
#include <array>
#include <cassert>

#include "engine/reduction/subtree_split.h"

namespace engine {
namespace {

// A node of the search scans the uncovered rows. The keyboard is polled once the nodes
// since the last poll have scanned this many: often enough to stop within a millisecond or so,
// seldom enough that a poll costs nothing beside the search.
constexpr std::int64_t kRowsPerPoll = 8192;

// The nodes a search with two rows chosen takes, by row, before it goes on learning.
constexpr std::uint32_t kNodesBeforeLearningPerRow = 10;

// A list of `count` row numbers in the call's memory; none once the call has stopped.
std::span<std::uint16_t> RowList(EngineCall& run, std::size_t count) {
    return run.Stopped() ? std::span<std::uint16_t>() : run.AllocateChecked<std::uint16_t>(count);
}

}  // namespace

CoverSearch::CoverSearch(EngineCall& run, const FullSystem& system,
                         std::span<const std::uint16_t> neighbourhoods,
                         const RowSymmetries& symmetries, SearchThreads threads,
                         SearchWorkers* workers)
    : run_(run),
      freeBefore_(run.Services().heap.FreeTotal()),
      rows_(system.fullSize),
      state_(run, system, neighbourhoods),
      completion_(RowList(run, rows_)),
      bound_(run, state_),
      trail_(RowList(run, rows_ + 1)),
      chosenList_(RowList(run, rows_)),
      symmetries_(run, symmetries, state_),
      exclusions_(run, system),
      threads_(threads),
      workers_(workers) {
    bytes_ = run.Stopped() ? 0 : freeBefore_ - run.Services().heap.FreeTotal();
}

CoverSearch::CoverSearch(EngineCall& run, const CoverSearch& node, const SplitControl& control)
    : run_(run),
      freeBefore_(run.Services().heap.FreeTotal()),
      rows_(node.rows_),
      state_(run, node.state_),
      completion_(RowList(run, rows_)),
      bound_(run, state_),
      trail_(RowList(run, rows_ + 1)),
      chosenList_(node.chosenList_),
      chosenCount_(node.chosenCount_),
      symmetries_(run, node.symmetries_, state_),
      exclusions_(run, node.exclusions_),
      topLeft_(node.topLeft_),
      pairLearning_(node.pairLearning_),
      workers_(nullptr),
      control_(&control) {}

void CoverSearch::RuleOutOnTrail(std::uint16_t row) {
    state_.RuleOut(row);
    trail_.Push(row);
}

void CoverSearch::UndoTo(std::uint32_t mark) {
    trail_.UndoTo(mark, [&](std::uint16_t row) { state_.Readmit(row); });
}

bool CoverSearch::CanComplete(std::uint32_t left) {
    assert(state_.Consistent());
    topLeft_ = left;
    ActivateSymmetries();
    completionSize_ = 0;
    const std::uint32_t base = trail_.Mark();
    const bool allowed = std::all_of(chosenList_.begin(), chosenList_.begin() + chosenCount_,
                                     [&](std::uint16_t row) { return RuleOutExcluded(row); });
    // With two rows chosen, a completion, where there is one, is mostly found within a few
    // nodes; where none is found within them, there is likely none, and the candidates go
    // nearest first, each refusal keeping its kind of three rows off (below).
    // With one row chosen, or two as the search learns, the first level learns from each
    // refusal: its candidates go one after the other, the subtree of each on threads; other
    // searches hand their subtrees to threads from the first level on.
    pairLearning_ = false;
    depth_ = 0;
    const bool pairs = chosenCount_ == 2 && exclusions_.KeepsOffThree();
    if (pairs) nodeLimit_ = nodes_ + std::uint64_t{kNodesBeforeLearningPerRow} * rows_;
    bool found = allowed && (pairs || chosenCount_ == 1 ? Complete(left) : CompleteOrSplit(left));
    nodeLimit_ = UINT64_MAX;
    if (overLimit_ && !halted_) {
        overLimit_ = false;
        pairLearning_ = true;
        found = Complete(left);
    }
    if (halted_) return false;
    UndoTo(base);
    assert(state_.Consistent());
    return found;
}

bool CoverSearch::RuleOutExcluded(std::uint16_t row) {
    bool allowed = true;
    exclusions_.ForEachExcluded(row, [&](std::uint16_t other) {
        if (state_.Chosen(other)) allowed = false;
        if (!state_.RuledOut(other)) RuleOutOnTrail(other);
    });
    return allowed;
}

void CoverSearch::ActivateSymmetries() {
    chosenCount_ = 0;
    for (std::uint32_t r = 1; r <= rows_; ++r)
        if (state_.Chosen(static_cast<std::uint16_t>(r)))
            chosenList_[chosenCount_++] = static_cast<std::uint16_t>(r);
    symmetries_.Activate(chosenList_.first(chosenCount_));
}

void CoverSearch::RuleOutImagesForGood(std::uint16_t row) {
    ActivateSymmetries();
    symmetries_.ForEachImage(row, [&](std::uint16_t image) {
        if (!state_.RuledOut(image) && !state_.Chosen(image)) state_.RuleOut(image);
    });
}

void CoverSearch::RuleOutImages(std::uint16_t row) {
    RuleOutOnTrail(row);
    symmetries_.ForEachImage(row, [&](std::uint16_t image) {
        if (!state_.RuledOut(image)) RuleOutOnTrail(image);
    });
}

bool CoverSearch::Poll() {
    untilPoll_ -= state_.Uncovered() + 1;
    if (untilPoll_ > 0) return false;
    untilPoll_ = kRowsPerPoll;
    halted_ = control_ ? control_->GivesUp(leaf_) : run_.AbortPoint();
    return halted_;
}

std::uint16_t CoverSearch::Branch(std::uint32_t left) {
    std::uint16_t branch = bound_.Branch(left);
    if (branch == 0) return 0;
    const std::uint32_t base = trail_.Mark();
    bound_.ForEachCostly([&](std::uint16_t row) { RuleOutOnTrail(row); });
    if (trail_.Mark() == base) return branch;
    // With rows ruled out, another uncovered row may have fewer candidates left, or none:
    // the search branches on it, or ends here.
    std::uint32_t fewest = state_.Candidates(branch);
    state_.ForEachUncovered([&](std::uint16_t r) {
        if (state_.Candidates(r) < fewest) fewest = state_.Candidates(r), branch = r;
        return fewest > 0;
    });
    return fewest == 0 ? 0 : branch;
}

bool CoverSearch::Complete(std::uint32_t left) {
    // A node the listing reaches: the subtree is listed, and taken as refused here.
    if (listing_ && depth_ == listFrom_ + listDepth_) {
        listing_->insert(listing_->end(), path_.begin() + listFrom_, path_.begin() + depth_);
        return false;
    }
    ++nodes_;
    if (Poll()) return false;
    if (nodes_ > nodeLimit_) {
        overLimit_ = true;
        return false;
    }
    if (state_.Uncovered() == 0) return true;
    if (left == 0) return false;
    const std::uint32_t base = trail_.Mark();
    const std::uint16_t branch = Branch(left);
    if (branch == 0) {
        UndoTo(base);
        return false;
    }
    // Every completion holds a row of the branch row's neighbourhood. Once the completions
    // through one such row are exhausted, it is ruled out for the others, and with it
    // every row onto which a symmetry of what is fixed maps it: the completions through
    // those are the images of the exhausted ones.
    // The candidates with the largest gains first: a completion, where there is one, is
    // found sooner. With one row chosen, though, each candidate refused keeps its kind of
    // pair apart from then on (below): there the smallest gains first, the candidates
    // nearest the chosen row, whose pairs kept apart cut the later searches the most. (A
    // covering found by the local search settles that level without a search.)
    const bool alone = left == topLeft_ && chosenCount_ == 1;
    const bool learning = alone || (left == topLeft_ && pairLearning_);
    std::array<std::uint16_t, kMaxMinus1NeighbourhoodSize> order;
    const std::uint32_t orderCount = OrderCandidates(branch, learning, order);
    // A copy follows its path: the candidates before the path's row are another thread's.
    const std::uint16_t followed = depth_ < followed_.size() ? followed_[depth_] : 0;
    bool found = false;
    for (std::uint16_t candidate : std::span(order).first(orderCount)) {
        if (state_.RuledOut(candidate)) continue;
        const bool elsewhere = followed != 0 && candidate != followed;
        found = !elsewhere && Try(candidate, left, learning);
        if (halted_) return false;  // the lists may be gone with the region
        if (overLimit_) break;
        if (found) {
            completion_[completionSize_++] = candidate;
            break;
        }
        if (candidate == followed) break;
        RuleOutImages(candidate);
        if (learning) LearnFromRefusal(candidate, alone);
    }
    UndoTo(base);
    return found;
}

std::uint32_t CoverSearch::OrderCandidates(
    std::uint16_t branch, bool learning,
    std::span<std::uint16_t, kMaxMinus1NeighbourhoodSize> order) const {
    std::uint32_t count = 0;
    for (std::uint16_t c : state_.Neighbourhood(branch))
        if (!state_.RuledOut(c)) order[count++] = c;
    std::stable_sort(order.begin(), order.begin() + count, [&](std::uint16_t a, std::uint16_t b) {
        return learning ? state_.Gain(a) < state_.Gain(b) : state_.Gain(a) > state_.Gain(b);
    });
    return count;
}

bool CoverSearch::Try(std::uint16_t candidate, std::uint32_t left, bool onThreads) {
    Choose(candidate);
    const std::uint32_t mark = trail_.Mark();
    const std::uint32_t active = symmetries_.Mark();
    RuleOutExcluded(candidate);
    symmetries_.KeepFixing(candidate);
    if (depth_ < path_.size()) path_[depth_] = candidate;
    ++depth_;
    const bool found = onThreads ? CompleteOrSplit(left - 1) : Complete(left - 1);
    --depth_;
    if (halted_) return false;
    UndoTo(mark);
    symmetries_.RestoreTo(active);
    Unchoose(candidate);
    return found;
}

bool CoverSearch::CompleteOrSplit(std::uint32_t left) {
    if (!workers_) return Complete(left);
    // Alone first: most subtrees end within a few nodes, and a split costs more than that.
    nodeLimit_ = std::max(nodes_ + threads_.nodesAlone, threads_.nodesBeforeThreads);
    const bool found = Complete(left);
    nodeLimit_ = UINT64_MAX;
    if (!overLimit_ || halted_) return found;
    overLimit_ = false;
    if (const std::optional<bool> split = CompleteOnThreads(run_, *this, left, *workers_)) {
        ++splits_;
        return *split;
    }
    return Complete(left);
}

bool CoverSearch::ListSubtrees(std::uint32_t left, std::uint32_t depth,
                               std::vector<std::uint16_t>& paths) {
    assert(depth_ + depth <= path_.size());
    listing_ = &paths;
    listFrom_ = depth_;
    listDepth_ = depth;
    completionFrom_ = completionSize_;
    const bool found = Complete(left);
    listing_ = nullptr;
    return found;
}

bool CoverSearch::CompleteSubtree(std::span<const std::uint16_t> path, std::uint32_t left,
                                  std::uint32_t leaf) {
    leaf_ = leaf;
    followed_ = path;
    depth_ = 0;
    completionSize_ = 0;
    const bool found = Complete(left);
    followed_ = {};
    return found;
}

void CoverSearch::TakeCompletion(const CoverSearch& copy) {
    const auto rows = copy.Completion();
    std::copy(rows.begin(), rows.end(), completion_.begin() + completionFrom_);
    completionSize_ = completionFrom_ + copy.completionSize_;
}

void CoverSearch::LearnFromRefusal(std::uint16_t candidate, bool alone) {
    if (alone) {
        // With one row chosen, and nothing ruled out but what no covering holds, no covering
        // of the size holds the chosen row and the candidate, nor any pair that differs like
        // them: from now on such pairs are kept apart, the chosen row's own partners too.
        KeepApartLike(chosenList_[0], candidate);
        RuleOutExcluded(chosenList_[0]);
        return;
    }
    // So with two rows chosen, as the search of them learns: no covering holds them and the
    // candidate, nor three rows like them.
    KeepOffLike(chosenList_[0], chosenList_[1], candidate);
    RuleOutExcluded(chosenList_[0]);
    RuleOutExcluded(chosenList_[1]);
}

}  // namespace engine
