// Texts as the dialogs and the engine's verdict may hold them: the program's parser agrees
// with the standard library's, and a number it reads is read alike when written out again.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "input/whole_number.h"
#include "property.h"

namespace {

using fuzz::Require;

// The same grammar through std::from_chars: leading blanks, a sign, decimal digits and
// nothing after, within the 32-bit range.
std::optional<std::int32_t> ByStandardLibrary(std::string_view text) {
    std::size_t pos = text.find_first_not_of(' ');
    if (pos == std::string_view::npos) return std::nullopt;
    const bool negative = text[pos] == '-';
    if (text[pos] == '+' || text[pos] == '-') ++pos;
    const char* first = text.data() + pos;
    const char* last = text.data() + text.size();
    // from_chars would take a sign of its own; the grammar allows one only.
    if (first == last || *first < '0' || *first > '9') return std::nullopt;
    std::uint64_t magnitude = 0;
    auto [end, error] = std::from_chars(first, last, magnitude, 10);
    if (error != std::errc() || end != last) return std::nullopt;
    if (magnitude > (negative ? 2147483648u : 2147483647u)) return std::nullopt;
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> value = input::ReadWholeNumber(text);
    Require(value == ByStandardLibrary(text), "agrees with std::from_chars");
    if (value) {
        Require(input::ReadWholeNumber(std::to_string(*value)) == value, "decimal round trip");
        Require(input::ReadWholeNumber("  " + std::to_string(*value)) == value,
                "leading blanks are skipped");
    }
    return 0;
}
