#pragma once
// A path inside a text, cut in its middle so that the whole text fits the lines it is shown
// in, with the path's start and its file name still in sight; and the message box that shows
// such a text.
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/ui/views/message_box.h"

namespace ui {
class Application;
}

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

// The message box of the kind with the text; the path (code page 437, as the text holds it;
// empty for none) shortened as far as the box needs. The command that closed the box.
std::uint16_t PathMessageBox(ui::Application& app, std::string_view text, std::string_view path,
                             ui::MessageKind kind);

}  // namespace program
