#pragma once
// The "INFO" window: the program's title and two lines about it, in the blue colours.
#include <string>

#include "platform/ui/views/window.h"

namespace program {
struct CommandContext;
}

namespace shell {

class InfoWindow : public ui::Window {
public:
    InfoWindow(const ui::Rect& bounds, std::string applicationTitle);
    void Draw() override;

private:
    std::string applicationTitle_;
};

// Opens a further info window, centred.
void OpenInfoWindow(const program::CommandContext& context);

}  // namespace shell
