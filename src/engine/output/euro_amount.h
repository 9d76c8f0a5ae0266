#pragma once
// Sums of money in whole cents, written and read as Germans write them: "1.234,50", a point
// between thousands and a comma before the cents.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

using Cents = std::int64_t;

// The largest amount read: 99.999.999,99, far above any quota or stake, so that a count of
// rows times an amount stays exact.
inline constexpr Cents kMaxEuroCents = 9'999'999'999;

// "1.234,50", "0,05", "-47,50".
std::string EuroText(Cents cents);

// An amount of at most two decimals and at most kMaxEuroCents, blanks around it ignored:
// "12.345,60", "12345,6", "17", and a point for the decimals as well ("3.10"; a point
// followed by three digits separates thousands, "12.345"). Nothing for anything else.
std::optional<Cents> ReadEuroAmount(std::string_view text);

}  // namespace engine
