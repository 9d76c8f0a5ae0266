#pragma once
// The "HILFE" window over the help lines, without a number; it scrolls across the longest
// help line. F1 opens a further one each time, zoomed to fill the desktop.
#include "program/viewers/text_viewer_window.h"

namespace program {

struct CommandContext;

class HelpWindow : public TextViewerWindow {
public:
    HelpWindow(const ui::Rect& bounds, const HelpLineTable& lines);
};

void OpenHelpWindow(const CommandContext& context);

}  // namespace program
