#pragma once
// The full-size window without title or number, in the cyan colours, with the program's
// emblem, a V in block characters, in its middle.
#include "platform/ui/views/window.h"

namespace program {
struct CommandContext;
}

namespace shell {

class BaseWindow : public ui::Window {
public:
    explicit BaseWindow(const ui::Rect& bounds);
    void Draw() override;
};

// Opens a further base window, zoomed to fill the desktop.
void OpenBaseWindow(const program::CommandContext& context);

}  // namespace shell
