#include "engine/reduction/smallest_cover.h"

#include <algorithm>
#include <array>

#include "engine/reduction/cover_search.h"
#include "engine/reduction/local_cover.h"
#include "engine/system/neighbourhoods.h"

namespace engine {
namespace {

// The search's symmetries take at most this many row numbers (2 MB), and at most a
// quarter of the memory free; where that holds only part of the group, up to this many
// symmetries are computed instead (each of their images a few steps, their lists again at
// most a quarter of the memory free).
constexpr std::size_t kMaxSymmetryImages = std::size_t{1} << 20;
constexpr std::size_t kMaxComputedSymmetries = std::size_t{1} << 16;

// Below this many rows the search is short, and keeping its rows off three like refused ones
// costs it more than it saves.
constexpr std::uint32_t kMinRowsKeptOffThree = 128;

// A size's search that took at least this many nodes a row makes the next size's worth a
// local search; it takes at most as many moves at each size as that search took nodes (a
// move costs about as much as a node), and at most this many a row. The next size's search
// takes some ten times as long.
constexpr std::uint32_t kSearchNodesPerRow = 10;
constexpr std::uint32_t kMovesPerRow = 100;

// The entries after the first that an image of the last covering may settle.
constexpr std::uint32_t kImageEntries = 1;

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

// What the search of a size gave.
enum class Outcome { kNone, kFound, kOpen };

// The search of one row more than a size still to be ruled out. Until its first refusal
// every entry takes the first row it tries, so the entries are rows 1.. in order, and every
// refusal at the entry of the first one is a fact about all coverings of the size.
struct Probe {
    // End the search once the entry of a first refusal after the second entry takes a row
    // (kOpen).
    bool stop = false;
    // The entry of the first refusal (0 none) and the row it then took: a probe's outcome;
    // given to a search of the same size, the rows before that one are known refusals there.
    std::uint32_t refused = 0;
    std::uint32_t taken = 0;
    // The rows refused at that entry (a probe's).
    std::span<std::uint16_t> refusedRows;
    std::uint32_t refusedCount = 0;
};

// The first covering of `size` rows, built entry by entry in lexicographic order: an
// entry takes the smallest row after the previous entry with which the remaining
// entries, all above it, can still complete a covering. `known` (size entries) holds a
// completion found on the way, ascending: its smallest row completes the next entry
// without a search. `covering` and `image` (size entries each) hold the last covering
// found and a symmetric image of it. `witness`, where not empty, is a covering of the size
// that holds row 1. kNone when there is none or the call was stopped; kOpen when the probe
// stops.
Outcome FindFirst(EngineCall& run, const FullSystem& system, CoverSearch& search,
                  RowSymmetries& symmetries, std::span<std::uint16_t> chosen,
                  std::span<std::uint16_t> known, std::span<std::uint16_t> covering,
                  std::span<std::uint16_t> image, std::span<const std::uint16_t> witness,
                  Probe& probe) {
    const std::uint32_t rows = system.fullSize;
    std::size_t knownCount = 0;
    // Keeps a covering through the entries so far, given by its other rows.
    const auto knowCovering = [&](std::uint32_t entry, std::span<const std::uint16_t> rest) {
        knownCount = rest.size();
        std::copy(rest.begin(), rest.end(), known.begin());
        std::sort(known.begin(), known.begin() + knownCount);
        std::copy(chosen.begin(), chosen.begin() + entry + 1, covering.begin());
        std::copy(known.begin(), known.begin() + knownCount, covering.begin() + entry + 1);
    };
    const auto tryEntry = [&](std::uint32_t entry, std::uint16_t row) {
        // Each row tried is a step of its own: refusing many in a row takes time too.
        if (run.AbortPoint()) return false;
        chosen[entry] = row;
        search.Choose(row);
        if (knownCount > 0 && known[0] == row) {
            std::copy(known.begin() + 1, known.begin() + knownCount--, known.begin());
            return true;
        }
        if (entry == 0 && !witness.empty()) {
            knowCovering(entry, witness.subspan(1));
            return true;
        }
        // Where a symmetry maps the entries so far onto a set that begins lower, it maps
        // every covering that begins with them onto one that begins lower; none does,
        // or a lower row would have been taken.
        const auto prefix = chosen.first(entry + 1);
        if (symmetries.MapsBelow(prefix)) return false;
        // The rows refused so far are in no covering through the entries: any covering
        // through them will do, a symmetric image of the last one found as well. Only the
        // searches of the first entries take long enough to be worth looking for one.
        if (entry > 0 && entry <= kImageEntries &&
            symmetries.ImageHolding(covering, prefix, image)) {
            const auto rest = std::remove_if(image.begin(), image.end(), [&](std::uint16_t r) {
                return std::find(prefix.begin(), prefix.end(), r) != prefix.end();
            });
            knowCovering(entry, std::span(image.begin(), rest));
            return true;
        }
        if (!search.CanComplete(static_cast<std::uint32_t>(chosen.size()) - entry - 1))
            return false;
        knowCovering(entry, search.Completion());
        return true;
    };
    // Relabelling the alternatives of the matches maps any row to row 1 and preserves
    // distances, so a covering of this size exists only if one holds row 1; and every
    // set that holds row 1 comes before every set that does not.
    const auto size = static_cast<std::uint32_t>(chosen.size());
    if (!tryEntry(0, 1)) return Outcome::kNone;
    for (std::uint32_t entry = 1; entry < size; ++entry) {
        const std::uint32_t left = size - entry - 1;
        // A covering exists, so some row up to rows - left completes it.
        bool placed = false;
        for (std::uint32_t x = chosen[entry - 1] + 1u; x + left <= rows; ++x) {
            const auto row = static_cast<std::uint16_t>(x);
            // An image of a row refused here, ruled out with it.
            if (search.RuledOut(row)) continue;
            const bool knownRefusal = !probe.stop && probe.refused == entry && x < probe.taken;
            placed = !knownRefusal && tryEntry(entry, row);
            if (!search.Ready()) return Outcome::kNone;
            if (placed && probe.stop && probe.refused == entry && entry >= 2) {
                probe.taken = x;
                return Outcome::kOpen;
            }
            if (placed) break;
            if (!knownRefusal) search.Unchoose(row);
            // A covering that held the entries so far and this row would, listed ascending,
            // begin with the entries below some row refused here or at an earlier entry, and
            // that row: none does, so the row is out of every completion from here on, and so
            // is every row onto which a symmetry of the entries maps it.
            search.RuleOut(row);
            search.RuleOutImagesForGood(row);
            if (probe.stop && probe.refused == 0) probe.refused = entry;
            if (probe.stop && probe.refused == entry) probe.refusedRows[probe.refusedCount++] = row;
            // Every refusal holds for every covering of this size: the rows ruled out when it
            // came are in none that holds the entries so far. So no covering holds a pair of
            // rows that differ as row 1 and a row refused as the second entry do, nor three
            // that differ as the first two entries and a row refused as the third.
            if (entry == 1) search.KeepApartLike(1, row);
            if (entry == 2 && rows >= kMinRowsKeptOffThree) search.KeepOffLike(1, chosen[1], row);
        }
        if (!placed) return Outcome::kNone;
    }
    return search.Uncovered() == 0 ? Outcome::kFound : Outcome::kNone;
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

}  // namespace

RowNumberList FindSmallestCover(EngineCall& run, const FullSystem& system) {
    SearchEffort effort;
    return FindSmallestCover(run, system, effort);
}

RowNumberList FindSmallestCover(EngineCall& run, const FullSystem& system, SearchEffort& effort) {
    const std::uint32_t rows = system.fullSize;
    const std::uint32_t neighbourhoodSize = system.neighbourhoodSize;
    // Every row's neighbourhood in ascending order.
    auto neighbourhoods = run.AllocateChecked<std::uint16_t>(rows * neighbourhoodSize);
    if (run.Stopped()) return {};
    const NeighbourhoodWalk walk(system, 1);
    for (std::uint32_t r = 1; r <= rows; ++r) {
        if (run.AbortPoint()) return {};
        std::size_t slot = (r - 1) * neighbourhoodSize;
        walk.ForEach(static_cast<std::uint16_t>(r),
                     [&](std::uint16_t member) { neighbourhoods[slot++] = member; });
        auto own = neighbourhoods.subspan((r - 1) * neighbourhoodSize, neighbourhoodSize);
        std::sort(own.begin(), own.end());
    }
    const std::size_t symmetryBytes = run.Services().heap.FreeTotal() / 4;
    RowSymmetries symmetries(run, system,
                             std::min(kMaxSymmetryImages, symmetryBytes / sizeof(std::uint16_t)),
                             ComputedSymmetries(system, symmetryBytes));
    if (run.Stopped()) return {};
    run.RefreshMemoryView();

    // Room for a covering found fast, moved to hold row 1 (first).
    auto witness = run.AllocateChecked<std::uint16_t>(rows);
    if (run.Stopped()) return {};
    // Room for the rows a probe refuses, taken with the first probe.
    std::span<std::uint16_t> refusedRows;
    // The first covering of a size, in `found` where there is one, and the nodes it took.
    RowNumberList found;
    std::uint64_t nodes = 0;
    const auto attempt = [&](std::uint32_t size, std::span<const std::uint16_t> start, Probe& probe,
                             std::uint32_t refusedBelow, std::span<const std::uint16_t> refused) {
        const Arena::Mark stage = run.Memory().CurrentMark();
        auto chosen = run.AllocateChecked<std::uint16_t>(size);
        if (run.Stopped()) return Outcome::kNone;
        auto known = run.AllocateChecked<std::uint16_t>(size);
        if (run.Stopped()) return Outcome::kNone;
        auto covering = run.AllocateChecked<std::uint16_t>(size);
        if (run.Stopped()) return Outcome::kNone;
        auto image = run.AllocateChecked<std::uint16_t>(size);
        if (run.Stopped()) return Outcome::kNone;
        CoverSearch search(run, system, neighbourhoods, symmetries);
        if (!search.Ready()) return Outcome::kNone;
        KeepOffRefused(system, search, refusedBelow, refused);
        const Outcome outcome = FindFirst(run, system, search, symmetries, chosen, known, covering,
                                          image, start, probe);
        nodes = search.Nodes();
        effort.nodes += nodes;
        // The covering through the row the probe's refusing entry took, so that the search of
        // that size again takes its entries at once.
        if (outcome == Outcome::kOpen) std::copy(covering.begin(), covering.end(), witness.begin());
        if (outcome == Outcome::kFound)
            found = {static_cast<std::uint16_t>(size), chosen};
        else if (!run.Stopped())
            run.Memory().ReleaseTo(stage);
        return outcome;
    };

    const std::uint32_t firstSize = (rows + neighbourhoodSize - 1) / neighbourhoodSize;
    bool longSearch = false;
    for (std::uint32_t size = firstSize;; ++size) {
        run.SearchStage(size, firstSize);
        // Where the search of the size below took long, this one takes longer: a local search
        // may find a covering of this size, whose first entry then needs no search, or of one
        // row more.
        const std::uint64_t moves = std::min<std::uint64_t>(nodes, kMovesPerRow * rows);
        const std::uint32_t reached =
            longSearch ? FindCoverLocally(run, system, neighbourhoods, size, moves, witness) : 0;
        if (run.Stopped()) return {};
        const auto start = witness.first(reached);
        const std::uint16_t pivot = witness[0];
        for (std::uint16_t& row : start) row = symmetries.Exchanged(row, pivot);
        // A covering of this size, moved to hold row 1, and any other row make a covering of
        // one row more that holds both. So where the search of one row more refuses a row at
        // the second entry, no covering of this size exists, and its first covering is the
        // answer; where it refuses rows at entry e, after rows 1..e, no covering of this size
        // holds e of rows 1..e and a refused row, nor any image of them.
        const bool oneMore = reached == size + 1;
        if (oneMore && refusedRows.empty() && !run.AllocateInto(refusedRows, rows)) return {};
        Probe probe{.stop = true, .refusedRows = refusedRows};
        const Outcome probed = oneMore ? attempt(size + 1, start, probe, 0, {}) : Outcome::kNone;
        if (probed == Outcome::kFound && probe.refused == 1) {
            run.SearchStage(size + 1, firstSize);
            return found;
        }
        if (run.Stopped()) return {};
        const std::uint64_t probeNodes = oneMore ? nodes : 0;
        Probe none;
        const bool open = probed == Outcome::kOpen;
        if (attempt(size, reached == size ? start : std::span<const std::uint16_t>(), none,
                    open ? probe.refused : 0,
                    open ? refusedRows.first(probe.refusedCount) : std::span<std::uint16_t>()) ==
            Outcome::kFound)
            return found;
        if (run.Stopped()) return {};
        // The first covering of one row more, found by the probe, or after its refusal.
        if (oneMore) run.SearchStage(size + 1, firstSize);
        if (probed == Outcome::kFound) return found;
        if (oneMore) {
            Probe resumed{.refused = probe.refused, .taken = probe.taken, .refusedRows = {}};
            return attempt(size + 1, start, resumed, 0, {}) == Outcome::kFound ? found
                                                                               : RowNumberList{};
        }
        nodes += probeNodes;
        longSearch = nodes >= std::uint64_t{kSearchNodesPerRow} * rows;
    }
}

}  // namespace engine
