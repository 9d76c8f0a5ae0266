#pragma once
// A message box whose text names a file: a path too long for the box's lines is cut in its
// middle, so that the file's name stays in sight.
#include <cstdint>
#include <string_view>

#include "platform/ui/views/message_box.h"

namespace ui {
class Application;
}

namespace program {

// The message box of the kind with the text; the path (code page 437, as the text holds it;
// empty for none) shortened as far as the box needs. The command that closed the box.
std::uint16_t PathMessageBox(ui::Application& app, std::string_view text, std::string_view path,
                             ui::MessageKind kind);

}  // namespace program
