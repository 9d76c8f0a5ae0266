#include "shell/info_window.h"

#include "platform/os/cp437.h"
#include "program/dialog_bounds.h"
#include "program/command_context.h"

namespace shell {
namespace {

constexpr std::string_view kAttribution = "Systeme für die Fußballwette"_cp437;
constexpr std::string_view kNotice = "Nutzung auf eigene Gefahr."_cp437;  // 26 characters

}  // namespace

InfoWindow::InfoWindow(const ui::Rect& bounds, std::string applicationTitle)
    : Window(bounds, "INFO", kNoNumber, ui::SchemeKind::kBlue),
      applicationTitle_(std::move(applicationTitle)) {}

void InfoWindow::draw() {
    Window::draw();
    int w = size().x;
    int h = size().y;
    auto centred = [w](std::string_view text) { return (w - static_cast<int>(text.size())) / 2; };
    writeStr(centred(applicationTitle_), h / 2 - 2, applicationTitle_,
             color(ui::Role::kScrollerNormal));
    writeStr(centred(kAttribution), h / 2, kAttribution, color(ui::Role::kFrameIcons));
    writeStr(w / 2 - 13, h / 2 + 2, kNotice, color(ui::Role::kActiveFrame));
}

void OpenInfoWindow(const program::CommandContext& context) {
    ui::Rect bounds = program::CenterDialogBounds(context.state, 22, 3, 58, 18);
    context.app.desktop().insert(
        std::make_unique<InfoWindow>(bounds, context.state.applicationTitle));
}

}  // namespace shell
