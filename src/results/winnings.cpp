#include "results/winnings.h"

#include <algorithm>

#include "engine/output/stake.h"
#include "engine/output/text_columns.h"
#include "platform/os/cp437.h"

namespace results {
namespace {

// The amounts end in one column: a label or the wins, then the amount in EUR.
constexpr std::size_t kLabelWidth = 28;
constexpr std::size_t kAmountWidth = 12;

std::string AmountLine(std::string label, engine::Cents cents) {
    label.resize(std::max(label.size() + 1, kLabelWidth), ' ');
    return label + engine::RightAligned(engine::EuroText(cents), kAmountWidth) + " EUR";
}

}  // namespace

std::string WinnerClassText(int prizeClass, std::uint16_t wins) {
    return "Gewinne der Klasse " + std::to_string(prizeClass) + " : " + std::to_string(wins);
}

bool AnyQuota(const Quotas& quotas) {
    return std::any_of(quotas.begin(), quotas.end(), [](const auto& q) { return q.has_value(); });
}

Winnings CountWinnings(const WinnerCounts& counts, const Quotas& quotas, int classes,
                       std::uint16_t rows, engine::Cents stakePerRow) {
    Winnings winnings;
    for (std::size_t c = 0; c < static_cast<std::size_t>(classes); ++c) {
        if (!quotas[c]) continue;
        winnings.byClass[c] = counts[c] * *quotas[c];
        winnings.sum += *winnings.byClass[c];
    }
    winnings.stake = engine::SystemCost(rows, stakePerRow);
    winnings.balance = winnings.sum - winnings.stake;
    return winnings;
}

std::optional<std::optional<engine::Cents>> ReadQuota(std::string_view text) {
    if (text.find_first_not_of(' ') == std::string_view::npos)
        return std::optional<engine::Cents>();
    if (std::optional<engine::Cents> cents = engine::ReadEuroAmount(text)) return cents;
    return std::nullopt;
}

std::variant<Quotas, std::string> ReadQuotaList(std::string_view text, int classes) {
    Quotas quotas{};
    for (int c = 1;; ++c) {
        const std::size_t slash = text.find('/');
        const std::string_view typed = text.substr(0, slash);
        if (c > classes)
            return "mehr Quoten als Gewinnklassen: das System hat " + std::to_string(classes);
        const std::optional<std::optional<engine::Cents>> quota = ReadQuota(typed);
        if (!quota)
            return "Quote der Klasse " + std::to_string(c) + " \"" + std::string(typed) +
                   "\" ist kein Betrag wie 1.234,50";
        quotas[static_cast<std::size_t>(c - 1)] = *quota;
        if (slash == std::string_view::npos) return quotas;
        text.remove_prefix(slash + 1);
    }
}

std::vector<std::string> WinnerLines(const WinnerCounts& counts, int classes,
                                     const std::optional<Winnings>& winnings, std::uint16_t rows) {
    std::vector<std::string> lines;
    for (int c = 1; c <= classes; ++c) {
        const auto at = static_cast<std::size_t>(c - 1);
        std::string line = WinnerClassText(c, counts[at]);
        if (winnings && winnings->byClass[at]) line = AmountLine(line, *winnings->byClass[at]);
        lines.push_back(line);
    }
    if (!winnings) return lines;
    lines.emplace_back();
    lines.push_back(AmountLine("Gewinnsumme", winnings->sum));
    lines.push_back(
        AmountLine(std::string("Einsatz für "_cp437) + engine::RowsText(rows), winnings->stake));
    lines.push_back(AmountLine("Bilanz", winnings->balance));
    return lines;
}

}  // namespace results
