/*
 * Fits a text to the message box's own width and number of lines before showing it, taking
 * characters only from the path.
 */
#include "program/dialogs/path_message_box.h"

#include "program/dialogs/shortened_path.h"

namespace program {

std::uint16_t PathMessageBox(ui::Application& app, std::string_view text, std::string_view path,
                             ui::MessageKind kind) {
    const TextRoom room{ui::kMessageBoxTextWidth, ui::kMessageBoxTextLines};
    return ui::MessageBox(app, ShortenPathToFit(text, path, room), kind);
}

}  // namespace program
