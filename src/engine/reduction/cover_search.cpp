#include "engine/reduction/cover_search.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <numeric>
#include <utility>

#include "engine/system/neighbourhoods.h"

namespace engine {
namespace {

// A node of the search scans the uncovered rows. The keyboard is polled once the nodes
// since the last poll have scanned this many: often enough to stop within a millisecond or so,
// seldom enough that a poll costs nothing beside the search.
constexpr std::int64_t kRowsPerPoll = 8192;

// Added to the gain of a row ruled out, so that it never counts as the largest.
constexpr std::int16_t kRuledOutGain = 0x4000;
// The slack of a row ruled out: never the least.
constexpr std::int32_t kNeverLeast = INT32_MAX;

// Room for this many active symmetries besides the group's own.
constexpr std::size_t kExtraActive = 4096;

// The nodes a search with two rows chosen takes, by row, before it goes on learning.
constexpr std::uint32_t kNodesBeforeLearningPerRow = 10;

// The rows' alternatives take at most this share of the memory free.
constexpr std::size_t kDigitsShareOfFree = 8;

}  // namespace

CoverSearch::CoverSearch(EngineCall& run, const FullSystem& system,
                         std::span<const std::uint16_t> neighbourhoods,
                         const RowSymmetries& symmetries)
    : run_(run),
      system_(system),
      rows_(system.fullSize),
      neighbourhoodSize_(system.neighbourhoodSize),
      neighbourhoods_(neighbourhoods),
      symmetries_(symmetries),
      uncovered_(rows_),
      unitWeight_(1) {
    const std::size_t slots = rows_ + 1;  // by row number, slot 0 unused
    std::span<std::uint16_t> trailRoom;
    if (!run.AllocateInto(coverCount_, slots) || !run.AllocateInto(gain_, slots) ||
        !run.AllocateInto(candidates_, slots) || !run.AllocateInto(ruledOut_, slots) ||
        !run.AllocateInto(chosen_, slots) || !run.AllocateInto(trailRoom, slots) ||
        !run.AllocateInto(completion_, rows_) || !run.AllocateInto(slack_, slots) ||
        !run.AllocateInto(uncoveredBits_, slots / 64 + 1) ||
        !run.AllocateInto(chosenList_, rows_) || !run.AllocateInto(exchangedChosen_, rows_) ||
        !run.AllocateInto(exchanges_, std::size_t{rows_} * (kPivotSlots - 1)) ||
        !run.AllocateInto(active_, std::size_t{symmetries.Count()} + kExtraActive))
        return;
    trail_ = RuledOutTrail(trailRoom);
    // The alternatives of every row and the rows chosen, for keeping completions off three
    // rows like others: only where they take little of the memory free (the search of a
    // system that large would not end anyway).
    const std::size_t digitBytes = std::size_t{rows_} * system.multiWayCount;
    if (digitBytes <= run.Services().heap.FreeTotal() / kDigitsShareOfFree &&
        (!run.AllocateInto(digits_, digitBytes) || !run.AllocateInto(chosenRows_, rows_)))
        return;
    for (std::uint32_t r = 1; r <= rows_ && !digits_.empty(); ++r)
        for (std::uint32_t k = 0; k < system.multiWayCount; ++k)
            digits_[(r - 1) * system.multiWayCount + k] =
                static_cast<std::uint8_t>((r - 1) / system.placeValue[k] % system.multiWayWays[k]);
    for (std::uint32_t r = 1; r <= rows_; ++r) uncoveredBits_[r / 64] |= std::uint64_t{1} << r % 64;
    for (std::uint32_t k = system.multiWayCount; k-- > 0;) {
        twoWayFrom_[k] = twoWayFrom_[k + 1];
        threeWayFrom_[k] = threeWayFrom_[k + 1];
        ++(system.multiWayWays[k] == 2 ? twoWayFrom_ : threeWayFrom_)[k];
    }
    std::fill(gain_.begin() + 1, gain_.end(), static_cast<std::int16_t>(neighbourhoodSize_));
    std::fill(candidates_.begin() + 1, candidates_.end(),
              static_cast<std::uint16_t>(neighbourhoodSize_));
    for (std::int64_t g = 2; g <= neighbourhoodSize_; ++g) unitWeight_ = std::lcm(unitWeight_, g);
    for (std::uint32_t g = 1; g <= neighbourhoodSize_; ++g)
        shareOfGain_[g] = static_cast<std::int32_t>(unitWeight_ / g);
}

void CoverSearch::Choose(std::uint16_t row) {
    chosen_[row] = 1;
    if (!chosenRows_.empty()) chosenRows_[chosenRowCount_++] = row;
    for (std::uint16_t member : Neighbourhood(row))
        if (coverCount_[member]++ == 0) {
            --uncovered_;
            uncoveredBits_[member / 64] &= ~(std::uint64_t{1} << member % 64);
            for (std::uint16_t holder : Neighbourhood(member)) --gain_[holder];
        }
}

void CoverSearch::Unchoose(std::uint16_t row) {
    chosen_[row] = 0;
    if (!chosenRows_.empty()) {
        --chosenRowCount_;
        *std::find(chosenRows_.begin(), chosenRows_.begin() + chosenRowCount_, row) =
            chosenRows_[chosenRowCount_];
    }
    for (std::uint16_t member : Neighbourhood(row))
        if (--coverCount_[member] == 0) {
            ++uncovered_;
            uncoveredBits_[member / 64] |= std::uint64_t{1} << member % 64;
            for (std::uint16_t holder : Neighbourhood(member)) ++gain_[holder];
        }
}

void CoverSearch::RuleOut(std::uint16_t row) {
    assert(!ruledOut_[row]);
    ruledOut_[row] = 1;
    gain_[row] = static_cast<std::int16_t>(gain_[row] - kRuledOutGain);
    for (std::uint16_t member : Neighbourhood(row)) --candidates_[member];
}

void CoverSearch::Readmit(std::uint16_t row) {
    assert(ruledOut_[row]);
    ruledOut_[row] = 0;
    gain_[row] = static_cast<std::int16_t>(gain_[row] + kRuledOutGain);
    for (std::uint16_t member : Neighbourhood(row)) ++candidates_[member];
}

void CoverSearch::RuleOutOnTrail(std::uint16_t row) {
    RuleOut(row);
    trail_.Push(row);
}

void CoverSearch::UndoTo(std::uint32_t mark) {
    trail_.UndoTo(mark, [&](std::uint16_t row) { Readmit(row); });
}

bool CoverSearch::CanComplete(std::uint32_t left) {
    topLeft_ = left;
    ActivateSymmetries();
    completionSize_ = 0;
    const std::uint32_t base = trail_.Mark();
    const bool allowed = std::all_of(chosenList_.begin(), chosenList_.begin() + chosenCount_,
                                     [&](std::uint16_t row) { return RuleOutExcluded(row); });
    // With two rows chosen, a completion, where there is one, is mostly found within a few
    // nodes; where none is found within them, there is likely none, and the candidates go
    // nearest first, each refusal keeping its kind of three rows off (below).
    pairLearning_ = false;
    if (chosenCount_ == 2 && !digits_.empty())
        nodeLimit_ = nodes_ + std::uint64_t{kNodesBeforeLearningPerRow} * rows_;
    bool found = allowed && Complete(left);
    nodeLimit_ = UINT64_MAX;
    if (overLimit_ && !run_.Stopped()) {
        overLimit_ = false;
        pairLearning_ = true;
        found = Complete(left);
    }
    if (run_.Stopped()) return false;
    UndoTo(base);
    return found;
}

void CoverSearch::KeepApartLike(std::uint16_t a, std::uint16_t b) {
    std::uint32_t ways = 0;
    std::array<std::uint32_t, 4> differing{};
    for (std::uint32_t k = 0; k < system_.multiWayCount; ++k) {
        const std::uint32_t place = system_.placeValue[k];
        const std::uint32_t matchWays = system_.multiWayWays[k];
        if ((a - 1u) / place % matchWays == (b - 1u) / place % matchWays) continue;
        ++differing[matchWays];
        ways = matchWays;
    }
    if (differing[2] + differing[3] == 1) {
        KeepApart(ways);
    } else {
        farApart_[differing[2]] =
            static_cast<std::uint16_t>(farApart_[differing[2]] | 1u << differing[3]);
        anyFarApart_ = true;
    }
}

void CoverSearch::KeepOffLike(std::uint16_t a, std::uint16_t b, std::uint16_t c) {
    if (digits_.empty()) return;
    const std::uint32_t matches = system_.multiWayCount;
    const std::array<std::uint16_t, 3> rows{a, b, c};
    std::array<std::uint32_t, 3> order{0, 1, 2};
    do {
        TripleShape shape{};
        for (std::uint32_t k = 0; k < matches; ++k) {
            const auto digit = [&](std::uint32_t i) {
                return digits_[(rows[order[i]] - 1u) * matches + k];
            };
            const std::uint8_t x = digit(0), y = digit(1), z = digit(2);
            auto& counts = shape.counts[system_.multiWayWays[k] - 2];
            if (x == y && y == z) continue;
            ++counts[y == z ? 0 : x == z ? 1 : x == y ? 2 : 3];
        }
        const auto shapes = std::span(tripleShapes_).first(tripleShapeCount_);
        if (std::find(shapes.begin(), shapes.end(), shape) == shapes.end() &&
            tripleShapeCount_ < kMaxTripleShapes)
            tripleShapes_[tripleShapeCount_++] = shape;
    } while (std::next_permutation(order.begin(), order.end()));
    const auto shapes = std::span(tripleShapes_).first(tripleShapeCount_);
    std::stable_sort(shapes.begin(), shapes.end(), [](const TripleShape& p, const TripleShape& q) {
        return p.PairKey() < q.PairKey();
    });
    std::uint32_t next = 0;
    for (std::uint32_t key = 0; key < shapesFrom_.size(); ++key) {
        shapesFrom_[key] = static_cast<std::uint16_t>(next);
        while (next < tripleShapeCount_ && tripleShapes_[next].PairKey() == key) ++next;
    }
}

template <typename Visit>
void CoverSearch::ForEachThirdKeptOff(std::uint16_t row, std::uint16_t chosen, Visit visit) const {
    const std::uint32_t matches = system_.multiWayCount;
    const std::uint8_t* x = &digits_[(row - 1u) * matches];
    const std::uint8_t* y = &digits_[(chosen - 1u) * matches];
    // By the ways of the matches: in how many the two rows differ; and by match, in how many
    // of those after it of as many ways they are alike.
    std::array<std::uint32_t, 2> differing{};
    std::array<std::uint32_t, 2> alike{};
    std::array<std::uint8_t, kMaxMatches> alikeAfter{};
    for (std::uint32_t k = matches; k-- > 0;) {
        const std::uint32_t w = system_.multiWayWays[k] - 2;
        alikeAfter[k] = static_cast<std::uint8_t>(alike[w]);
        ++(x[k] != y[k] ? differing : alike)[w];
    }
    const std::uint32_t key = differing[0] * kPairKeys + differing[1];
    for (std::uint32_t s = shapesFrom_[key]; s < shapesFrom_[key + 1]; ++s) {
        const TripleShape& shape = tripleShapes_[s];
        // Match by match from k: the third row so far (`at`); `left` holds how many of the
        // matches still to come must be ones where x alone differs, y alone, the third row
        // alone, and all three.
        auto left = shape.counts;
        const auto walk = [&](const auto& self, std::uint32_t k, std::uint32_t at) -> void {
            if (k == matches) {
                if (left[0][2] == 0 && left[1][2] == 0) visit(static_cast<std::uint16_t>(at));
                return;
            }
            const std::uint32_t ways = system_.multiWayWays[k];
            auto& counts = left[ways - 2];
            const std::uint32_t place = system_.placeValue[k];
            const std::uint32_t own = x[k];
            const auto branch = [&](std::uint8_t& count, std::uint32_t digit) {
                if (count == 0) return;
                --count;
                self(self, k + 1, at + digit * place - own * place);
                ++count;
            };
            if (x[k] == y[k]) {
                // The third row alike: only while enough matches alike are left for the rest
                // in which it alone differs.
                if (counts[2] <= alikeAfter[k]) self(self, k + 1, at);
                for (std::uint32_t d = 0; d < ways; ++d)
                    if (d != own) branch(counts[2], d);
            } else {
                branch(counts[0], y[k]);
                branch(counts[1], own);
                if (ways == 3) branch(counts[3], 3 - own - y[k]);
            }
        };
        walk(walk, 0, row);
    }
}

template <typename Visit>
void CoverSearch::ForEachFarApart(std::uint16_t row, Visit visit) const {
    // Match by match from `k`: the row so far, and the matches it differs in so far.
    const auto walk = [&](const auto& self, std::uint32_t k, std::uint32_t at, std::uint32_t two,
                          std::uint32_t three) -> void {
        if (k == system_.multiWayCount) {
            if (two + three >= 2 && (farApart_[two] >> three & 1) != 0)
                visit(static_cast<std::uint16_t>(at));
            return;
        }
        // Only where some pair kept apart still lies ahead.
        std::uint32_t reach = 0;
        for (std::uint32_t t = two; t <= two + twoWayFrom_[k]; ++t) reach |= farApart_[t];
        if ((reach >> three & ((2u << threeWayFrom_[k]) - 1)) == 0) return;
        self(self, k + 1, at, two, three);
        const std::uint32_t ways = system_.multiWayWays[k];
        const std::uint32_t place = system_.placeValue[k];
        const std::uint32_t digit = (row - 1u) / place % ways;
        const std::uint32_t first = at - digit * place;
        for (std::uint32_t a = 0; a < ways; ++a)
            if (a != digit)
                self(self, k + 1, first + a * place, two + (ways == 2), three + (ways == 3));
    };
    walk(walk, 0, row, 0, 0);
}

bool CoverSearch::RuleOutExcluded(std::uint16_t row) {
    bool allowed = true;
    const auto exclude = [&](std::uint16_t other) {
        if (chosen_[other]) allowed = false;
        if (!ruledOut_[other]) RuleOutOnTrail(other);
    };
    ForEachNeighbour(row, apartWays_, [&](std::uint16_t other, std::uint32_t) { exclude(other); });
    if (anyFarApart_) ForEachFarApart(row, exclude);
    // The row and a chosen one as two of three rows kept off: the third.
    if (tripleShapeCount_ > 0)
        for (std::uint16_t other : chosenRows_.first(chosenRowCount_))
            if (other != row) ForEachThirdKeptOff(row, other, exclude);
    return allowed;
}

void CoverSearch::ActivateSymmetries() {
    chosenCount_ = 0;
    for (std::uint32_t r = 1; r <= rows_; ++r)
        if (chosen_[r]) chosenList_[chosenCount_++] = static_cast<std::uint16_t>(r);
    const std::uint32_t chosenCount = chosenCount_;
    const auto chosenRows = chosenList_.first(chosenCount);
    // The group's symmetries, then, while few rows are chosen (later, hardly any symmetry
    // maps them onto themselves), those after an exchange that takes another chosen row to
    // row 1.
    activeCount_ = 0;
    // Activates the symmetries of the slot, given the chosen rows after its exchange;
    // whether there were any.
    const auto activate = [&](std::uint32_t slot, std::span<const std::uint16_t> exchanged) {
        const std::uint32_t before = activeCount_;
        for (std::uint32_t s = 0; s < symmetries_.Count() && activeCount_ < active_.size(); ++s)
            if (std::all_of(exchanged.begin(), exchanged.end(),
                            [&](std::uint16_t r) { return chosen_[symmetries_.Image(s, r)] != 0; }))
                active_[activeCount_++] = s * kPivotSlots + slot;
        return activeCount_ > before;
    };
    activate(0, chosenRows);
    const auto exchanged = exchangedChosen_.first(chosenCount);
    std::uint32_t slot = 1;
    for (std::uint16_t pivot : chosenRows) {
        if (slot == kPivotSlots || chosenCount > kPivotSlots) break;
        if (pivot == 1) continue;
        std::transform(chosenRows.begin(), chosenRows.end(), exchanged.begin(),
                       [&](std::uint16_t r) { return symmetries_.Exchanged(r, pivot); });
        if (!activate(slot, exchanged)) continue;
        for (std::uint32_t r = 1; r <= rows_; ++r)
            exchanges_[(slot - 1) * rows_ + r - 1] =
                symmetries_.Exchanged(static_cast<std::uint16_t>(r), pivot);
        ++slot;
    }
}

void CoverSearch::RuleOutImagesForGood(std::uint16_t row) {
    ActivateSymmetries();
    for (std::uint32_t i = 0; i < activeCount_; ++i) {
        const std::uint16_t image = ImageOf(active_[i], row);
        if (!ruledOut_[image] && !chosen_[image]) RuleOut(image);
    }
}

void CoverSearch::RuleOutImages(std::uint16_t row) {
    RuleOutOnTrail(row);
    for (std::uint32_t i = 0; i < activeCount_; ++i) {
        const std::uint16_t image = ImageOf(active_[i], row);
        if (!ruledOut_[image]) RuleOutOnTrail(image);
    }
}

std::uint32_t CoverSearch::KeepingInPlace(std::uint16_t row) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < activeCount_; ++i)
        if (ImageOf(active_[i], row) == row) std::swap(active_[i], active_[kept++]);
    return kept;
}

