#pragma once
// The "INFO" window: the program's title and two lines about it, in the blue colours.
#include <string>

#include "platform/ui/window.h"

namespace shell {

class VeltronApp;

class InfoWindow : public ui::Window {
public:
    InfoWindow(const ui::Rect& bounds, std::string applicationTitle);
    void draw() override;

private:
    std::string applicationTitle_;
};

// Opens a further info window, centred.
void OpenInfoWindow(VeltronApp& app);

}  // namespace shell
