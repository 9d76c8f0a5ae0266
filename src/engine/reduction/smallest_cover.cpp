#include "engine/reduction/smallest_cover.h"

#include <algorithm>
#include <array>
#include <optional>

#include "engine/reduction/cover_search.h"
#include "engine/reduction/first_covering.h"
#include "engine/reduction/local_cover.h"
#include "engine/reduction/search_workers.h"
#include "engine/system/neighbourhoods.h"
#include "platform/os/machine_threads.h"

namespace engine {
namespace {

// The search's symmetries take at most this many row numbers (2 MB), and at most a
// quarter of the memory free, up to kSymmetryBytes; where that holds only part of the group,
// up to this many symmetries are computed instead (each of their images a few steps, their
// lists again within that share). A larger table costs the short searches more to build
// than it saves them: the whole group of seven two-way matches, 645,120 images, makes that
// search of 18 nodes take four times as long.
constexpr std::size_t kMaxSymmetryImages = std::size_t{1} << 20;
constexpr std::size_t kMaxComputedSymmetries = std::size_t{1} << 16;
constexpr std::size_t kSymmetryBytes = 625'000;

// A size's search that took at least this many nodes a row makes the next size's worth a
// local search; it takes at most as many moves at each size as that search took nodes (a
// move costs about as much as a node), and at most this many a row. The next size's search
// takes some ten times as long.
constexpr std::uint32_t kSearchNodesPerRow = 10;
constexpr std::uint32_t kMovesPerRow = 100;

// Below this many rows the search is short, and computing a larger group costs it more
// than the group saves (seven two-way matches take three times as long).
constexpr std::uint32_t kMinRowsComputed = 192;

// How many symmetries `bytes` hold as computed ones: a byte a match for each, and as many
// for every row.
std::size_t ComputedSymmetries(const FullSystem& system, std::size_t bytes) {
    if (system.fullSize < kMinRowsComputed) return 0;
    const std::size_t matches = system.multiWayCount;
    const std::size_t digits = std::size_t{system.fullSize} * matches;
    if (bytes <= digits) return 0;
    return std::min(kMaxComputedSymmetries, (bytes - digits) / (matches + sizeof(std::uint16_t)));
}

// Keeps the search's completions off the images of any `entries` of rows 1..entries and a row
// refused after them, where they make a pair or three rows (the caller has shown that no
// covering of one row more holds all of them: then none of this size holds any `entries`, as
// the row left out would complete it).
void KeepOffRefused(const FullSystem& system, CoverSearch& search, std::uint32_t entries,
                    std::span<const std::uint16_t> refused) {
    const bool pairs = entries == 2;
    const bool threes = entries == 3 && system.fullSize >= kMinRowsKeptOffThree;
    if (refused.empty() || (!pairs && !threes)) return;
    if (pairs) search.KeepApartLike(1, 2);
    if (threes) search.KeepOffLike(1, 2, 3);
    for (std::uint16_t row : refused) {
        if (pairs) {
            search.KeepApartLike(1, row);
            search.KeepApartLike(2, row);
        } else {
            search.KeepOffLike(1, 2, row);
            search.KeepOffLike(1, 3, row);
            search.KeepOffLike(2, 3, row);
        }
    }
}

// The sizes from the least the neighbourhoods allow, one after the other, until one has a
// covering: its first one.
class SmallestCoverSearch {
public:
    SmallestCoverSearch(EngineCall& run, const FullSystem& system, SearchEffort& effort,
                        SearchThreads threads)
        : run_(run),
          system_(system),
          effort_(effort),
          threads_(threads),
          workers_(threads.count),
          firstSize_((system.fullSize + system.neighbourhoodSize - 1) / system.neighbourhoodSize) {}

