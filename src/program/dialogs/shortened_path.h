#pragma once
// A path inside a text, cut in its middle so that the whole text fits the lines it is shown
// in, with the path's start and its file name still in sight.
#include <string>
#include <string_view>

namespace program {

// Lines of a width, filled as a static text fills them (wrapped at blanks).
struct TextRoom {
    int width = 0;
    int lines = 0;
};

// The text with the path (its first occurrence, code page 437 like the text) as long as the
// room lets it be: its start, "...", then its end, which is at least the file name with the
// '/' before it; of the characters kept the start gets half (rounded down), unless the file
// name needs more. A text that fits, that does not hold the path, or whose path has no folder
// to cut comes back as it is; when no cut makes the text fit, it keeps "..." and the file name.
std::string ShortenPathToFit(std::string_view text, std::string_view path, TextRoom room);

}  // namespace program
