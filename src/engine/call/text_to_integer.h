#pragma once
// The standard conversion of a parameter text to a signed 16-bit integer: leading blanks,
// an optional sign, then decimal digits or "$" and hexadecimal digits, and nothing after.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Empty when the text is not such a number or its value lies outside -32768..32767.
std::optional<std::int16_t> TextToInteger(std::string_view text);

}  // namespace engine
