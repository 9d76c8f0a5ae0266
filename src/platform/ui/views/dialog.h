#pragma once
// A gray window for modal use: Esc cancels, Enter presses the default button, Ok, Cancel,
// Yes and No (and a command of the dialog's own) end the modal run. Closing a modal dialog cancels
// it.
#include "platform/ui/views/window.h"

namespace ui {

class Dialog : public Window {
public:
    Dialog(const Rect& bounds, std::string title);

    void HandleEvent(Event& event) override;
    bool Valid(std::uint16_t command) override;
    // One more command that ends the modal run, as Ok does, for a button of the dialog's own.
    void EndModalOn(std::uint16_t command) { ownEnd_ = command; }

private:
    std::uint16_t ownEnd_ = 0;
};

}  // namespace ui
