#include "engine/reduction/cover_state.h"

#include <algorithm>
#include <cassert>

namespace engine {

CoverState::CoverState(EngineCall& run, const FullSystem& system,
                       std::span<const std::uint16_t> neighbourhoods)
    : rows_(system.fullSize),
      neighbourhoodSize_(system.neighbourhoodSize),
      neighbourhoods_(neighbourhoods),
      uncovered_(rows_) {
    const std::size_t slots = rows_ + 1;
    if (run.Stopped() || !run.AllocateInto(coverCount_, slots) || !run.AllocateInto(gain_, slots) ||
        !run.AllocateInto(candidates_, slots) || !run.AllocateInto(ruledOut_, slots) ||
        !run.AllocateInto(chosen_, slots) || !run.AllocateInto(uncoveredBits_, slots / 64 + 1))
        return;
    for (std::uint32_t r = 1; r <= rows_; ++r) uncoveredBits_[r / 64] |= std::uint64_t{1} << r % 64;
    std::fill(gain_.begin() + 1, gain_.end(), static_cast<std::int16_t>(neighbourhoodSize_));
    std::fill(candidates_.begin() + 1, candidates_.end(),
              static_cast<std::uint16_t>(neighbourhoodSize_));
}

CoverState::CoverState(EngineCall& run, const CoverState& node)
    : rows_(node.rows_),
      neighbourhoodSize_(node.neighbourhoodSize_),
      neighbourhoods_(node.neighbourhoods_),
      uncovered_(node.uncovered_) {
    // Each list once the ones before it fit.
    const auto copy = [&](auto& list, auto from) {
        if (!run.Stopped() && run.AllocateInto(list, from.size()))
            std::copy(from.begin(), from.end(), list.begin());
    };
    copy(coverCount_, node.coverCount_);
    copy(gain_, node.gain_);
    copy(candidates_, node.candidates_);
    copy(ruledOut_, node.ruledOut_);
    copy(chosen_, node.chosen_);
    copy(uncoveredBits_, node.uncoveredBits_);
}

bool CoverState::Consistent() const {
    std::uint32_t uncovered = 0;
    for (std::uint32_t r = 1; r <= rows_; ++r) {
        const auto row = static_cast<std::uint16_t>(r);
        std::uint32_t covers = 0, candidates = 0;
        std::int32_t gain = 0;
        for (std::uint16_t member : Neighbourhood(row)) {
            covers += chosen_[member];
            candidates += ruledOut_[member] == 0;
            gain += coverCount_[member] == 0;
        }
        const bool bit = (uncoveredBits_[r / 64] >> r % 64 & 1) != 0;
        const std::int32_t ownGain = ruledOut_[r] ? gain - kRuledOutGain : gain;
        if (covers != coverCount_[r] || bit != (covers == 0) || ownGain != gain_[r] ||
            candidates != candidates_[r])
            return false;
        uncovered += covers == 0;
    }
    return uncovered == uncovered_;
}

}  // namespace engine
