#pragma once
// The rows of a full system with their neighbourhoods within one or two wrong matches, as the
// local search walks them: each member of a row's neighbourhood in turn, or one drawn at
// random, without a list of them.
#include <array>
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/reduction/xorshift.h"
#include "engine/system/full_system.h"
#include "engine/system/neighbourhoods.h"

namespace engine {

class HammingSpace {
public:
    HammingSpace(EngineCall& run, const FullSystem& system, int radius);

    std::uint32_t Rows() const { return system_.fullSize; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(steps_.size()); }
    template <typename Visit>
    void ForEach(std::uint16_t row, Visit&& visit) const {
        walk_.ForEach(row, visit);
    }
    std::uint16_t RandomNeighbour(std::uint16_t row, Xorshift64& random) const {
        return Apply(row, steps_[random.Below(Size())]);
    }

private:
    // One changed alternative of a row: at a multi-way match, this many alternatives further
    // on (0 for no change); a member of a neighbourhood is at most two of them away.
    struct Change {
        std::uint8_t match = 0;
        std::uint8_t step = 0;
    };
    using NeighbourStep = std::array<Change, 2>;

    static Change Of(int match, int step) {
        return {static_cast<std::uint8_t>(match), static_cast<std::uint8_t>(step)};
    }
    std::uint16_t Apply(std::uint16_t row, const NeighbourStep& step) const;

    const FullSystem& system_;
    const NeighbourhoodWalk walk_;
    std::span<NeighbourStep> steps_;  // empty when the call's memory refused them
};

}  // namespace engine
