#include "engine/reduction/symmetry_filter.h"

#include <algorithm>
#include <cassert>
#include <utility>

namespace engine {
namespace {

// Room for this many active symmetries besides the group's own.
constexpr std::size_t kExtraActive = 4096;

}  // namespace

SymmetryFilter::SymmetryFilter(EngineCall& run, const RowSymmetries& symmetries,
                               const CoverState& state)
    : symmetries_(symmetries), state_(state), rows_(state.Rows()) {
    if (run.Stopped()) return;
    if (!run.AllocateInto(exchangedChosen_, rows_) ||
        !run.AllocateInto(exchanges_, std::size_t{rows_} * (kPivotSlots - 1)))
        return;
    run.AllocateInto(active_, std::size_t{symmetries.Count()} + kExtraActive);
}

SymmetryFilter::SymmetryFilter(EngineCall& run, const SymmetryFilter& node, const CoverState& state)
    : symmetries_(node.symmetries_),
      state_(state),
      rows_(node.rows_),
      exchanges_(node.exchanges_),
      chosen_(node.chosen_) {
    if (run.Stopped() || !run.AllocateInto(active_, std::max(node.activeCount_, 1u))) return;
    std::copy(node.active_.begin(), node.active_.begin() + node.activeCount_, active_.begin());
    activeCount_ = node.activeCount_;
}

void SymmetryFilter::Activate(std::span<const std::uint16_t> chosen) {
    assert(!exchangedChosen_.empty());
    chosen_ = chosen;
    const auto chosenCount = static_cast<std::uint32_t>(chosen.size());
    // The group's symmetries, then, while few rows are chosen (later, hardly any symmetry
    // maps them onto themselves), those after an exchange that takes another chosen row to
    // row 1.
    activeCount_ = 0;
    ActivateSlot(0, chosen);
    const auto exchanged = exchangedChosen_.first(chosenCount);
    std::uint32_t slot = 1;
    for (std::uint16_t pivot : chosen) {
        if (slot == kPivotSlots || chosenCount > kPivotSlots) break;
        if (pivot == 1) continue;
        std::transform(chosen.begin(), chosen.end(), exchanged.begin(),
                       [&](std::uint16_t r) { return symmetries_.Exchanged(r, pivot); });
        if (!ActivateSlot(slot, exchanged)) continue;
        for (std::uint32_t r = 1; r <= rows_; ++r)
            exchanges_[(slot - 1) * rows_ + r - 1] =
                symmetries_.Exchanged(static_cast<std::uint16_t>(r), pivot);
        ++slot;
    }
    assert(MapChosenOntoChosen());
}

bool SymmetryFilter::ActivateSlot(std::uint32_t slot, std::span<const std::uint16_t> exchanged) {
    const std::uint32_t before = activeCount_;
    for (std::uint32_t s = 0; s < symmetries_.Count() && activeCount_ < active_.size(); ++s)
        if (std::all_of(exchanged.begin(), exchanged.end(),
                        [&](std::uint16_t r) { return state_.Chosen(symmetries_.Image(s, r)); }))
            active_[activeCount_++] = s * kPivotSlots + slot;
    return activeCount_ > before;
}

void SymmetryFilter::KeepFixing(std::uint16_t row) {
    std::uint32_t kept = 0;
    for (std::uint32_t i = 0; i < activeCount_; ++i)
        if (ImageOf(active_[i], row) == row) std::swap(active_[i], active_[kept++]);
    activeCount_ = kept;
    assert(MapChosenOntoChosen());
}

bool SymmetryFilter::MapChosenOntoChosen() const {
    for (std::uint32_t i = 0; i < activeCount_; ++i)
        for (std::uint16_t row : chosen_)
            if (!state_.Chosen(ImageOf(active_[i], row))) return false;
    return true;
}

}  // namespace engine
