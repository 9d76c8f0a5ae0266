#pragma once
// Anything that shows how far the maximum method's search or the improvement run has got, and
// redraws itself at once: the engine calls it from its keyboard polls while the event loop stands
// still.
#include <chrono>
#include <cstdint>

namespace engine {

struct SearchState {
    std::uint32_t size = 0;           // the number of rows being tried
    std::uint32_t firstSize = 0;      // the sizes from here up to size - 1 have no covering
    std::chrono::seconds elapsed{0};  // since the search began
    std::uint32_t best = 0;           // the rows of the smallest covering found so far, if any
    // The improvement run: firstSize is only the bound below which no covering can be, the
    // sizes above it are not ruled out.
    bool boundOnly = false;
    bool operator==(const SearchState&) const = default;
};

class SearchDisplay {
public:
    virtual ~SearchDisplay() = default;
    virtual void ShowSearch(const SearchState& state) = 0;
};

}  // namespace engine
