#include "engine/output/euro_amount.h"

namespace engine {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Whole euros: digits, or groups of three digits after a first group of one to three,
// separated by points.
std::optional<Cents> ReadEuros(std::string_view text) {
    Cents euros = 0;
    for (bool first = true;; first = false) {
        const std::size_t point = text.find('.');
        const bool last = point == std::string_view::npos;
        const std::string_view group = text.substr(0, point);
        if (group.empty() || (!first && group.size() != 3) || (!last && group.size() > 3))
            return std::nullopt;
        for (char c : group) {
            if (!IsDigit(c)) return std::nullopt;
            euros = 10 * euros + (c - '0');
            if (euros > kMaxEuroCents / 100) return std::nullopt;
        }
        if (last) return euros;
        text.remove_prefix(point + 1);
    }
}

// One or two digits after the decimal sign, as cents.
std::optional<Cents> ReadCents(std::string_view text) {
    if (text.empty() || text.size() > 2 || !IsDigit(text[0]) || !IsDigit(text.back()))
        return std::nullopt;
    const Cents cents = text[0] - '0';
    return text.size() == 1 ? 10 * cents : 10 * cents + (text[1] - '0');
}

}  // namespace

std::string EuroText(Cents cents) {
    const bool negative = cents < 0;
    const std::uint64_t whole =
        negative ? 0 - static_cast<std::uint64_t>(cents) : static_cast<std::uint64_t>(cents);
    std::string euros = std::to_string(whole / 100);
    for (std::size_t at = euros.size(); at > 3; at -= 3) euros.insert(at - 3, ".");
    const std::uint64_t rest = whole % 100;
    return (negative ? "-" : "") + euros + (rest < 10 ? ",0" : ",") + std::to_string(rest);
}

std::optional<Cents> ReadEuroAmount(std::string_view text) {
    text = Trimmed(text);
    std::size_t decimal = text.find(',');
    // Without a comma, a last point before one or two digits is the decimal point.
    if (decimal == std::string_view::npos) {
        const std::size_t point = text.rfind('.');
        if (point != std::string_view::npos && text.size() - point <= 3 && text.find('.') == point)
            decimal = point;
    }
    const std::optional<Cents> euros = ReadEuros(text.substr(0, decimal));
    if (!euros) return std::nullopt;
    if (decimal == std::string_view::npos) return 100 * *euros;
    const std::optional<Cents> cents = ReadCents(text.substr(decimal + 1));
    if (!cents) return std::nullopt;
    const Cents amount = 100 * *euros + *cents;
    return amount <= kMaxEuroCents ? std::optional<Cents>(amount) : std::nullopt;
}

}  // namespace engine
