#include "platform/ui/views/dialog.h"

#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"

namespace ui {

Dialog::Dialog(const Rect& bounds, std::string title)
    : Window(bounds, std::move(title), kNoNumber, SchemeKind::kGray) {
    SetFlags(wf::kMove | wf::kClose);
}

void Dialog::HandleEvent(Event& event) {
    Window::HandleEvent(event);
    if (event.what == EventType::kKeyDown) {
        if (event.keyCode == keys::kEsc) {
            PutEvent(Event::Command(cm::kCancel));
            ClearEvent(event);
        } else if (event.keyCode == keys::kEnter) {
            Event pressDefault = Event::Broadcast(cm::kDefault);
            Window::HandleEvent(pressDefault);
            ClearEvent(event);
        }
    } else if (event.what == EventType::kCommand && State(sf::kModal) &&
               (event.command == cm::kOk || event.command == cm::kCancel ||
                event.command == cm::kYes || event.command == cm::kNo ||
                (ownEnd_ != 0 && event.command == ownEnd_))) {
        EndModal(event.command);
        ClearEvent(event);
    }
}

bool Dialog::Valid(std::uint16_t command) {
    // Cancel skips the window's checks, so a half-filled dialog can still be left.
    return command == cm::kCancel || Window::Valid(command);
}

}  // namespace ui