    RowNumberList Find() {
        if (!Prepare()) return {};
        for (std::uint32_t size = firstSize_;; ++size) {
            if (std::optional<RowNumberList> settled = TrySize(size)) return *settled;
            effort_.ruledOut = size;
            longSearch_ = nodes_ >= std::uint64_t{kSearchNodesPerRow} * system_.fullSize;
        }
    }

private:
    // Every row's neighbourhood, the symmetries and room for a covering found fast; false
    // when the call was stopped.
    bool Prepare();
    // The size settled: its first covering, or one row more's, or nothing when the call was
    // stopped; nullopt when the next size must be tried.
    std::optional<RowNumberList> TrySize(std::uint32_t size);
    // Where the search of the size below took long, a covering found by a local search, of
    // this size or one row more, moved to hold row 1 (in witness_): its size, or 0.
    std::uint32_t CoverLocally(std::uint32_t size);
    // The first covering of one row more than the size, none of this size existing.
    RowNumberList OneMore(std::uint32_t size, std::span<const std::uint16_t> start, Outcome probed,
                          const Probe& probe);
    // The search of a size (its first covering in found_), with a covering of it or none in
    // `start`, and the rows refused by a probe of one row more at entry `refusedBelow`.
    Outcome Attempt(std::uint32_t size, std::span<const std::uint16_t> start, Probe& probe,
                    std::uint32_t refusedBelow, std::span<const std::uint16_t> refused);

