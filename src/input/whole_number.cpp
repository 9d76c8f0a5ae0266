/*
 * Reads a signed 32-bit decimal number after optional leading blanks; anything else, including a
 * trailing blank or a lone sign, gives nothing.
 */
#include "input/whole_number.h"

#include <limits>

namespace input {

std::optional<std::int32_t> ReadWholeNumber(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
    if (pos == text.size()) return std::nullopt;
    // The negative side reaches one further, to 2147483648.
    const std::int64_t limit = negative ? -std::int64_t{std::numeric_limits<std::int32_t>::min()}
                                        : std::int64_t{std::numeric_limits<std::int32_t>::max()};
    std::int64_t value = 0;
    for (; pos < text.size(); ++pos) {
        if (text[pos] < '0' || text[pos] > '9') return std::nullopt;
        value = value * 10 + (text[pos] - '0');
        // Checked at each digit, so the 64-bit value cannot overflow however long the text is.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int32_t>(negative ? -value : value);
}

}  // namespace input
