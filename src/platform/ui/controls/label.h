#pragma once
// The caption of a control. Its shortcut letter (with Alt, or plain outside input lines),
// or a click on it, focus the control; it lights up while the control has the focus.
#include <string>

#include "platform/ui/views/view.h"

namespace ui {

class Label : public View {
public:
    Label(const Rect& bounds, std::string text, View* link);

    void Draw() override;
    void HandleEvent(Event& event) override;

private:
    std::string text_;
    View* link_;
};

}  // namespace ui