bool CoverSearch::Poll() {
    untilPoll_ -= uncovered_ + 1;
    if (untilPoll_ > 0) return false;
    untilPoll_ = kRowsPerPoll;
    return run_.AbortPoint();
}

std::uint16_t CoverSearch::BranchRow(std::uint32_t left) {
    // With the neighbourhood's size known when compiling, the loops over a neighbourhood
    // unroll (17 rows at most: kMaxMinus1NeighbourhoodSize).
    using Branching = std::uint16_t (CoverSearch::*)(std::uint32_t);
    static constexpr auto kBySize = []<std::size_t... less>(std::index_sequence<less...>) {
        return std::array<Branching, sizeof...(less)>{&CoverSearch::BranchRowOf<less + 1>...};
    }
    (std::make_index_sequence<kMaxMinus1NeighbourhoodSize>{});
    return (this->*kBySize[neighbourhoodSize_ - 1])(left);
}

template <std::uint32_t kSize>
std::uint16_t CoverSearch::BranchRowOf(std::uint32_t left) {
    // A lower bound on the rows still needed, from weights on the uncovered rows under
    // which no row that may still be chosen covers more than 1 in all: each uncovered row
    // first gets 1 / (largest gain among the rows that may cover it), then, row by row,
    // whatever all of those rows still leave. The weights only grow: the bound is
    // exceeded as soon as their sum is.
    const std::int64_t bound = static_cast<std::int64_t>(left) * unitWeight_;
    const auto unit = static_cast<std::int32_t>(unitWeight_);
    for (std::uint32_t r = 1; r <= rows_; ++r) slack_[r] = ruledOut_[r] ? kNeverLeast : unit;
    std::uint16_t branch = 0;
    std::uint32_t fewest = UINT32_MAX;  // of the branch row's candidates, then gains
    std::int64_t weight = 0;
    const auto share = [&](std::uint16_t r) {
        const std::uint32_t count = candidates_[r];
        if (count == 0) return false;
        const std::span<const std::uint16_t, kSize> neighbourhood(
            neighbourhoods_.data() + (r - 1u) * kSize, kSize);
        std::int32_t largest = 1;
#pragma GCC unroll 17
        for (std::uint16_t c : neighbourhood) largest = std::max<std::int32_t>(largest, gain_[c]);
        // The fewest candidates first; among as few, the row that one of them covers
        // with the most others.
        const std::uint32_t key = count * 32 + 31 - static_cast<std::uint32_t>(largest);
        if (key < fewest) fewest = key, branch = r;
        const std::int32_t part = shareOfGain_[largest];
        weight += part;
        if (weight > bound) return false;
#pragma GCC unroll 17
        for (std::uint16_t c : neighbourhood) slack_[c] -= part;
        return true;
    };
    const auto raise = [&](std::uint16_t r) {
        const std::span<const std::uint16_t, kSize> neighbourhood(
            neighbourhoods_.data() + (r - 1u) * kSize, kSize);
        std::int32_t least = kNeverLeast;
#pragma GCC unroll 17
        for (std::uint16_t c : neighbourhood) least = std::min(least, slack_[c]);
        if (least == 0) return true;
        weight += least;
        if (weight > bound) return false;
        for (std::uint16_t c : neighbourhood) slack_[c] -= least;
        return true;
    };
    const bool within = ForEachUncovered(share) && ForEachUncovered(raise);
    if (!within) return 0;
    gap_ = bound - weight;
    return branch;
}

