#pragma once
// A push button with a shadow. It is pressed by a click (released over it), by Space or
// Enter while focused, by its shortcut letter (with Alt, or plain outside input lines,
// whatever has the focus), and as the default button by Enter anywhere in its dialog.
// Pressing puts its command.
#include <string>

#include "platform/ui/views/view.h"

namespace ui {

class Button : public View {
public:
    Button(const Rect& bounds, std::string title, std::uint16_t command, bool isDefault);

    void Draw() override;
    void HandleEvent(Event& event) override;
    void Press();

private:
    std::string title_;
    std::uint16_t command_;
    bool default_;
    bool tracking_ = false;  // the mouse button went down on it and is still held
    bool pressed_ = false;   // ... and the pointer is over it
};

}  // namespace ui
