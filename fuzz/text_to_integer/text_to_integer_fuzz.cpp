// Parameter texts as anything could hold them: the engine's parser agrees with the standard
// library's, and a number it reads is read alike when written out again in decimal and in
// hexadecimal.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/call/text_to_integer.h"
#include "property.h"

namespace {

using fuzz::Require;

// The same grammar through std::from_chars: leading blanks, a sign, "$" for hexadecimal,
// digits and nothing after, within the 16-bit range.
std::optional<std::int16_t> ByStandardLibrary(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    const bool negative = text[pos] == '-';
    if (text[pos] == '+' || text[pos] == '-') ++pos;
    int base = 10;
    if (pos < text.size() && text[pos] == '$') base = 16, ++pos;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(first, last, magnitude, base);
    if (first == last || error != std::errc() || end != last) return std::nullopt;
    if (magnitude > (negative ? 32768u : 32767u)) return std::nullopt;
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<std::int16_t>(value);
}

std::string Hexadecimal(int value) {
    char digits[8];
    auto [end, error] =
        std::to_chars(digits, digits + sizeof digits, value < 0 ? -value : value, 16);
    Require(error == std::errc(), "a 16-bit value has few hexadecimal digits");
    return (value < 0 ? "-$" : "$") + std::string(digits, end);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int16_t> value = engine::TextToInteger(text);
    Require(value == ByStandardLibrary(text), "agrees with std::from_chars");
    if (value) {
        Require(engine::TextToInteger(std::to_string(*value)) == value, "decimal round trip");
        Require(engine::TextToInteger(Hexadecimal(*value)) == value, "hexadecimal round trip");
        Require(engine::TextToInteger("  " + std::to_string(*value)) == value,
                "leading blanks are skipped");
    }
    return 0;
}
