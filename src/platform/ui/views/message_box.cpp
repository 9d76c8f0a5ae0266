/*
 * Builds a fixed-size dialog in the middle of the desktop, fills it with a text and one
 * default-sized button, and returns what ExecDialog reports.
 */
#include "platform/ui/views/message_box.h"

#include <string>

#include "platform/ui/controls/button.h"
#include "platform/ui/controls/static_text.h"
#include "platform/ui/core/commands.h"
#include "platform/ui/views/application.h"
#include "platform/ui/views/dialog.h"
#include "platform/ui/views/exec_dialog.h"

namespace ui {
namespace {

const char* TitleOf(MessageKind kind) {
    switch (kind) {
        case MessageKind::kError:
            return "Error";
        case MessageKind::kInformation:
            return "Information";
        case MessageKind::kConfirmation:
            return "Confirm";
    }
    return "";
}

}  // namespace

std::uint16_t MessageBox(Application& app, std::string_view text, MessageKind kind) {
    Desktop& desktop = app.Desktop();
    // The remaining space is halved, rounding towards zero: a desktop 80 wide gives x = 20, one 23
    // high gives y = 7.
    int x = (desktop.Size().x - kMessageBoxWidth) / 2;
    int y = (desktop.Size().y - kMessageBoxHeight) / 2;
    auto box = std::make_unique<Dialog>(Rect(x, y, x + kMessageBoxWidth, y + kMessageBoxHeight),
                                        TitleOf(kind));
    // The text takes rows 2 to 5 and the button starts at row 6, so they can't overlap; changing
    // the line count means moving the button too.
    box->Insert(std::make_unique<StaticText>(
        Rect(3, 2, 3 + kMessageBoxTextWidth, 2 + kMessageBoxTextLines), std::string(text)));
    box->Insert(std::make_unique<Button>(Rect(15, 6, 25, 8), "O~K~", cm::kOk, true));
    return ExecDialog(app, box);
}

}  // namespace ui
