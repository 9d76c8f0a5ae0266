/*
 * Parses sign and base first, then accumulates digits in one pass, giving up at the first unfit
 * character.
 */
#include "engine/call/text_to_integer.h"

namespace engine {
namespace {

int DigitValue(char c, int base) {
    int value = c >= '0' && c <= '9'   ? c - '0'
                : c >= 'a' && c <= 'f' ? c - 'a' + 10
                : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                       : base;
    // A non-digit carries the base itself and so fails here; 'a' is 10, valid in base 16 but -1 in
    // base 10.
    return value < base ? value : -1;
}

}  // namespace

std::optional<std::int16_t> TextToInteger(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    bool negative = false;
    if (text[pos] == '+' || text[pos] == '-') negative = text[pos++] == '-';
    int base = 10;
    if (pos < text.size() && text[pos] == '$') base = 16, ++pos;
    if (pos == text.size()) return std::nullopt;
    const long limit = negative ? 32768 : 32767;
    long value = 0;
    for (; pos < text.size(); ++pos) {
        int digit = DigitValue(text[pos], base);
        if (digit < 0) return std::nullopt;
        value = value * base + digit;
        // Testing after every digit keeps value at 32768 * 16 + 15 or less, so long cannot
        // overflow however many digits follow.
        if (value > limit) return std::nullopt;
    }
    return static_cast<std::int16_t>(negative ? -value : value);
}

}  // namespace engine