void CoverSearch::RuleOutCostly() {
    // Under the weights of the bound, any completion's rows leave together at most the gap
    // of their capacity unused: a row that alone leaves more is in none of them. (One
    // that covers nothing uncovered is in none that needs all its rows anyway.)
    for (std::uint32_t r = 1; r <= rows_; ++r)
        if (gain_[r] > 0 && slack_[r] > gap_) RuleOutOnTrail(static_cast<std::uint16_t>(r));
}

bool CoverSearch::Complete(std::uint32_t left) {
    ++nodes_;
    if (Poll()) return false;
    if (nodes_ > nodeLimit_) {
        overLimit_ = true;
        return false;
    }
    if (uncovered_ == 0) return true;
    if (left == 0) return false;
    std::uint16_t branch = BranchRow(left);
    if (branch == 0) return false;
    const std::uint32_t base = trail_.Mark();
    RuleOutCostly();
    // With rows ruled out, another uncovered row may have fewer candidates left, or none:
    // the search branches on it, or ends here.
    if (trail_.Mark() > base) {
        std::uint32_t fewest = candidates_[branch];
        ForEachUncovered([&](std::uint16_t r) {
            if (candidates_[r] < fewest) fewest = candidates_[r], branch = r;
            return fewest > 0;
        });
        if (fewest == 0) {
            UndoTo(base);
            return false;
        }
    }
    // Every completion holds a row of the branch row's neighbourhood. Once the completions
    // through one such row are exhausted, it is ruled out for the others, and with it
    // every row onto which a symmetry of what is fixed maps it: the completions through
    // those are the images of the exhausted ones.
    const std::uint32_t active = activeCount_;
    bool found = false;
    // The candidates with the largest gains first: a completion, where there is one, is
    // found sooner. With one row chosen, though, each candidate refused keeps its kind of
    // pair apart from then on (below): there the smallest gains first, the candidates
    // nearest the chosen row, whose pairs kept apart cut the later searches the most. (A
    // covering found by the local search settles that level without a search.)
    const bool alone = left == topLeft_ && chosenCount_ == 1;
    const bool learning = alone || (left == topLeft_ && pairLearning_);
    std::array<std::uint16_t, kMaxMinus1NeighbourhoodSize> order;
    std::uint32_t orderCount = 0;
    for (std::uint16_t c : Neighbourhood(branch))
        if (!ruledOut_[c]) order[orderCount++] = c;
    std::stable_sort(order.begin(), order.begin() + orderCount,
                     [&](std::uint16_t a, std::uint16_t b) {
                         return learning ? gain_[a] < gain_[b] : gain_[a] > gain_[b];
                     });
    for (std::uint16_t candidate : std::span(order).first(orderCount)) {
        if (ruledOut_[candidate]) continue;
        Choose(candidate);
        const std::uint32_t excludedBase = trail_.Mark();
        RuleOutExcluded(candidate);
        activeCount_ = KeepingInPlace(candidate);
        found = Complete(left - 1);
        if (run_.Stopped()) return false;  // the lists are gone with the region
        UndoTo(excludedBase);
        activeCount_ = active;
        Unchoose(candidate);
        if (overLimit_) break;
        if (found) {
            completion_[completionSize_++] = candidate;
            break;
        }
        RuleOutImages(candidate);
        // With one row chosen, and nothing ruled out but what no covering holds, no covering
        // of the size holds the chosen row and the candidate, nor any pair that differs like
        // them: from now on such pairs are kept apart, the chosen row's own partners too.
        if (alone) {
            KeepApartLike(chosenList_[0], candidate);
            RuleOutExcluded(chosenList_[0]);
        }
        // So with two rows chosen, as the search of them learns: no covering holds them and
        // the candidate, nor three rows like them.
        if (learning && !alone) {
            KeepOffLike(chosenList_[0], chosenList_[1], candidate);
            RuleOutExcluded(chosenList_[0]);
            RuleOutExcluded(chosenList_[1]);
        }
    }
    UndoTo(base);
    return found;
}

}  // namespace engine
