#pragma once
// The first covering of a given size in the enumeration order, found entry by entry: the
// search that the maximum method runs for each size it tries, and its probe.
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/reduction/cover_search.h"
#include "engine/reduction/row_symmetries.h"
#include "engine/system/full_system.h"

namespace engine {

// Below this many rows the search is short, and keeping its rows off three like refused ones
// costs it more than it saves.
inline constexpr std::uint32_t kMinRowsKeptOffThree = 128;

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

// What the search of one size works with. The lists have one entry for each row of the
// covering: `chosen` the entries so far, then the covering found; `known` a completion found
// on the way, ascending (its smallest row completes the next entry without a search);
// `covering` and `image` the last covering found and a symmetric image of it. `witness`,
// where not empty, is a covering of the size that holds row 1.
struct SizeSearch {
    EngineCall& run;
    const FullSystem& system;
    CoverSearch& search;
    RowSymmetries& symmetries;
    std::span<std::uint16_t> chosen;
    std::span<std::uint16_t> known;
    std::span<std::uint16_t> covering;
    std::span<std::uint16_t> image;
    std::span<const std::uint16_t> witness;
    Probe& probe;
};

// The first covering of the lists' size, built entry by entry in lexicographic order: an
// entry takes the smallest row after the previous entry with which the remaining entries,
// all above it, can still complete a covering. kFound with the covering in `chosen`; kNone
// when there is none or the call was stopped; kOpen when the probe stops.
Outcome FindFirst(const SizeSearch& size);

}  // namespace engine
