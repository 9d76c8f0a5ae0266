/*
 * Opens a viewer over the shared help table, which is not copied and so must outlive the window.
 */
#include "program/viewers/help_window.h"

#include "program/commands/command_context.h"
#include "program/viewers/zoomed_window.h"

namespace program {

// The width is read once here, so the help must already be loaded.
HelpWindow::HelpWindow(const ui::Rect& bounds, const HelpLineTable& lines)
    : TextViewerWindow(bounds, "HILFE", kNoNumber, lines, lines.longestWidth) {}

void OpenHelpWindow(const CommandContext& context) {
    ui::Application& app = context.app;
    InsertZoomed(app, std::make_unique<HelpWindow>(app.Extent(), context.state.helpLines));
}

}  // namespace program
