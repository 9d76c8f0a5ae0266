#pragma once
// A gray window for modal use: Esc cancels, Enter presses the default button, Ok, Cancel,
// Yes and No end the modal run. Closing a modal dialog cancels it.
#include "platform/ui/views/window.h"

namespace ui {

class Dialog : public Window {
public:
    Dialog(const Rect& bounds, std::string title);

    void HandleEvent(Event& event) override;
    bool Valid(std::uint16_t command) override;
};

}  // namespace ui