    EngineCall& run_;
    const FullSystem& system_;
    SearchEffort& effort_;
    // The threads, and the workers that every size's search shares.
    const SearchThreads threads_;
    SearchWorkers workers_;
    const std::uint32_t firstSize_;
    std::span<std::uint16_t> neighbourhoods_;  // every row's, ascending
    std::optional<RowSymmetries> symmetries_;
    // A covering found fast, moved to hold row 1 (first); the rows a probe refuses, taken
    // with the first probe.
    std::span<std::uint16_t> witness_;
    std::span<std::uint16_t> refusedRows_;
    // The first covering of a size, where there is one, and the nodes the last search took.
    RowNumberList found_;
    std::uint64_t nodes_ = 0;
    bool longSearch_ = false;
    // The rows of the smallest covering found so far (0 none), as the search display shows it.
    std::uint32_t best_ = 0;
};

bool SmallestCoverSearch::Prepare() {
    const std::uint32_t rows = system_.fullSize;
    const std::uint32_t neighbourhoodSize = system_.neighbourhoodSize;
    neighbourhoods_ = run_.AllocateChecked<std::uint16_t>(rows * neighbourhoodSize);
    if (run_.Stopped()) return false;
    const NeighbourhoodWalk walk(system_, 1);
    for (std::uint32_t r = 1; r <= rows; ++r) {
        if (run_.AbortPoint()) return false;
        std::size_t slot = (r - 1) * neighbourhoodSize;
        walk.ForEach(static_cast<std::uint16_t>(r),
                     [&](std::uint16_t member) { neighbourhoods_[slot++] = member; });
        auto own = neighbourhoods_.subspan((r - 1) * neighbourhoodSize, neighbourhoodSize);
        std::sort(own.begin(), own.end());
    }
    const std::size_t symmetryBytes =
        std::min(run_.Services().heap.FreeTotal() / 4, kSymmetryBytes);
    symmetries_.emplace(run_, system_,
                        std::min(kMaxSymmetryImages, symmetryBytes / sizeof(std::uint16_t)),
                        ComputedSymmetries(system_, symmetryBytes));
    if (run_.Stopped()) return false;
    run_.RefreshMemoryView();
    witness_ = run_.AllocateChecked<std::uint16_t>(rows);
    return !run_.Stopped();
}

std::uint32_t SmallestCoverSearch::CoverLocally(std::uint32_t size) {
    const std::uint64_t moves = std::min<std::uint64_t>(nodes_, kMovesPerRow * system_.fullSize);
    const std::uint32_t reached =
        longSearch_ ? FindCoverLocally(run_, system_, neighbourhoods_, size, moves, witness_) : 0;
    if (run_.Stopped()) return 0;
    if (reached > 0 && (best_ == 0 || reached < best_)) best_ = effort_.best = reached;
    const std::uint16_t pivot = witness_[0];
    for (std::uint16_t& row : witness_.first(reached)) row = symmetries_->Exchanged(row, pivot);
    return reached;
}

std::optional<RowNumberList> SmallestCoverSearch::TrySize(std::uint32_t size) {
    run_.SearchStage(size, firstSize_, best_);
    // Where the search of the size below took long, this one takes longer: a local search
    // may find a covering of this size, whose first entry then needs no search, or of one
    // row more.
    const std::uint32_t reached = CoverLocally(size);
    if (run_.Stopped()) return RowNumberList{};
    run_.SearchStage(size, firstSize_, best_);
    const auto start = witness_.first(reached);
    // A covering of this size, moved to hold row 1, and any other row make a covering of
    // one row more that holds both. So where the search of one row more refuses a row at
    // the second entry, no covering of this size exists, and its first covering is the
    // answer; where it refuses rows at entry e, after rows 1..e, no covering of this size
    // holds e of rows 1..e and a refused row, nor any image of them.
    const bool oneMore = reached == size + 1;
    if (oneMore && refusedRows_.empty() && !run_.AllocateInto(refusedRows_, system_.fullSize))
        return RowNumberList{};
    Probe probe{.stop = true, .refusedRows = refusedRows_};
    const Outcome probed = oneMore ? Attempt(size + 1, start, probe, 0, {}) : Outcome::kNone;
    if (probed == Outcome::kFound && probe.refused == 1) {
        run_.SearchStage(size + 1, firstSize_, best_);
        return found_;
    }
    if (run_.Stopped()) return RowNumberList{};
    Probe none;
    const bool open = probed == Outcome::kOpen;
    if (Attempt(size, reached == size ? start : std::span<const std::uint16_t>(), none,
                open ? probe.refused : 0,
                open ? refusedRows_.first(probe.refusedCount) : std::span<std::uint16_t>()) ==
        Outcome::kFound)
        return found_;
    if (run_.Stopped()) return RowNumberList{};
    if (oneMore) return OneMore(size, start, probed, probe);
    return std::nullopt;
}

RowNumberList SmallestCoverSearch::OneMore(std::uint32_t size, std::span<const std::uint16_t> start,
                                           Outcome probed, const Probe& probe) {
    // Found by the probe, or after its refusal.
    run_.SearchStage(size + 1, firstSize_, best_);
    if (probed == Outcome::kFound) return found_;
    Probe resumed{.refused = probe.refused, .taken = probe.taken, .refusedRows = {}};
    return Attempt(size + 1, start, resumed, 0, {}) == Outcome::kFound ? found_ : RowNumberList{};
}

Outcome SmallestCoverSearch::Attempt(std::uint32_t size, std::span<const std::uint16_t> start,
                                     Probe& probe, std::uint32_t refusedBelow,
                                     std::span<const std::uint16_t> refused) {
    const Arena::Mark stage = run_.Memory().CurrentMark();
    std::array<std::span<std::uint16_t>, 4> lists;  // chosen, known, covering, image
    for (std::span<std::uint16_t>& list : lists)
        if (!run_.AllocateInto(list, size)) return Outcome::kNone;
    // The nodes before the threads start count from the first size on.
    SearchThreads threads = threads_;
    threads.nodesBeforeThreads -= std::min(threads.nodesBeforeThreads, effort_.nodes);
    CoverSearch search(run_, system_, neighbourhoods_, *symmetries_, threads,
                       threads_.count > 1 ? &workers_ : nullptr);
    if (!search.Ready()) return Outcome::kNone;
    KeepOffRefused(system_, search, refusedBelow, refused);
    const auto& [chosen, known, covering, image] = lists;
    const Outcome outcome = FindFirst(
        {run_, system_, search, *symmetries_, chosen, known, covering, image, start, probe});
    nodes_ = search.Nodes();
    effort_.nodes += nodes_;
    effort_.splits += search.Splits();
    // The covering through the row the probe's refusing entry took, so that the search of
    // that size again takes its entries at once.
    if (outcome == Outcome::kOpen) std::copy(covering.begin(), covering.end(), witness_.begin());
    if (outcome == Outcome::kFound)
        found_ = {static_cast<std::uint16_t>(size), chosen};
    else if (!run_.Stopped())
        run_.Memory().ReleaseTo(stage);
    return outcome;
}

}  // namespace

RowNumberList FindSmallestCover(EngineCall& run, const FullSystem& system) {
    SearchEffort effort;
    return FindSmallestCover(run, system, effort, {.count = os::MachineThreads()});
}

RowNumberList FindSmallestCover(EngineCall& run, const FullSystem& system, SearchEffort& effort,
                                SearchThreads threads) {
    return SmallestCoverSearch(run, system, effort, threads).Find();
}

}  // namespace engine
