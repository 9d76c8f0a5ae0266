#pragma once
// What the wins of a matchday pay: each prize class's wins times the quota published for it
// (in cents, none where the player typed none), their sum, the stake of the system and the
// balance, and the lines that show them beside the wins.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/output/euro_amount.h"
#include "engine/output/prize_classes.h"

namespace results {

using WinnerCounts = std::array<std::uint16_t, engine::kMaxPrizeClasses>;
// The quota of each class, or none.
using Quotas = std::array<std::optional<engine::Cents>, engine::kMaxPrizeClasses>;

struct Winnings {
    std::array<std::optional<engine::Cents>, engine::kMaxPrizeClasses> byClass{};
    engine::Cents sum = 0;
    engine::Cents stake = 0;
    engine::Cents balance = 0;
    bool operator==(const Winnings&) const = default;
};

// "Gewinne der Klasse 1 : 12": the wins of a prize class as the results show them.
std::string WinnerClassText(int prizeClass, std::uint16_t wins);

bool AnyQuota(const Quotas& quotas);

// The winnings of the classes the system has, for its rows at the stake per row.
Winnings CountWinnings(const WinnerCounts& counts, const Quotas& quotas, int classes,
                       std::uint16_t rows, engine::Cents stakePerRow);

// A quota as typed: blank for none, else an amount (ReadEuroAmount); nothing when it is
// neither.
std::optional<std::optional<engine::Cents>> ReadQuota(std::string_view text);

// "12.345,60/234,50/17,25/3,10": the quotas of classes 1 to `classes`, one per class or
// fewer (the rest none), blank between the slashes for none. What is wrong, in words, when
// a quota is no amount or there are more quotas than classes.
std::variant<Quotas, std::string> ReadQuotaList(std::string_view text, int classes);

// The wins of every class the system has ("Gewinne der Klasse 1 : 12"), and with quotas,
// each class's winnings after its wins, then the sum, the stake and the balance, the
// amounts aligned on their right, in code page 437.
std::vector<std::string> WinnerLines(const WinnerCounts& counts, int classes,
                                     const std::optional<Winnings>& winnings, std::uint16_t rows);

}  // namespace results
