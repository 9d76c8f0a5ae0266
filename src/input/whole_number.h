#pragma once
// A text read as a whole number, as the dialogs and the engine's verdict are read: leading
// blanks, an optional sign, then decimal digits up to the end of the text.
#include <cstdint>
#include <optional>
#include <string_view>

namespace input {

// Empty when the text is not such a number or lies outside the 32-bit range.
std::optional<std::int32_t> ReadWholeNumber(std::string_view text);

}  // namespace input
