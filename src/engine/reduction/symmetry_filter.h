#pragma once
// The symmetries under which the completion search tries only one of the rows that they map
// onto each other: those that map the rows chosen when the search began onto themselves
// (the group's, and while few rows are chosen, those after an exchange that takes a chosen
// row to row 1), narrowed at each level to those that keep the row chosen there in place.
// The rows ruled out for good, and the rows each level refuses with their images, are then
// mapped onto rows ruled out too.
//
// Invariant (checked on activating and on narrowing): every active symmetry maps the rows
// chosen when it was activated onto themselves, and keeps every row chosen since in place.
#include <cstdint>
#include <span>

#include "engine/call/engine_call.h"
#include "engine/reduction/cover_state.h"
#include "engine/reduction/row_symmetries.h"

namespace engine {

class SymmetryFilter {
public:
    // Stops the call when the lists do not fit.
    SymmetryFilter(EngineCall& run, const RowSymmetries& symmetries, const CoverState& state);
    // The node's active symmetries, over the state of a copy of it, for a search of part of
    // its subtree on another thread: it narrows and restores them, never activates others
    // (the exchanges and the chosen rows stay the node's, unchanged while it waits).
    SymmetryFilter(EngineCall& run, const SymmetryFilter& node, const CoverState& state);

    // Activates the symmetries that map the chosen rows, `chosen` (ascending), onto
    // themselves.
    void Activate(std::span<const std::uint16_t> chosen);
    // Keeps active only the symmetries that keep the row, just chosen, in place; Mark() before
    // and RestoreTo() after give back the others.
    void KeepFixing(std::uint16_t row);
    std::uint32_t Mark() const { return activeCount_; }
    void RestoreTo(std::uint32_t mark) { activeCount_ = mark; }
    // Calls visit(image) for the image of the row under every active symmetry.
    template <typename Visit>
    void ForEachImage(std::uint16_t row, Visit visit) const {
        for (std::uint32_t i = 0; i < activeCount_; ++i) visit(ImageOf(active_[i], row));
    }

private:
    // An active symmetry is a group symmetry s after exchange e (0 none), as
    // s * kPivotSlots + e.
    static constexpr std::uint32_t kPivotSlots = 4;
    // Active symmetry a maps the row onto ImageOf(a, row).
    std::uint16_t ImageOf(std::uint32_t a, std::uint16_t row) const {
        const std::uint32_t slot = a % kPivotSlots;
        if (slot != 0) row = exchanges_[(slot - 1) * rows_ + row - 1u];
        return symmetries_.Image(a / kPivotSlots, row);
    }
    // Activates the symmetries of the slot, given the chosen rows after its exchange;
    // whether there were any.
    bool ActivateSlot(std::uint32_t slot, std::span<const std::uint16_t> exchanged);
    // The first half of the invariant (the second holds by KeepFixing's own test).
    bool MapChosenOntoChosen() const;

    const RowSymmetries& symmetries_;
    const CoverState& state_;
    const std::uint32_t rows_;
    // Exchange e by row, for the exchanges that some symmetry follows; the chosen rows after
    // an exchange; the active symmetries, the first activeCount_ listed.
    std::span<std::uint16_t> exchanges_;
    std::span<std::uint16_t> exchangedChosen_;
    std::span<std::uint32_t> active_;
    std::uint32_t activeCount_ = 0;
    std::span<const std::uint16_t> chosen_;  // as activated
};

}  // namespace engine
