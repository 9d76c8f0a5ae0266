#pragma once
// Columns of the engine's text layouts: figures and words right-aligned in a width.
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// The text with blanks in front to fill the width; a longer text stays whole.
inline std::string RightAligned(std::string_view text, std::size_t width) {
    std::string aligned(text.size() < width ? width - text.size() : 0, ' ');
    return aligned.append(text);
}
inline std::string RightAligned(long value, std::size_t width) {
    return RightAligned(std::to_string(value), width);
}

}  // namespace engine
