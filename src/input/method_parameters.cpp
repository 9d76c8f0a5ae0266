/*
 * Holds the rules that tie the reduction methods to the number of multi-way matches, and builds
 * the engine request from the edited system. MethodRequest sets only the parameter that the chosen
 * method uses and leaves the others at their defaults.
 */
#include "input/method_parameters.h"

#include <algorithm>

#include "platform/os/cp437.h"

namespace input {
namespace {

engine::PermutationCounts RequestedCounts(engine::PermutationCounts counts) {
    // All negative counts become -1: 2, -5, 0 turns into 2, -1, 0.
    for (std::size_t outcome = 0; outcome < 3; ++outcome)
        if (counts[outcome] < 0) counts[outcome] = -1;
    return counts;
}

}  // namespace

std::optional<std::string_view> MethodRefusal(const program::EditedSystem& system) {
    if (system.multiWayCount != 1) return std::nullopt;
    if (system.method == engine::ReductionMethod::kMinus2)
        return "Keine MINUS2 Kürzung möglich !"_cp437;
    if (system.method == engine::ReductionMethod::kBasicTip)
        return "Keine Grundtipkürzung möglich !"_cp437;
    return std::nullopt;
}

int OfferedBasicTipClasses(const program::EditedSystem& system) {
    // Three multi-way matches offer 2 classes; the lower bound keeps one class even for a system
    // with one such match or none.
    return std::clamp(system.multiWayCount - 1, 1, kMostBasicTipClasses);
}

void ClampBasicTipClass(program::EditedSystem& system) {
    if (system.basicTipClass > OfferedBasicTipClasses(system)) system.basicTipClass = 1;
}

engine::EngineRequest MethodRequest(const program::EditedSystem& system) {
    switch (system.method) {
        case engine::ReductionMethod::kPermutation:
            return {.permutationCounts = RequestedCounts(system.permutationCounts)};
        case engine::ReductionMethod::kBasicTip:
            // Two multi-way matches offer only class 1, so a higher stored class is not sent.
            return {.basicTipClass =
                        system.multiWayCount == 2 ? std::int16_t{1} : system.basicTipClass};
        default:
            return {};
    }
}

}  // namespace input
