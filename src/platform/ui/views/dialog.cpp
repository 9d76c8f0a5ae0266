#include "platform/ui/views/dialog.h"

#include "platform/ui/core/commands.h"
#include "platform/ui/core/keys.h"

namespace ui {

Dialog::Dialog(const Rect& bounds, std::string title)
    : Window(bounds, std::move(title), kNoNumber, SchemeKind::kGray) {
    setFlags(wf::kMove | wf::kClose);
}

void Dialog::handleEvent(Event& event) {
    Window::handleEvent(event);
    if (event.what == EventType::kKeyDown) {
        if (event.keyCode == keys::kEsc) {
            putEvent(Event::Command(cm::kCancel));
            clearEvent(event);
        } else if (event.keyCode == keys::kEnter) {
            Event pressDefault = Event::Broadcast(cm::kDefault, this);
            Group::handleEvent(pressDefault);
            clearEvent(event);
        }
    } else if (event.what == EventType::kCommand && state(sf::kModal) &&
               (event.command == cm::kOk || event.command == cm::kCancel)) {
        endModal(event.command);
        clearEvent(event);
    }
}

bool Dialog::valid(std::uint16_t command) {
    return command == cm::kCancel || Window::valid(command);
}

}  // namespace ui
