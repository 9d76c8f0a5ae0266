#pragma once
// The area between the menu bar and the status line that holds the windows, over a
// background pattern.
#include "platform/ui/core/glyphs.h"
#include "platform/ui/views/group.h"

namespace ui {

class Desktop : public Group {
public:
    explicit Desktop(const Rect& bounds);
};

// The desktop's background: the pattern character in the desktop colour.
class DesktopBackground : public View {
public:
    static constexpr std::uint8_t kPattern = glyphs::kLightShade;
    explicit DesktopBackground(const Rect& bounds);
    void Draw() override;
};

}  // namespace ui
