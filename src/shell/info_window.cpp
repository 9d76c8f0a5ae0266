/*
 * Shows the application title, a subtitle and a notice in a blue window, placed around its middle
 * line on each Draw. OpenInfoWindow fixes the size and puts the window on the desktop.
 */
#include "shell/info_window.h"

#include "platform/os/cp437.h"
#include "program/commands/command_context.h"
#include "program/dialogs/dialog_bounds.h"

namespace shell {
namespace {

constexpr std::string_view kAttribution = "Systeme für die Fußballwette"_cp437;
constexpr std::string_view kNotice = "Nutzung auf eigene Gefahr."_cp437;  // 26 characters

}  // namespace

InfoWindow::InfoWindow(const ui::Rect& bounds, std::string applicationTitle)
    : Window(bounds, "INFO", kNoNumber, ui::SchemeKind::kBlue),
      applicationTitle_(std::move(applicationTitle)) {}

void InfoWindow::Draw() {
    Window::Draw();
    int w = Size().x;
    int h = Size().y;
    // Counts bytes as columns, which holds for single-byte CP437 text: 26 characters in a width of
    // 36 start at column 5.
    auto centred = [w](std::string_view text) { return (w - static_cast<int>(text.size())) / 2; };
    WriteStr(centred(applicationTitle_), h / 2 - 2, applicationTitle_,
             Color(ui::Role::kWindowTitle));
    WriteStr(centred(kAttribution), h / 2, kAttribution, Color(ui::Role::kWindowHighlight));
    // 13 is half the notice's 26 characters, so a notice of another length needs another offset.
    WriteStr(w / 2 - 13, h / 2 + 2, kNotice, Color(ui::Role::kWindowHint));
}

void OpenInfoWindow(const program::CommandContext& context) {
    ui::Rect bounds = program::CenterDialogBounds(context.state, 22, 3, 58, 18);
    context.app.Desktop().Insert(
        std::make_unique<InfoWindow>(bounds, std::string(program::kApplicationTitle)));
}

}  // namespace shell
