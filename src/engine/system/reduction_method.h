#pragma once
// The five reduction methods. In memory and in VELTS.EST a method is its selection index
// (0 to 4, the enum's value); in VELTS.TRS it is its code (1 to 5).
#include <cstdint>
#include <optional>

namespace engine {

enum class ReductionMethod : std::uint16_t {
    kMinus1Fast = 0,
    kMinus1Maximum = 1,
    kMinus2 = 2,
    kPermutation = 3,
    kBasicTip = 4,
};

inline constexpr int kMethodCount = 5;

constexpr std::uint16_t MethodIndex(ReductionMethod method) {
    return static_cast<std::uint16_t>(method);
}
constexpr std::uint16_t MethodCode(ReductionMethod method) {
    return static_cast<std::uint16_t>(MethodIndex(method) + 1);
}
// The method of a selection index, or nothing for an index outside 0 to 4.
constexpr std::optional<ReductionMethod> MethodOfIndex(std::uint16_t index) {
    if (index >= kMethodCount) return std::nullopt;
    return static_cast<ReductionMethod>(index);
}
// The method of a code, or nothing for a code outside 1 to 5.
constexpr std::optional<ReductionMethod> MethodOfCode(std::uint16_t code) {
    if (code == 0) return std::nullopt;
    return MethodOfIndex(static_cast<std::uint16_t>(code - 1));
}

}  // namespace engine
